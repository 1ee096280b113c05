#!/usr/bin/env bash
# Builds the Debian package in Release and prints its path as the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package

# The compiler and linker flags a Debian package is built with (hardening included).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

# A fresh cache, so that the flags above are the ones the build uses.
cmake --preset deb --fresh >/dev/null
cmake --build --preset deb
rm -f build/package/*.deb
cpack --preset deb >/dev/null

deb="build/package/vevaruza-rore_$(sed -n 's/^project(VevaruzaRore VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "scripts/package.sh: no $deb" >&2; exit 1; }
echo "$deb"
