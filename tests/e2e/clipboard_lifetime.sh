#!/usr/bin/env bash
# A text outlives the program that copied it: an owner that ends 20 ms after its copy, and a Qt
# program that hands its clipboard over at exit, leave their texts on the clipboard and in the
# list, and a click on a row then writes the clipboard. An owner that gives the clipboard up on
# purpose leaves it empty.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
make_work_folder /tmp/norvane-clipboard-lifetime.XXXXXX

start_program
wait_for_active_main_window

# "Zapisz" writes the rows to Save/Lista.txt: each row, CR LF, #*#, CR LF.
rows_saved() {
    rm -f "$PROGRAM_DIR/Save/Lista.txt"
    click_zapisz
    local dialog
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zachowaj jako$' | head -1) ||
        fail "no 'Zachowaj jako' dialog"
    xdotool windowactivate --sync "$dialog" key Return
    wait_until 5 test -e "$PROGRAM_DIR/Save/Lista.txt" || fail "the list was not saved"
    xdotool windowactivate --sync "$WID" 2>/dev/null || true
    same_bytes "$PROGRAM_DIR/Save/Lista.txt" "$WORK/expected"
}
# The rows are these, once a tick has read the last text.
expect_rows() {
    local row
    : >"$WORK/expected"
    for row in "$@"; do printf '%s\r\n#*#\r\n' "$row" >>"$WORK/expected"; done
    wait_until 5 rows_saved ||
        fail "the rows are '$(od -c "$PROGRAM_DIR/Save/Lista.txt" 2>&1)', not $*"
}
clipboard_is() { [ "$(clipboard_out 2>/dev/null)" = "$1" ]; }
has_owner() { clipboard_out -t TARGETS >/dev/null 2>&1; }

copy_text first

# A Qt program copies and ends at once; it hands its text to the clipboard manager.
"$E2E_TOOLS/qt_copier" 'from a Qt program' || fail "the Qt program failed"
expect_clipboard 'from a Qt program' "the text of the Qt program that ended"
expect_rows first 'from a Qt program'

# The owner ends 20 ms after taking the clipboard, long before the next tick.
printf 'gone in 20 ms' >"$WORK/short"
"$E2E_TOOLS/scripted_owner" --exit-after 20 "$WORK/short" >"$WORK/short.out" ||
    fail "the short-lived owner failed"
expect_clipboard 'gone in 20 ms' "the text of the owner that ended"
expect_rows first 'from a Qt program' 'gone in 20 ms'
clipboard_is 'gone in 20 ms' || fail "the text did not stay"
# The clipboard held a text at the last tick, so a click on a row writes it.
xdotool mousemove --window "$WID" "$Form1_Row0_CX" "$Form1_Row0_CY" click 1
expect_clipboard first "the click on the first row after the owner ended"

# An owner that gives the clipboard up on purpose: nothing keeps its text.
printf 'secret' >"$WORK/secret"
"$E2E_TOOLS/scripted_owner" --give-up-after 300 "$WORK/secret" >"$WORK/secret.out" &
kill_at_exit $!
wait_until 5 grep -q '^gave up$' "$WORK/secret.out" || fail "the owner did not give the clipboard up"
# Two ticks' time: the clipboard must stay without an owner all along.
end=$(($(date +%s%N) + 1200000000))
while [ "$(date +%s%N)" -lt "$end" ]; do
    ! has_owner || fail "the text given up was taken over: '$(clipboard_out 2>&1)'"
    sleep 0.05
done
# A copy after it is a new last row: End puts it back on the clipboard.
copy_text after
xdotool key End
expect_clipboard after "the copy after the owner that gave up"
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "clipboard_lifetime: texts outlived their owners, and the one given up stayed gone"
