#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any is missing.
# Usage: scripts/deps.sh [test] [fuzz] [package] [checks]
#   (none)   building the two programs
#   test     the tests and benchmarks (GoogleTest, Google Benchmark, a virtual X server)
#   fuzz     the fuzz targets (clang with libFuzzer)
#   package  the Debian package (dpkg-shlibdeps, file)
#   checks   checking the package (lintian, desktop-file-validate, appstreamcli)
#   windows  the Windows build and its tests (MinGW-w64, Wine, NSIS, GoogleTest's source, xdotool)
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n # the translations: lupdate/lrelease, Qt's own texts
  fonts-dejavu-core fonts-liberation fonts-dejavu-extra
)
for group in "$@"; do
  case $group in
    test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
                     dpkg-dev # the ci preset takes the package's build flags from dpkg-buildflags
                     fonts-noto-mono fonts-urw-base35) ;; # fonts that once turned "monospace" proportional
    fuzz) packages+=(clang libclang-rt-dev) ;;
    package) packages+=(dpkg-dev file) ;;
    checks) packages+=(lintian desktop-file-utils appstream) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 nsis dpkg-dev zip xvfb xauth
                        libgtest-dev googletest xdotool imagemagick) ;;
    *) echo "scripts/deps.sh: unknown group $group" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
