# "Zapisz" writes the captured rows to Save/Lista.txt when the proposed name is confirmed
# with the keyboard; "Wczytaj" reads them back, and a loaded row goes on the clipboard.
source "$E2E_LIB"
make_program_folder
RUNTIME=$(mktemp -d /tmp/norvane-runtime.XXXXXX)
chmod 700 "$RUNTIME"
cleanup() {
    [ -n "${PROGRAM_PID:-}" ] && kill "$PROGRAM_PID" 2>/dev/null || true
    [ -n "${XCLIP_PID:-}" ] && kill "$XCLIP_PID" 2>/dev/null || true
    rm -rf "$PROGRAM_DIR" "$RUNTIME"
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$RUNTIME "$PROGRAM_DIR/norvane" >"$ARTIFACTS/list_files.log" 2>&1 &
PROGRAM_PID=$!
WID=
for _ in $(seq 100); do
    WID=$(xdotool search --onlyvisible --name '^Norvane 2\.3$' 2>/dev/null | head -1) || true
    [ -n "$WID" ] && break
    sleep 0.05
done
[ -n "$WID" ] || fail "no main window"
xdotool windowactivate --sync "$WID" 2>/dev/null || true

# Two ticks' time for each copy to be read.
copy() {
    printf '%s' "$1" >"$RUNTIME/copied"
    xclip -quiet -selection clipboard -i "$RUNTIME/copied" >/dev/null 2>&1 &
    XCLIP_PID=$!
    sleep 0.8
}
# Clicks a strip button: the strip lies below the 4-pixel frame and the 22-pixel caption bar,
# its buttons 85 pixels wide, 88 apart, from x 1.
click_strip() {
    xdotool mousemove --window "$WID" $((4 + 1 + 88 * $1 + 42)) 38 click 1
}
# Waits for the file dialog of that title and confirms its proposed name with Enter.
confirm_dialog() {
    local dialog
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -1) ||
        fail "no '$1' dialog"
    xdotool windowactivate --sync "$dialog" key Return
}
same_bytes() { cmp -s "$1" "$2"; }
clipboard_is_expected() {
    clipboard_out >"$RUNTIME/clipboard" 2>/dev/null &&
        same_bytes "$RUNTIME/clipboard" "$RUNTIME/expected"
}
# The clipboard holds exactly these bytes (a printf format), soon.
expect_clipboard() {
    printf "$1" >"$RUNTIME/expected"
    wait_until 3 clipboard_is_expected || fail "$2: clipboard holds '$(od -c "$RUNTIME/clipboard")'"
}

copy "first"
copy $'two\r\nlines'
copy "trzeci ż"

click_strip 2
confirm_dialog "Save As"
printf 'first\r\n#*#\r\ntwo\r\nlines\r\n#*#\r\ntrzeci \xc5\xbc\r\n#*#\r\n' >"$RUNTIME/expected-file"
wait_until 5 same_bytes "$PROGRAM_DIR/Save/Lista.txt" "$RUNTIME/expected-file" ||
    fail "Save/Lista.txt holds '$(od -c "$PROGRAM_DIR/Save/Lista.txt" 2>&1)'"

copy "fourth"
click_strip 0
click_strip 1
confirm_dialog "Open"
sleep 0.3

# The first row is the first loaded entry, which gained CR LF; the next is the second.
xdotool mousemove --window "$WID" 100 56 click 1
expect_clipboard 'first\r\n' "click on the first loaded row"
xdotool key Down
expect_clipboard 'two\r\nlines\r\n' "the second loaded row"
xdotool key End
expect_clipboard 'trzeci \xc5\xbc\r\n' "the last row: fourth was removed by the load"
kill -0 "$PROGRAM_PID" || fail "the program ended"
