#!/usr/bin/env bash
# Builds Vevaruza Rore for 64-bit Windows on this Debian machine: Qt's base module once into a cache
# (scripts/windows-qt.sh; most of an hour on two cores the first time, reused afterwards), then both
# programs and the core tests with MinGW-w64, the portable zip and the installer. Prints the zip's
# and the installer's paths last.
# Usage: scripts/windows.sh        build and package
#        scripts/windows.sh test   the same, and the tests under Wine before the paths are printed
#                                  (scripts/windows-test.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mode=${1:-build}
case $mode in
  build | test) ;;
  *) echo "usage: scripts/windows.sh [test]" >&2; exit 2 ;;
esac

scripts/deps.sh windows
VR_QT_WINDOWS=$(scripts/windows-qt.sh | tail -n 1)
export VR_QT_WINDOWS

# The pictures the Windows build carries are drawn by the project's renderer, built for this machine.
cmake --preset release >/dev/null
cmake --build --preset release --target vr_render_icon vevaruza-rore-cli

start=$SECONDS
cmake --preset windows -DVR_RENDER_ICON="$root/build/release/tools/vr_render_icon" >/dev/null
# The test list is read by running the tests under Wine: its prefix is made first.
env -u DISPLAY "$root/build/windows/wine-run" wineboot --init >/dev/null 2>&1
cmake --build --preset windows
echo "Windows build: $((SECONDS - start)) s"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
name=vevaruza-rore_${version}_windows-x64
stage=$root/build/windows/stage
folder=$stage/$name
rm -rf "$stage"
cmake --install build/windows --prefix "$folder" --strip >/dev/null
# The runtime DLLs come with their symbols (libstdc++ alone has 20 MB of them).
find "$folder" -iname '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# Every DLL that a program or plugin imports is in the folder or is part of Windows (as Wine has it).
wine_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
missing=()
while IFS= read -r -d '' binary; do
  while read -r dll; do
    # API sets (api-ms-win-*) are names Windows resolves itself.
    case ${dll,,} in api-ms-win-* | ext-ms-win-*) continue ;; esac
    if [ -z "$(find "$folder" "$wine_dlls" -maxdepth 2 -iname "$dll" -print -quit)" ]; then
      missing+=("${binary#"$folder"/} needs $dll")
    fi
  done < <(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$folder" -iname '*.exe' -print0 -o -iname '*.dll' -print0)
if [ ${#missing[@]} -gt 0 ]; then
  printf 'scripts/windows.sh: not in the portable folder: %s\n' "${missing[@]}" >&2
  exit 1
fi

mkdir -p build/package
zip_file=$root/build/package/$name.zip
rm -f "$zip_file"
(cd "$stage" && zip -qr9X "$zip_file" "$name")

# The installer takes the same files; its uninstaller removes those and no others.
install_list=$stage/install-files.nsh
remove_list=$stage/remove-files.nsh
: >"$install_list"
: >"$remove_list"
(cd "$folder" && find . -type d | sort) | while read -r dir; do
  win=${dir#.}
  win=${win//\//\\}
  echo "SetOutPath \"\$INSTDIR$win\"" >>"$install_list"
  (cd "$folder/$dir" && find . -maxdepth 1 -type f | sort) | while read -r file; do
    echo "File \"$folder/${dir#./}/${file#./}\"" >>"$install_list"
    echo "Delete \"\$INSTDIR$win\\${file#./}\"" >>"$remove_list"
  done
done
(cd "$folder" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
  win=${dir#.}
  echo "RMDir \"\$INSTDIR${win//\//\\}\"" >>"$remove_list"
done
setup=$root/build/package/vevaruza-rore-$version-setup.exe
makensis -V2 -DVERSION="$version" -DINSTALL_FILES="$install_list" -DREMOVE_FILES="$remove_list" \
  -DICON="$root/build/windows/windows/vevaruza-rore.ico" -DOUTFILE="$setup" \
  resources/windows/installer.nsi

if [ "$mode" = test ]; then
  scripts/windows-test.sh "$folder" "$setup"
fi

echo "$zip_file"
echo "$setup"
