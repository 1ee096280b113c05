#!/usr/bin/env bash
# Builds Qt's base module (Core, Gui, Widgets, Test) for 64-bit Windows once, from Debian's source
# of the same Qt version as the host tools, into a cache outside the work tree. Later runs find the
# finished build and return at once. Prints the install prefix last.
# Usage: scripts/windows-qt.sh            build it unless it is in the cache
#        scripts/windows-qt.sh --cached   only look: the prefix and status 0 when it is there, else 1
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "${1:-}" = --cached ] || "$root/scripts/deps.sh" windows
qt_version=$( (dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true) | sed 's/[+-].*//')
qt_version=${qt_version:-6.4.2}
cache=${VR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vevaruza-rore}
prefix=$cache/qt-$qt_version-mingw64
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
[ "${1:-}" = --cached ] && exit 1

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  # Qt's source comes from the same Debian archive the binary packages do.
  uris=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  uris=${uris:-http://deb.debian.org/debian}
  printf 'Types: deb-src\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$uris" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/vevaruza-rore-src.sources >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
fi

mkdir -p "$cache"
src=$cache/src
if [ ! -f "$src/.fetched" ]; then
  rm -rf "$src"; mkdir -p "$src"
  (cd "$src" && apt-get source -qq qt6-base="$(dpkg-query -W -f='${Version}' qt6-base-dev)" 2>/dev/null \
     || apt-get source -qq qt6-base)
  touch "$src/.fetched"
fi
qtsrc=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$qtsrc" ] || { echo "scripts/windows-qt.sh: no qt6-base source in $src" >&2; exit 1; }

build=$cache/qt-build
rm -rf "$build" "$prefix"
mkdir -p "$build"
cmake -S "$qtsrc" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
cmake --build "$build" --parallel "$(nproc)"
cmake --install "$build"
touch "$prefix/.complete"
rm -rf "$build"
echo "$prefix"
