#!/usr/bin/env bash
# Opens the app in a virtual X display at 540x960 (window 1:1), clicks the test scene's button,
# waits for the app's own capture and compares it with a screenshot of the window; then types
# into a field with the keyboard and reads back what the app got.
# Usage: desktop_test.sh DESKTOP_TEST_BINARY (the app with the test scene added)
set -u
bin=${1:?talvero binary}
for tool in xvfb-run xdotool xwd convert compare; do
    command -v "$tool" >/dev/null || { echo "desktop test: $tool is missing"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/settings.json" <<'JSON'
{"base_url":"http://127.0.0.1:9/apitalvero","service_credentials":"t:t","content_api_key":"k","catalogue_api_key":"k"}
JSON

export BIN="$bin" WORK="$work"
xvfb-run -a -s "-screen 0 1280x1100x24" bash -c '
set -u
cd "$WORK"
"$BIN" --size 540x960 --scene DesktopTest --settings settings.json --data-dir data 2>app.log &
app=$!
finish() { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; exit "$1"; }
wid=
for _ in $(seq 1 300); do
    wid=$(xdotool search --name "^Talvero$" 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || { echo "no window"; cat app.log; finish 1; }
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" = 540 ] && [ "$HEIGHT" = 960 ] || { echo "window is ${WIDTH}x${HEIGHT}"; finish 1; }
# The button is centred 300 reference units (of 1920) above the bottom.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - HEIGHT * 300 / 1920))
sleep 0.2
# On a loaded machine the first click can come before the window takes input: click again
# until the app answers.
capture=data/gallery/desktop-capture.png
for _ in $(seq 1 10); do
    xdotool click 1
    for _ in $(seq 1 30); do [ -f "$capture" ] && break; sleep 0.1; done
    [ -f "$capture" ] && break
done
[ -f "$capture" ] || { echo "the app wrote no capture"; cat app.log; finish 1; }
sleep 0.5
xwd -root -silent >screen.xwd
convert screen.xwd -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage window.png
size=$(identify -format "%wx%h" "$capture")
[ "$size" = 540x960 ] || { echo "capture is $size"; finish 1; }
differing=$(compare -metric AE -fuzz 2% window.png "$capture" diff.png 2>&1 >/dev/null)
echo "pixels differing beyond 2%: $differing"
# At most 0.1 % of the window may differ.
[ "${differing%%.*}" -le 518 ] 2>/dev/null || { echo "window and capture differ"; finish 1; }
# Typing: the field is centred 560 reference units below the top. Symbols that need Shift
# (@ _ + !) must arrive as typed; Backspace takes the last one off, Return ends the edit.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT * 560 / 1920))
sleep 0.2
xdotool click 1
sleep 0.3
xdotool type --delay 40 "asha+Test_1@example.com!"
xdotool key BackSpace Return
typed=data/typed.txt
for _ in $(seq 1 50); do [ -f "$typed" ] && break; sleep 0.1; done
[ -f "$typed" ] || { echo "the app wrote no typed text"; cat app.log; finish 1; }
got=$(cat "$typed")
echo "typed: $got"
[ "$got" = "asha+Test_1@example.com" ] || { echo "typed text differs"; finish 1; }
finish 0
'
