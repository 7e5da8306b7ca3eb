#!/usr/bin/env bash
# The README's picture of the main window: the real window under Xvfb with a
# CJK font, a high-score list filled for 李 (boy, two characters), the whole
# screen saved with ImageMagick's import.
#   tools/screenshots/readme_screenshot.sh [build dir] [out.png]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/docs/images/main_window.png}"
mkdir -p "$(dirname "$out")"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_RUNTIME_DIR="$home" xvfb-run -a -s "-screen 0 1000x720x24" \
    bash -c "QT_QPA_PLATFORM=xcb '$build/bench/window_timings' --hold >/dev/null 2>&1 &
             sleep 6; import -window root -crop 960x640+40+40 '$out'; kill %1"
echo "saved $out"
