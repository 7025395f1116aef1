# The window starts above the others; a left click on the stay-on-top box takes it down to
# the normal order at once and the next one back up; a right click changes nothing.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window

above() { xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
normal() { ! above; }

wait_until 5 above || fail "the window did not start above the others"
# Past the one tick of za (100 ms after the start), which keeps the checked box's state.
wait_ticks 1
above || fail "za took the window down though the box is checked"
xdotool mousemove --window "$WID" "$Form1_zw_CX" "$Form1_zw_CY" click 1
wait_until 3 normal || fail "unchecking the box left the window above"
xdotool click 3
settle
normal || fail "a right click changed the order"
xdotool click 1
wait_until 3 above || fail "checking the box did not put the window above again"
[ "$(xdotool search --onlyvisible --name '^Norvane 2\.3$' | head -1)" = "$WID" ] ||
    fail "the switch made the window anew"
