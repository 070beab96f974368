#!/usr/bin/env bash
# Renders the README's pictures of the dialog into docs/pages/: every page, one page of the
# QS edition and one page in German.
#   tools/make_screenshots.sh ZENTRIK   (from the repository root; ./build.sh screenshots
#                                        builds zentrik first and runs this)
# Each run of zentrik starts from a fresh state file and empty user defaults, in a clean
# environment on the offscreen platform with DejaVu Sans (fonts-dejavu-core) as the only
# font, so the same build gives the same files on any machine.
set -euo pipefail

ZENTRIK=$(realpath "$1")
# A screen of the usual size: on the offscreen platform's own 800 by 800 the dialog would scroll.
SCREEN=$(realpath "$(dirname "$0")/offscreen-screen.json")
OUT=docs/pages
QS_ROW=03      # Look & Feel loses the most in the QS edition
GERMAN_ROW=00  # General has the most text
FONTS=(/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

for tool in convert optipng; do
    command -v "$tool" >/dev/null || { echo "$0: needs $tool (Debian: imagemagick, optipng)" >&2; exit 1; }
done
for font in "${FONTS[@]}"; do
    [ -f "$font" ] || { echo "$0: needs $font (Debian: fonts-dejavu-core)" >&2; exit 1; }
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The system's font rules (hinting, aliases) over a folder that holds only those fonts.
mkdir "$WORK/fonts"
cp "${FONTS[@]}" "$WORK/fonts/"
cat >"$WORK/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$WORK/fonts</dir>
  <cachedir>$WORK/fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF

# shoot NAME LANG [zentrik options]: every page into $WORK/NAME/shots/NN-page.png.
shoot() {
    local run=$WORK/$1 lang=$2
    shift 2
    mkdir -p "$run/config" "$run/runtime"
    chmod 700 "$run/runtime"
    env -i PATH="$PATH" HOME="$run" LANG="$lang" XDG_CONFIG_HOME="$run/config" \
        XDG_RUNTIME_DIR="$run/runtime" FONTCONFIG_FILE="$WORK/fonts.conf" QT_QPA_PLATFORM="offscreen:configfile=$SCREEN" \
        "$ZENTRIK" --state "$run/state.json" --screenshot "$run/shots" "$@" >/dev/null
}

# The English name of a page row, which also names its QS and German pictures.
page_name() { basename "$(ls "$WORK/en/shots/$1"-*.png)"; }

shoot en C.UTF-8
shoot qs C.UTF-8 --qs
shoot de de_DE.UTF-8

mkdir -p "$OUT"
rm -f "$OUT"/*.png
cp "$WORK"/en/shots/[0-9][0-9]-*.png "$OUT"/
cp "$WORK"/qs/shots/"$QS_ROW"-*.png "$OUT/qs-$(page_name "$QS_ROW")"
cp "$WORK"/de/shots/"$GERMAN_ROW"-*.png "$OUT/de-$(page_name "$GERMAN_ROW")"

# A page uses a few hundred colours, mostly the edges of text: 256 without dithering keep
# it crisp at under half the size.
for picture in "$OUT"/*.png; do
    convert "$picture" +dither -colors 256 PNG8:"$picture"
    optipng -quiet -o2 -strip all "$picture"
    echo "$picture"
done
