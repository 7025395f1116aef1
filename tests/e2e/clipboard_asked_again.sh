# An owner that never answers the program's first request is asked again at a later tick, once
# the wait for it is over: its text then becomes a row, though no other program copied.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window
copy_text A

printf 'asked again' >"$RUNTIME/late"
"$E2E_TOOLS/scripted_owner" --ignore-first "$RUNTIME/late" >"$RUNTIME/owner.out" &
kill_at_exit $!
owner_owns() { grep -q '^owned$' "$RUNTIME/owner.out"; }
wait_until 5 owner_owns || fail "the scripted owner did not take the clipboard"
# 15 s of waiting for the answer, then 15 s more before the next tick asks again.
answered() { grep -q '^answered' "$RUNTIME/owner.out"; }
wait_until 45 answered || fail "the owner was never asked again"
wait_ticks 1
xdotool key End
expect_clipboard "asked again" "the late owner's text is not the last row"
kill -0 "$PROGRAM_PID" || fail "the program ended"
