#!/usr/bin/env bash
# Checks a built package: its files, the desktop entry and metainfo, the programs unpacked into a
# temporary root, lintian. Usage: scripts/check-package.sh PACKAGE.deb BUILT-CLI
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh checks

deb=$1
built_cli=$2
fail() { echo "check-package: $*" >&2; exit 1; }

echo "== files"
expected=(
  ./usr/games/vevaruza-rore
  ./usr/games/vevaruza-rore-cli
  ./usr/share/applications/vevaruza-rore.desktop
  ./usr/share/metainfo/org.vevaruza_rore.VevaruzaRore.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/vevaruza-rore.svg
  ./usr/share/icons/hicolor/48x48/apps/vevaruza-rore.png
  ./usr/share/icons/hicolor/128x128/apps/vevaruza-rore.png
  ./usr/share/icons/hicolor/256x256/apps/vevaruza-rore.png
  ./usr/share/man/man6/vevaruza-rore.6.gz
  ./usr/share/man/man6/vevaruza-rore-cli.6.gz
  ./usr/share/bash-completion/completions/vevaruza-rore-cli
  ./usr/share/doc/vevaruza-rore/copyright
  ./usr/share/doc/vevaruza-rore/changelog.gz
)
listed=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in "${expected[@]}"; do
  grep -qxF "$f" <<<"$listed" || fail "$deb lacks $f"
done
dpkg-deb -f "$deb" Section | grep -qx games || fail "section is not games"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "no Qt dependency computed"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root/root"
share=$root/root/usr/share

for size in 48 128 256; do
  file "$share/icons/hicolor/${size}x${size}/apps/vevaruza-rore.png" | grep -q "PNG image data, $size x $size" ||
    fail "the $size px icon is not $size x $size"
done

echo "== desktop entry and metainfo"
desktop-file-validate "$share/applications/vevaruza-rore.desktop"
appstreamcli validate --no-net "$share/metainfo/org.vevaruza_rore.VevaruzaRore.metainfo.xml"

echo "== the unpacked command line against the build tree's"
installed_cli=$root/root/usr/games/vevaruza-rore-cli
empty=$root/empty
data=$root/xdg-data/vevaruza-rore
mkdir -p "$empty" "$data" "$root/xdg-config"
codes=(q_1 q_2 h_l q_3)
games=(quake quake2 halflife quake3)
for i in 0 1 2 3; do
  cp "tests/fixtures/golden/${games[$i]}_full.numeric" "$data/Numeric.${codes[$i]}"
done
for game in "${games[@]}"; do
  "$built_cli" config "$game" --data "$empty" >"$root/built.cfg"
  XDG_DATA_HOME=$root/empty XDG_CONFIG_HOME=$root/xdg-config "$installed_cli" config "$game" >"$root/installed.cfg"
  cmp "$root/built.cfg" "$root/installed.cfg" || fail "$game without defaults differs"
  mv "$root/installed.cfg" "$root/plain.cfg"
  # Installed, the defaults come from the per-user data folder.
  "$built_cli" config "$game" --data "$data" >"$root/built.cfg"
  XDG_DATA_HOME=$root/xdg-data XDG_CONFIG_HOME=$root/xdg-config "$installed_cli" config "$game" >"$root/installed.cfg"
  cmp "$root/built.cfg" "$root/installed.cfg" || fail "$game with the per-user defaults differs"
  ! cmp -s "$root/plain.cfg" "$root/installed.cfg" || fail "$game: the per-user defaults were not loaded"
done

echo "== bash completion"
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _vevaruza_rore_cli; echo "${COMPREPLY[*]}"' \
    - "$share/bash-completion/completions/vevaruza-rore-cli" "$@"
}
[ "$(complete_words vevaruza-rore-cli config qu)" = "quake quake2 quake3" ] || fail "games are not completed"
[ "$(complete_words vevaruza-rore-cli --data /tmp config --o)" = "--output" ] || fail "options are not completed"
[ "$(complete_words vevaruza-rore-cli co)" = "config" ] || fail "the command is not completed"

echo "== lintian"
lintian --fail-on error --info "$deb" | tee "$root/lintian.txt"
echo "lintian: $(grep -c '^E:' "$root/lintian.txt" || true) errors, $(grep -c '^W:' "$root/lintian.txt" || true) warnings"
