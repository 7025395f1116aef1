# "Ustawienia.ini" beside the program: a close by the caption bar's close button writes the
# nineteen keys; values stored in another form are applied and written back in the
# program's own; a refused write shows the error box and the window stays.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
SETTINGS=$PROGRAM_DIR/Ustawienia.ini
KOLOR_TLA=$'Kolor t\xb3a'
export LC_ALL=C

shown() { [ -n "$(xdotool search --onlyvisible --name '^Norvane 2\.3$' 2>/dev/null | head -n 1)" ]; }
start() {
    start_program
    wait_for_active_main_window
}
# The close button is the caption bar's last one: 18 x 16 pixels, 2 pixels from the bar's
# right end, the bar lying inside the 4-pixel frame.
click_close() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    xdotool mousemove --window "$WID" "$Form1_Close_CX" "$Form1_Close_CY" click 1
}
ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
close_and_wait() {
    click_close
    wait_until 5 ended || fail "the close button did not end the program"
    local rc=0
    wait "$PROGRAM_PID" || rc=$?
    PROGRAM_PID=
    [ "$rc" = 0 ] || fail "the close ended the program with $rc"
}
# One key's value, as the file holds it.
key() {
    tr -d '\r' <"$SETTINGS" | awk -v section="[$1]" -v key="$2=" '
        $0 == section { inside = 1; next }
        /^\[/ { inside = 0 }
        inside && index($0, key) == 1 { print substr($0, length(key) + 1); exit }'
}

start
[ ! -e "$SETTINGS" ] || fail "the first showing made a settings file"
close_and_wait
printf '%s\r\n' '[Lista]' 'Nazwa czcionki=Verdana' 'Rozmiar czcionki=10' 'Kolor czcionki=0' \
    "$KOLOR_TLA=-16777192" 'Font=1' 'Skrypt=238' '[Notatnik]' 'Nazwa czcionki=Verdana' \
    'Rozmiar czcionki=11' 'Kolor czcionki=8388608' "$KOLOR_TLA=-16777192" 'Font=1' \
    'Skrypt=238' '[Inne]' '1=0' '2=0' '3=1' '4=436' '5=700' '6=4' '7=' >"$RUNTIME/expected"
cmp "$SETTINGS" "$RUNTIME/expected" || {
    cp "$SETTINGS" "$ARTIFACTS/settings_file-first.ini"
    fail "the first close wrote another file (see settings_file-first.ini)"
}

# The start argument with a trailing blank is not "/autorun": the window stays to be closed.
printf '%s\r\n' '[Lista]' "$KOLOR_TLA=0xFF000018" '[Inne]' '2=5' '7=/autorun ' >"$SETTINGS"
start
close_and_wait
[ "$(key Lista "$KOLOR_TLA")" = -16777192 ] || fail "the colour came back as '$(key Lista "$KOLOR_TLA")'"
[ "$(key Inne 2)" = 1 ] || fail "nie came back as '$(key Inne 2)'"
[ "$(key Inne 7)" = "" ] || fail "the start argument was not emptied"
[ "$(key Notatnik Rozmiar\ czcionki)" = 11 ] || fail "the other keys were not written"

# A folder where the file must be: the write is refused whoever runs the test.
rm -f "$SETTINGS"
mkdir "$SETTINGS"
start
box_window() { xdotool search --onlyvisible --name '^norvane$' 2>/dev/null | head -n 1; }
box_shown() { [ -n "$(box_window)" ]; }
click_close
wait_until 5 box_shown || fail "no error box for the refused write"
import -window "$(box_window)" "$ARTIFACTS/settings-error-box.png"
xdotool windowactivate --sync "$(box_window)" key --clearmodifiers Return
box_gone() { [ -z "$(box_window)" ]; }
wait_until 5 box_gone || fail "the error box stayed"
settle
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended after a refused write"
shown || fail "the main window went after a refused write"
rmdir "$SETTINGS"
close_and_wait
[ "$(key Inne 6)" = 4 ] || fail "the close after the error wrote no sound file"
