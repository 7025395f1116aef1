# While the clipboard stays as it is, the program's main thread does not wake; a copy still
# becomes a row at the next tick, and a click made while the clipboard holds no text still holds
# back only the tick after it.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window

# Times the main thread gave up the processor to wait: once per wake-up.
wake_ups() { awk '$1 == "voluntary_ctxt_switches:" { print $2 }' "/proc/$PROGRAM_PID/task/$PROGRAM_PID/status"; }

copy_text A
settle
before=$(wake_ups)
# Four ticks' time of an idle desktop.
wait_ticks 4
woken=$(($(wake_ups) - before))
[ "$woken" -le 1 ] || fail "the main thread woke $woken times while nothing changed"

# An owner offering only an image: the tick reads no text and appends an empty row.
head -c 64 /dev/urandom >"$RUNTIME/picture.png"
xclip -quiet -selection clipboard -t image/png -i "$RUNTIME/picture.png" >/dev/null 2>&1 &
kill_at_exit $!
wait_ticks 2
# A click on A: the notepad shows it, the clipboard is left alone, and the next tick holds back.
xdotool mousemove --window "$WID" "$Form1_Row0_CX" "$Form1_Row0_CY" click 1
settle
wait_ticks 2
# That tick has passed though the clipboard did not change: the next copy is appended.
copy_text C
xdotool key End
expect_clipboard C "the copy after the click was not appended"
xdotool key Up
expect_clipboard "" "the row before the last is not the empty one"
kill -0 "$PROGRAM_PID" || fail "the program ended"
