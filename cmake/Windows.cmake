# 64-bit Windows (scripts/windows.sh): the pictures that Qt Svg draws elsewhere, rendered on the
# build host; the icon, version and manifest resources of both programs; and the portable folder
# that `cmake --install` makes: the programs with the Qt and MinGW runtime DLLs beside them.

set(VR_RENDER_ICON "" CACHE FILEPATH "vr_render_icon built for the build host (scripts/windows.sh builds it)")
set(VR_MINGW_RUNTIME_DIRS "/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
    CACHE STRING "Folders holding the MinGW runtime DLLs")

set(windows_out ${CMAKE_BINARY_DIR}/windows)
file(MAKE_DIRECTORY ${windows_out})

# Rendered at configure time, and again when an SVG changes.
function(vr_render svg sizes output)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${svg})
  if(EXISTS ${output} AND NOT ${svg} IS_NEWER_THAN ${output})
    return()
  endif()
  if(NOT EXISTS "${VR_RENDER_ICON}")
    message(FATAL_ERROR "VR_RENDER_ICON must name vr_render_icon built for this machine (scripts/windows.sh)")
  endif()
  execute_process(COMMAND ${VR_RENDER_ICON} ${svg} ${sizes} ${output} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Could not render ${svg} at ${sizes}")
  endif()
endfunction()

set(resources ${PROJECT_SOURCE_DIR}/resources)
set(VR_WINDOWS_ICON ${windows_out}/vevaruza-rore.ico)
vr_render(${resources}/vevaruza-rore.svg 16,20,24,32,40,48,64,256 ${VR_WINDOWS_ICON})

if(NOT TARGET Qt6::Svg)
  # Every picture at twice every size the windows draw it (look.h: Picture).
  set(pictures
      "vevaruza-rore|vevaruza-rore.svg|32x32,64x64,96x96,128x128,256x256,512x512"
      "logo|logo.svg|226x254"
      "game0|icons/game0.svg|64x64" "game1|icons/game1.svg|64x64"
      "game2|icons/game2.svg|64x64" "game3|icons/game3.svg|64x64")
  set(qrc "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/vr\">\n")
  foreach(picture IN LISTS pictures)
    string(REPLACE "|" ";" fields "${picture}")
    list(GET fields 0 name)
    list(GET fields 1 svg)
    list(GET fields 2 sizes)
    string(REPLACE "," ";" sizes "${sizes}")
    foreach(size IN LISTS sizes)
      set(png ${windows_out}/pictures/${name}-${size}.png)
      file(MAKE_DIRECTORY ${windows_out}/pictures)
      vr_render(${resources}/${svg} ${size} ${png})
      string(APPEND qrc "    <file alias=\"${name}-${size}.png\">pictures/${name}-${size}.png</file>\n")
    endforeach()
  endforeach()
  string(APPEND qrc "  </qresource>\n</RCC>\n")
  # Named as the SVG build's file, so that the same Q_INIT_RESOURCE finds it.
  set(VR_PICTURES_QRC ${windows_out}/resources.qrc)
  file(CONFIGURE OUTPUT ${VR_PICTURES_QRC} CONTENT "${qrc}")
endif()

# Icon, version information and manifest of one program.
function(vr_windows_resources target description)
  set(VR_RC_NAME ${target})
  set(VR_RC_DESCRIPTION ${description})
  set(VR_RC_MANIFEST ${windows_out}/vevaruza-rore.manifest)
  configure_file(${resources}/windows/vevaruza-rore.manifest ${VR_RC_MANIFEST} COPYONLY)
  configure_file(${resources}/windows/program.rc.in ${windows_out}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${windows_out}/${target}.rc)
  set_property(SOURCE ${windows_out}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS
               ${VR_WINDOWS_ICON} ${VR_RC_MANIFEST})
endfunction()

# The portable folder: everything in one folder, the programs found beside their DLLs.
function(vr_windows_install_runtime)
  get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
  if(NOT qt_core_dll)
    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
  endif()
  get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
  get_filename_component(qt_prefix ${qt_bin} DIRECTORY)
  install(FILES ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll DESTINATION .)
  install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
  install(FILES ${qt_prefix}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)
  foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    find_file(VR_RUNTIME_${dll} ${dll} PATHS ${VR_MINGW_RUNTIME_DIRS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT VR_RUNTIME_${dll})
      message(FATAL_ERROR "${dll} not found in ${VR_MINGW_RUNTIME_DIRS}")
    endif()
    install(FILES ${VR_RUNTIME_${dll}} DESTINATION .)
  endforeach()
  configure_file(${resources}/doc/copyright.in ${windows_out}/COPYRIGHT.txt @ONLY)
  install(FILES ${windows_out}/COPYRIGHT.txt DESTINATION .)
endfunction()

# Tests and build steps run the Windows programs under Wine: a prefix of the build's own, the Qt
# and MinGW DLLs found where they lie.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(VR_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
  if(VR_WINE)
    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
    if(NOT qt_core_dll)
      get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
    endif()
    get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
    set(wine_path)
    foreach(dir ${qt_bin} ${VR_MINGW_RUNTIME_DIRS})
      string(REPLACE "/" "\\" dir "${dir}")
      list(APPEND wine_path "Z:${dir}")
    endforeach()
    string(JOIN ";" VR_WINE_PATH ${wine_path})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE @ONLY)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
  endif()
endif()
