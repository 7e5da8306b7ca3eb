#!/usr/bin/env bash
# qinghe-cli against the real name database: every command and all seven
# naming modes run and print what a user expects.
set -euo pipefail
cli="$1"
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$cli" lookup 铭 --json)
grep -q '"汉字": "铭"' <<<"$out" || fail "lookup 铭: $out"
grep -q '"繁体笔画数": 14' <<<"$out" || fail "lookup 铭 strokes: $out"

out=$("$cli" score 李 志强 --json)
grep -q '"姓名": "李志强"' <<<"$out" || fail "score: $out"
grep -q '"五格": "8,14,19,26,13"' <<<"$out" || fail "score grids: $out"

out=$("$cli" analyse 李 志强 --json)
grep -q '"姓名": "李志强"' <<<"$out" || fail "analyse: $out"
grep -q '"数": 26' <<<"$out" || fail "analyse 总格: $out"
grep -q '"配置": "金火水"' <<<"$out" || fail "analyse 三才: $out"
grep -q '"总评": "你的名字' <<<"$out" || fail "analyse verdict: $out"
out=$("$cli" analyse 欧阳 明)
grep -q '^天格 32 ' <<<"$out" || fail "analyse two-character surname: $out"
grep -q '^评分: ' <<<"$out" || fail "analyse text: $out"
page="$(mktemp)"
"$cli" analyse 李 志强 --html "$page"
iconv -f GBK -t UTF-8 "$page" | grep -q '李志强' || fail "analyse --html"
rm -f "$page"
messages=$("$cli" analyse 李 a 2>&1 >/dev/null) && fail "analyse 李 a was accepted"
grep -q '\[提示\] 名字中的“a”不是汉字' <<<"$messages" || fail "analyse refusal: $messages"

high=$("$cli" generate --mode high --surname 李 --sex 男 --length 2 --seed 3 --json)
rows=$(grep -c '"编号"' <<<"$high")
[ "$rows" -gt 1000 ] && [ "$rows" -le 10000 ] || fail "high-score rows: $rows"
grep -q '"评分": 8[0-9]$' <<<"$high" && fail "high-score lists a name below 90"

[ "$(grep -c '"评价": "\(佳\|可\|欠佳\)"' <<<"$high")" -eq "$rows" ] ||
    fail "high-score rows without their sound (音律)"
grep -q '"不宜": true' <<<"$high" && fail "high-score lists an unsuitable name"
out=$("$cli" score 李 寄必 --json)
grep -q '"不宜": true' <<<"$out" || fail "李寄必 is not unsuitable: $out"
grep -q '击毙' <<<"$out" || fail "李寄必 does not sound like 击毙: $out"
kept=$("$cli" generate --mode combine --surname 刘 --chars 谢明)
grep -q '刘谢谢' <<<"$kept" && fail "刘谢谢 listed with the filter on"
allowed=$("$cli" generate --mode combine --surname 刘 --chars 谢明 --allow-unsuitable)
grep -q '刘谢谢.*欠佳' <<<"$allowed" || fail "--allow-unsuitable does not list 刘谢谢: $allowed"

super=$("$cli" generate --mode super --surname 李 --require 木 --limit 5)
[ "$(wc -l <<<"$super")" -eq 6 ] || fail "super-lucky: $super"

classic=$("$cli" generate --mode classic --surname 王 --sex 女 --length 1)
grep -q '^王' <<<"$classic" || fail "classic: $classic"

combine=$("$cli" generate --mode combine --surname 李 --chars '明 a华明')
[ "$(wc -l <<<"$combine")" -eq 10 ] || fail "combination: $combine"

poem=$("$cli" generate --mode poem --surname 王 --chars 春风春月 --length 1 2>/dev/null)
[ "$(wc -l <<<"$poem")" -eq 4 ] || fail "poetry: $poem"
messages=$("$cli" generate --mode poem --surname 王 --chars 春风 --length 1 2>&1 >/dev/null)
grep -q '一字名数理得分较低' <<<"$messages" || fail "poetry one-character message"

nickname=$("$cli" generate --mode nickname --surname 王 --pattern 小A --limit 3)
grep -q '王小' <<<"$nickname" || fail "nickname: $nickname"

"$cli" generate --mode english --surname 李 --given 晓 --gender 1 >/dev/null || fail "english"
messages=$("$cli" generate --mode high --surname '' 2>&1 >/dev/null) && fail "empty surname accepted"
grep -q '请输入姓氏' <<<"$messages" || fail "empty surname message"

bazi=$("$cli" bazi --date 2013-01-01 --hour 0 --json)
grep -q '"year": "壬辰"' <<<"$bazi" || fail "bazi: $bazi"
echo "qinghe-cli: all commands and modes ran"
