# The fancy button on a real display: a press in a corner outside its outline and a release
# inside click it, a press inside looks pressed, and Alt with its accelerator clicks it.
source "$E2E_LIB"

OUT=$(mktemp "${TMPDIR:-/tmp}/fancy-button.XXXXXX")
"$E2E_TOOLS/fancy_button_window" >"$OUT" 2>/dev/null &
kill_at_exit $!
remove_at_exit "$OUT"

# Waits until the tool has written the given number of lines matching a pattern.
wait_for() {
    local pattern=$1 count=$2
    for _ in $(seq 100); do
        [ "$(grep -c "$pattern" "$OUT")" -ge "$count" ] && return 0
        sleep 0.05
    done
    fail "expected $count of '$pattern', got: $(tr '\n' ' ' <"$OUT")"
}

# The colour of one pixel of the window, as #RRGGBB.
pixel_at() {
    import -window "$WID" -crop "1x1+$1+$2" +repage txt:- 2>/dev/null | tail -1 |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -1
}

# Waits until a pixel has, or has not (with "!"), the given colour.
wait_for_pixel() {
    local x=$1 y=$2 want=$3 negate=${4:-}
    local got
    for _ in $(seq 40); do
        got=$(pixel_at "$x" "$y")
        if [ -z "$negate" ] && [ "$got" = "$want" ]; then return 0; fi
        if [ -n "$negate" ] && [ -n "$got" ] && [ "$got" != "$want" ]; then return 0; fi
        sleep 0.05
    done
    fail "pixel $x,$y is $got ${negate:+not }expected $want"
}

wait_for '^ready$' 1
WID=$(timeout 10 xdotool search --sync --name '^Fancy button$' | head -1)
[ -n "$WID" ] || fail "no window"
xdotool windowactivate --sync "$WID" 2>/dev/null || true
settle
import -window "$WID" "$ARTIFACTS/fancy_button_window.png" 2>/dev/null || true

# The button spans 20..116 by 20..44; its top-left corner pixel lies outside the outline.
# The top outline is black while the button looks pressed.
xdotool mousemove --window "$WID" 20 20
xdotool mousedown 1
settle
wait_for_pixel 60 20 '#000000' !
xdotool mousemove --window "$WID" 60 32
xdotool mouseup 1
wait_for '^clicked$' 1
wait_for '^pressed 0$' 1

xdotool mousemove --window "$WID" 60 32
xdotool mousedown 1
wait_for_pixel 60 20 '#000000'
xdotool mouseup 1
wait_for '^clicked$' 2
wait_for_pixel 60 20 '#000000' !
grep -q '^pressed 1$' "$OUT" && fail "the click should clear the look before the release"

# A release away from the button after a press inside: no click.
xdotool mousedown 1
xdotool mousemove --window "$WID" 180 70
xdotool mouseup 1
wait_for '^pressed 1$' 1

xdotool key alt+o
wait_for '^clicked$' 3
[ "$(grep -c '^clicked$' "$OUT")" -eq 3 ] || fail "one click too many: $(tr '\n' ' ' <"$OUT")"

# Typed into the focused edit: a plain letter is typed; Alt with the letter of the disabled
# button, or of no button, goes nowhere.
xdotool key a alt+b alt+x c
wait_for '^typed ac$' 1
grep -q '^typed .*[bx]' "$OUT" && fail "an Alt chord was typed: $(tr '\n' ' ' <"$OUT")"
grep -q '^clicked disabled$' "$OUT" && fail "the disabled button was clicked"
echo "ok"
