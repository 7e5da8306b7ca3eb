#!/usr/bin/env bash
# The README's picture of the detail window: the real program under Xvfb
# with a CJK font, the high-score list for 李 (boy, two characters) filled
# and its first name opened by a double click; the window (placed at 40,40 in its
# designed size) is cut out of the screen with ImageMagick's import.
#   tools/screenshots/detail_window_screenshot.sh [build dir] [out.png]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/docs/images/detail_window.png}"
mkdir -p "$(dirname "$out")"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_RUNTIME_DIR="$home" xvfb-run -a -s "-screen 0 1000x720x24" \
    bash -c "QT_QPA_PLATFORM=xcb '$build/bench/window_timings' --hold-detail >/dev/null 2>&1 &
             sleep 8; import -window root -crop 876x534+40+40 '$out'; kill %1"
echo "saved $out"
