#!/usr/bin/env bash
# Builds the Debian package in Release and prints its path as the last line.
# Usage: scripts/package.sh         builds the package's own tree (build/deb)
#        scripts/package.sh TREE    packages a tree already built with the package's layout and
#                                   flags (CI's: build/ci), so its tested programs are the ones shipped
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package

tree=${1:-}
if [ -z "$tree" ]; then
  # A fresh cache, so that the package's flags (VR_DEBIAN_BUILD_FLAGS) are the ones the build uses.
  cmake --preset deb --fresh >/dev/null
  cmake --build --preset deb
  tree=build/deb
else
  cache=$tree/CMakeCache.txt
  for setting in VR_DEBIAN_BUILD_FLAGS:BOOL=ON CMAKE_INSTALL_PREFIX:PATH=/usr CMAKE_INSTALL_BINDIR:PATH=games \
      CMAKE_BUILD_TYPE:STRING=Release; do
    grep -qxF "$setting" "$cache" 2>/dev/null ||
      { echo "scripts/package.sh: $tree is not built as the package is ($setting)" >&2; exit 1; }
  done
  cmake --build "$tree" --target vevaruza-rore vevaruza-rore-cli
fi
rm -f build/package/*.deb
cpack --config "$tree/CPackConfig.cmake" -G DEB -B "$PWD/build/package" >/dev/null
rm -rf build/package/_CPack_Packages

deb="build/package/vevaruza-rore_$(sed -n 's/^project(VevaruzaRore VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "scripts/package.sh: no $deb" >&2; exit 1; }
echo "$deb"
