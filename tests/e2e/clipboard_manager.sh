#!/usr/bin/env bash
# At its exit the program hands the row it put on the clipboard to the desktop's clipboard
# manager, here another reader of our own that took that part before the program started.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
make_work_folder /tmp/norvane-clipboard-manager.XXXXXX

"$E2E_TOOLS/clip_probe" watch "$WORK/report" "$WORK/stop" &
PROBE_PID=$!
kill_at_exit "$PROBE_PID"
wait_until 5 grep -q '^text ' "$WORK/report" || fail "the manager did not start"

start_program
wait_for_active_main_window
copy_text one
copy_text two
xdotool mousemove --window "$WID" "$Form1_Row0_CX" "$Form1_Row0_CY" click 1
expect_clipboard one "the click on the first row"

xdotool key alt+F4
program_ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
wait_until 10 program_ended || fail "the program did not end"
wait "$PROGRAM_PID" || fail "the program ended with $?"
PROGRAM_PID=
expect_clipboard one "the row after the program ended"
touch "$WORK/stop"
wait "$PROBE_PID" || fail "the manager failed"
echo "clipboard_manager: the row outlived the program"
