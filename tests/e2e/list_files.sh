# "Zapisz" writes the captured rows to Save/Lista.txt when the proposed name is confirmed
# with the keyboard; "Wczytaj" reads them back, and a loaded row goes on the clipboard.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window

same_bytes() { cmp -s "$1" "$2"; }
clipboard_is_expected() {
    clipboard_out >"$RUNTIME/clipboard" 2>/dev/null &&
        same_bytes "$RUNTIME/clipboard" "$RUNTIME/expected"
}
# The clipboard holds exactly these bytes (a printf format), soon.
expect_clipboard_bytes() {
    printf "$1" >"$RUNTIME/expected"
    wait_until 3 clipboard_is_expected || fail "$2: clipboard holds '$(od -c "$RUNTIME/clipboard")'"
}

copy_text "first"
copy_text $'two\r\nlines'
copy_text "trzeci ż"

click_strip 2
confirm_dialog "Zachowaj jako"
printf 'first\r\n#*#\r\ntwo\r\nlines\r\n#*#\r\ntrzeci \xc5\xbc\r\n#*#\r\n' >"$RUNTIME/expected-file"
wait_until 5 same_bytes "$PROGRAM_DIR/Save/Lista.txt" "$RUNTIME/expected-file" ||
    fail "Save/Lista.txt holds '$(od -c "$PROGRAM_DIR/Save/Lista.txt" 2>&1)'"

copy_text "fourth"
click_strip 0
wczytaj

# The first row is the first loaded entry, which gained CR LF; the next is the second.
xdotool mousemove --window "$WID" "$Form1_Row0_CX" "$Form1_Row0_CY" click 1
expect_clipboard_bytes 'first\r\n' "click on the first loaded row"
xdotool key Down
expect_clipboard_bytes 'two\r\nlines\r\n' "the second loaded row"
xdotool key End
expect_clipboard_bytes 'trzeci \xc5\xbc\r\n' "the last row: fourth was removed by the load"
kill -0 "$PROGRAM_PID" || fail "the program ended"
