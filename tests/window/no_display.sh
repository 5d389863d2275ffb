#!/usr/bin/env bash
# Without a display the game says so in one line and exits non-zero; it never draws off screen unasked.
#   no_display.sh PATH/TO/brindlecove
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --data-dir "$work/data" >"$work/out" 2>"$work/err"
status=$?
cat "$work/err"
[ "$status" -ne 0 ] || { echo "exit status 0 without a display"; exit 1; }
lines=$(wc -l <"$work/err")
[ "$lines" -eq 1 ] || { echo "expected one line, got $lines"; exit 1; }
grep -q 'display' "$work/err" || { echo "the line does not say what is missing"; exit 1; }
"$bin" --help >"$work/help" || { echo "--help failed"; exit 1; }
for option in --data-dir --tuning --content --backend-title --backend-url --development --scene; do
    grep -q -- "$option" "$work/help" || { echo "--help does not explain $option"; exit 1; }
done
echo "refused in one line"
