#!/usr/bin/env bash
# The README's picture of the skins: the real main window under Xvfb with a
# filled combination list, screenshots in six skins of six designs (entries
# 44, 1, 3, 53, 7 and 12) put together by ImageMagick's montage.
#   tools/screenshots/skins_screenshot.sh [build dir] [out.png]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/docs/images/skins.png}"
mkdir -p "$(dirname "$out")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/shots" "$work/home"
chmod 700 "$work/home"
HOME="$work/home" XDG_RUNTIME_DIR="$work/home" xvfb-run -a -s "-screen 0 1280x900x24" \
    env QT_QPA_PLATFORM=xcb "$build/bin/qinghe-skin-shots" "$work/shots" 44 1 3 53 7 12
cd "$work/shots"
montage -font WenQuanYi-Micro-Hei -pointsize 16 -label '%t' \
    "44 "*.png "01 "*.png "03 "*.png "53 "*.png "07 "*.png "12 "*.png \
    -tile 3x2 -geometry 640x+8+8 -background white "$work/skins.png"
convert "$work/skins.png" +dither -colors 256 -define png:compression-level=9 "PNG8:$out"
echo "saved $out"
