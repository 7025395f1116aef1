#!/usr/bin/env bash
# The X11 backend's message box: a real window with the caption, modal until its OK button is
# pressed, while the program's timers go on firing.
source "$E2E_LIB"

make_work_folder /tmp/norvane-message-box.XXXXXX

caption="Norvane box $$"
"$E2E_TOOLS/clip_probe" box "$caption" "Impossible d'ouvrir le Presse-papiers." "$WORK/report" &
PROBE_PID=$!
kill_at_exit "$PROBE_PID"

box_window() { xdotool search --name "^$caption\$" 2>/dev/null | head -n 1; }
box_shown() { [ -n "$(box_window)" ]; }
ticks() { grep -c '^tick$' "$WORK/report" 2>/dev/null || true; }
wait_until 10 box_shown || fail "no window with the box's caption appeared"

# The box's own loop keeps the timer going.
seen=$(ticks)
more_ticks() { [ "$(ticks)" -ge $((seen + 4)) ]; }
wait_until 5 more_ticks || fail "the timer stopped while the box was shown"
! grep -q '^closed$' "$WORK/report" || fail "the box returned before OK was pressed"

window=$(box_window)
xdotool windowactivate --sync "$window" key --clearmodifiers Return
closed() { grep -q '^closed$' "$WORK/report"; }
wait_until 5 closed || fail "the box did not close on its OK button"
wait "$PROBE_PID" || fail "the probe failed"
echo "message_box: shown as \"$caption\", timer ran on, closed by OK"
