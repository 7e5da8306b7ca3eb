#!/usr/bin/env bash
# The README's picture of a written name page as a real browser shows it:
# qinghe-cli writes the page of 李志强 (GBK, charset gb2312, exactly the file
# the detail window reads) and headless Chromium photographs it. Chromium is
# no part of the build; this script installs it (Debian's `chromium`) when
# it is missing.
#   tools/screenshots/name_page_chromium.sh [build dir] [out.png]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/docs/images/name_page_chromium.png}"

if ! command -v chromium >/dev/null; then
    echo "== Installing Debian's chromium for the screenshot"
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
        install -y -qq --no-install-recommends chromium
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/bin/qinghe-cli" analyse 李 志强 --html "$work/temp.html" >/dev/null
mkdir -p "$(dirname "$out")"
# A page as wide as the detail window; its first screens (the characters,
# the grids and the first grid explained).
HOME="$work" chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --user-data-dir="$work/profile" --window-size=880,1000 \
    --screenshot="$out" "file://$work/temp.html" 2>/dev/null
echo "saved $out"
