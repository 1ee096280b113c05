#!/usr/bin/env bash
# The tests of the Windows build under Wine, after scripts/windows.sh has built it (`scripts/windows.sh
# test` runs both): the core tests; the command line against the Linux build's on the same defaults
# folders; the installer, installed for the current user and removed again; the desktop program on
# a private X server.
# Usage: scripts/windows-test.sh PORTABLE_FOLDER SETUP_EXE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
[ $# -eq 2 ] || { echo "usage: scripts/windows-test.sh PORTABLE_FOLDER SETUP_EXE" >&2; exit 2; }
folder=$(realpath "$1")
setup=$(realpath "$2")
build=$root/build/windows
wine_run=$build/wine-run
out=$build/wine-tests
rm -rf "$out"
mkdir -p "$out"

export WINEPREFIX=${WINEPREFIX:-$build/wine}
export WINEDEBUG=-all
# One Wine server for every run, ended with the tests.
unset DISPLAY
"$wine_run" wineboot --init >/dev/null 2>&1
wineserver=$(dirname "$(readlink -f "$(sed -n 's/^exec "\(.*\)" .*/\1/p' "$wine_run")")")/wineserver
"$wineserver" -w # the one that made the prefix ends first
"$wineserver" -p
# Wine's own services start with the first program; two first programs at once may hang there.
"$wine_run" cmd /c exit
trap '"$wineserver" -k 2>/dev/null || true' EXIT

failed=0
echo "== core tests under Wine"
ctest --preset windows -j2 || failed=1

echo "== command line under Wine against the Linux build"
python3 tests/windows/cli_compare.py "$root/build/release/src/cli/vevaruza-rore-cli" "$wine_run" \
  "$folder/vevaruza-rore-cli.exe" "$root/tests/fixtures" "$out/cli" || failed=1

echo "== installer for the current user, then its uninstaller"
installed() {
  local appdata
  appdata=$("$wine_run" cmd /c echo %LOCALAPPDATA% | tr -d '\r')
  "$wine_run" winepath -u "$appdata\\Programs\\Vevaruza Rore" 2>/dev/null | tr -d '\r'
}
roaming=$("$wine_run" winepath -u "$("$wine_run" cmd /c echo %APPDATA% | tr -d '\r')\\Vevaruza Rore" | tr -d '\r')
rm -rf "$roaming"
"$wine_run" "$setup" /S /CurrentUser
dir=$(installed)
ok=1
for file in vevaruza-rore.exe vevaruza-rore-cli.exe Qt6Widgets.dll platforms/qwindows.dll Uninstall.exe; do
  [ -f "$dir/$file" ] || { echo "FAIL installed copy lacks $file"; ok=0; }
done
menu=$("$wine_run" winepath -u "$("$wine_run" cmd /c echo %APPDATA% | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs\\Vevaruza Rore.lnk" | tr -d '\r')
[ -f "$menu" ] || { echo "FAIL no Start menu entry"; ok=0; }
# An installed copy keeps its defaults in %APPDATA%\Vevaruza Rore, not beside the program.
"$wine_run" "$dir/vevaruza-rore-cli.exe" import quake "Z:${root//\//\\}\\tests\\fixtures\\import\\quake_autoexec.cfg" 2>/dev/null
[ -f "$roaming/Numeric.q_1" ] || { echo "FAIL the installed copy's defaults are not in %APPDATA%\\Vevaruza Rore"; ok=0; }
[ ! -e "$dir/Numeric.q_1" ] || { echo "FAIL the installed copy saved its defaults beside the program"; ok=0; }
# The uninstaller runs from a copy of itself that it starts and does not wait for.
"$wine_run" "$dir/Uninstall.exe" /S /CurrentUser
for _ in $(seq 60); do [ -e "$dir" ] || break; sleep 0.5; done
remaining=0
[ ! -d "$dir" ] || remaining=$(find "$dir" -type f | wc -l)
[ "$remaining" -eq 0 ] || { echo "FAIL the uninstaller left $remaining files"; ok=0; }
[ ! -f "$menu" ] || { echo "FAIL the uninstaller left the Start menu entry"; ok=0; }
[ -f "$roaming/Numeric.q_1" ] || { echo "FAIL the uninstaller removed the user's defaults"; ok=0; }
rm -rf "$dir" "$roaming"
if [ $ok -eq 1 ]; then echo "installer: ok"; else failed=1; fi

echo "== desktop program under Wine on a private X server"
python3 tests/windows/desktop_test.py "$wine_run" "$folder" "$build/minimal_window.exe" \
  "$root/tests/fixtures/golden/quake_default.cfg" "$out/desktop" || failed=1

exit $failed
