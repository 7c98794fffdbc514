#!/usr/bin/env bash
# Signs in through the real window: in a virtual X display at 540x960 (window 1:1) against the
# local demo service, clicks the e-mail field, types the address with the keyboard, Tab to the
# password, types it, presses Return, and waits for the home screen.
# Usage: signin_test.sh TALVERO_BINARY DEMO_PEER_BINARY
set -u
bin=${1:?talvero binary}
peer=${2:?demo peer binary}
for tool in xvfb-run xdotool xwd convert compare; do
    command -v "$tool" >/dev/null || { echo "sign-in test: $tool is missing"; exit 1; }
done
work=$(mktemp -d)
peer_pid=
cleanup() { [ -n "$peer_pid" ] && kill "$peer_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
"$peer" --port-file "$work/port" 2>"$work/peer.log" &
peer_pid=$!
for _ in $(seq 1 100); do [ -s "$work/port" ] && break; sleep 0.05; done
[ -s "$work/port" ] || { echo "the demo service did not start"; cat "$work/peer.log"; exit 1; }
cat >"$work/settings.json" <<JSON
{"base_url":"http://127.0.0.1:$(cat "$work/port")/apitalvero","service_credentials":"demo:demo",
 "content_api_key":"demo-content-key","catalogue_api_key":"demo-catalogue-key"}
JSON

# Where the fields are: the app lists its controls' rectangles (top-left origin, pixels).
printf 'wait 1\ndump\n' >"$work/dump.script"
"$bin" --headless --size 540x960 --scene Login-SignUp4 --settings "$work/settings.json" \
    --data-dir "$work/dump-data" --script "$work/dump.script" >"$work/dump.txt" 2>/dev/null
centre() { # NAME -> "x y" of the first active object of that name
    awk -v n="$1" '$1 == n && match($0, /@[0-9]+,[0-9]+ [0-9]+x[0-9]+/) {
        split(substr($0, RSTART + 1, RLENGTH - 1), a, /[, x]/)
        print int(a[1] + a[3] / 2), int(a[2] + a[4] / 2); exit }' "$work/dump.txt"
}
email=$(centre loginEmail)
[ -n "$email" ] || { echo "no loginEmail in the dump"; cat "$work/dump.txt"; exit 1; }

export BIN="$bin" WORK="$work" EMAIL_AT="$email"
xvfb-run -a -s "-screen 0 1280x1100x24" bash -c '
set -u
cd "$WORK"
"$BIN" --size 540x960 --scene Login-SignUp4 --settings settings.json --data-dir data 2>app.log &
app=$!
finish() { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; exit "$1"; }
wid=
for _ in $(seq 1 300); do
    wid=$(xdotool search --name "^Talvero$" 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || { echo "no window"; cat app.log; finish 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$wid")"
read -r ex ey <<<"$EMAIL_AT"
xdotool mousemove $((X + ex)) $((Y + ey))
sleep 0.2
xdotool click 1
sleep 0.3
xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage before.png
xdotool type --delay 40 "demo@talvero.test"
xdotool key Tab
sleep 0.2
xdotool type --delay 40 "demo1234"
xdotool key Return
signed=
for _ in $(seq 1 150); do
    grep -q "scene \"Menu 1\"" app.log && { signed=1; break; }
    sleep 0.1
done
[ -n "$signed" ] || { echo "the app did not reach the home screen"; cat app.log; finish 1; }
grep -q "demo1234" app.log && { echo "the password was logged"; finish 1; }
# The window shows the home screen now, not the login form.
sleep 1.5
xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage after.png
differing=$(compare -metric AE -fuzz 2% before.png after.png diff.png 2>&1 >/dev/null)
echo "pixels changed since the login form: $differing"
[ "${differing%%.*}" -gt 100000 ] 2>/dev/null || { echo "the window still shows the form"; finish 1; }
finish 0
'
