#!/usr/bin/env bash
# Starts the real game under a virtual display, clicks PLAY with xdotool and sees the click take effect, hides and
# shows the window and sees the game pause and resume, then quits it with SIGTERM and expects a clean exit.
#   xvfb_click.sh PATH/TO/brindlecove
set -euo pipefail
bin=$1

if [ "${2:-}" != "--inside" ]; then
    exec xvfb-run -a -s "-screen 0 1024x1100x24" "$0" "$bin" --inside
fi

work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$bin" --data-dir "$work/data" --scene KitGallery >"$work/out.log" 2>&1 &
pid=$!

wid=
for _ in $(seq 1 100); do
    wid=$(xdotool search --name '^Brindlecove$' 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && grep -q 'display:' "$work/out.log" && break
    kill -0 "$pid" 2>/dev/null || { echo "the game ended early:"; cat "$work/out.log"; exit 1; }
    sleep 0.1
done
[ -n "$wid" ] || { echo "no window appeared"; cat "$work/out.log"; exit 1; }
sleep 0.5

# The window is 540×960 and shows the whole canvas at half size: PLAY is centred at canvas (540, 395).
xdotool mousemove --window "$wid" 270 762 click 1
for _ in $(seq 1 50); do
    grep -q 'gallery: Play tapped 1' "$work/out.log" && break
    sleep 0.1
done
grep -q 'gallery: Play tapped 1' "$work/out.log" || { echo "the click did not reach PLAY:"; cat "$work/out.log"; exit 1; }

# Hidden, the game pauses and rests; shown again, it resumes.
xdotool windowunmap "$wid"
for _ in $(seq 1 50); do
    grep -q 'app: paused' "$work/out.log" && break
    sleep 0.1
done
grep -q 'app: paused' "$work/out.log" || { echo "no pause was reported"; cat "$work/out.log"; exit 1; }
xdotool windowmap "$wid"
for _ in $(seq 1 50); do
    grep -q 'app: resumed' "$work/out.log" && break
    sleep 0.1
done
grep -q 'app: resumed' "$work/out.log" || { echo "no resume was reported"; cat "$work/out.log"; exit 1; }

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
cat "$work/out.log"
[ "$status" -eq 0 ] || { echo "exit status $status after SIGTERM"; exit 1; }
grep -q 'app: quit' "$work/out.log" || { echo "no quit was reported"; exit 1; }
# Presenting does not wait under a virtual display, so the loop holds itself to 60 frames a second.
rate=$(sed -n 's/.*app: quit after [0-9]* frames (\([0-9.]*\) a second).*/\1/p' "$work/out.log")
awk -v r="$rate" 'BEGIN { exit !(r > 0 && r < 64) }' || { echo "ran at $rate frames a second"; exit 1; }
grep -q 'gallery: Play tapped 1' "$work/data/game.log" || { echo "the log file missed the click"; exit 1; }
echo "clicked and quit cleanly"
