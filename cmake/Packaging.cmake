# The Debian package: `cpack --preset deb` after the deb build (scripts/package.sh runs all of it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vevaruza-rore)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vevaruza Rore developers")
set(CPACK_PACKAGE_CONTACT "${VR_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (standard buttons, the file dialog) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VR_PACKAGE_MAINTAINER}")
# The synopsis, then the long description (CPack indents it).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console config writer for Quake, Quake II, Half-Life and Quake III Arena")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vevaruza Rore writes console configuration files for four first-person
shooters. You fill in one page per game (which key does which action, names,
player model, switches, sliders and free alias text) and the program writes
the bind lines and variable settings that the game executes.

It keeps per-game defaults in the per-user data folder, resets pages, copies
shared settings between games and edits text files in a small editor.

The package holds the desktop program vevaruza-rore and the command-line
program vevaruza-rore-cli, which writes the same files for scripts.")

include(CPack)
