# The settings window's font and colour dialogs open on the desktop in front of it: a
# confirmed font dialog gives the list the face it shows, a colour dialog confirmed without
# a change gives the list the RGB value of its system colour, a cancelled one changes
# nothing. The close of the main window writes what they left into "Ustawienia.ini".
source "$E2E_LIB"
make_program_folder
make_runtime_folder
export LC_ALL=C

gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# Clicks a point of the settings window, waits for the dialog of that name, which must be the
# active window, and answers it with keys.
answer_dialog() {
    local name=$3 dialog
    xdotool mousemove --window "$SETTINGS" "$1" "$2" click 1
    dialog=$(find_window "$name")
    [ -n "$dialog" ] || fail "no dialog '$name'"
    wait_until 3 test "$(xdotool getactivewindow)" = "$dialog" ||
        fail "the dialog '$name' is not in front"
    import -window root "$ARTIFACTS/settings-dialog-${name//[^a-zA-Z]/}.png"
    shift 3
    xdotool key "$@"
    wait_until 3 gone "$name" || fail "the dialog '$name' stayed after $*"
}
# The value of a key in a section of the settings file.
setting() {
    awk -F= -v section="[$1]" -v key="$2" '
        { sub(/\r$/, "") }
        /^\[/ { current = $0 } current == section && $1 == key { print substr($0, length(key) + 2) }
    ' "$PROGRAM_DIR/Ustawienia.ini"
}

start_program
wait_for_active_main_window
xdotool mousemove --window "$WID" "$Form1_BitBtn2_CX" "$Form1_BitBtn2_CY" click 1
SETTINGS=$(find_window '^Form5$')
[ -n "$SETTINGS" ] || fail "no settings window"

# The list page lies at 120,34: its font button at 248,20, its background button at 184,102.
# Down in the face field takes the next face of the list.
answer_dialog $((120 + 248 + 32)) $((34 + 20 + 11)) '^Czcionka$' Down Return
answer_dialog $((120 + 184 + 32)) $((34 + 102 + 11)) '^Kolor$' Escape
answer_dialog $((120 + 184 + 32)) $((34 + 102 + 11)) '^Kolor$' Return
# The notepad page, by its button in the box at 8,34; its background button is where the
# list's is.
xdotool mousemove --window "$SETTINGS" "$Form5_no_CX" "$Form5_no_CY" click 1
answer_dialog $((120 + 184 + 32)) $((34 + 102 + 11)) '^Kolor$' Escape

# Alt+F4 on the main window ends the program, which writes the settings file.
xdotool windowactivate --sync "$WID" 2>/dev/null || true
xdotool key alt+F4
ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
wait_until 5 ended || fail "the main window did not close"
PROGRAM_PID=
KOLOR_TLA=$'Kolor t\xb3a'
cp "$PROGRAM_DIR/Ustawienia.ini" "$ARTIFACTS/settings_dialogs.ini" 2>/dev/null || true
FACE=$(setting Lista "Nazwa czcionki")
[ -n "$FACE" ] && [ "$FACE" != Verdana ] ||
    fail "the confirmed font dialog left the list font '$FACE'"
[ "$(setting Lista "Rozmiar czcionki")" = 10 ] || fail "the font dialog changed the size"
LIST_BACKGROUND=$(setting Lista "$KOLOR_TLA")
[ -n "$LIST_BACKGROUND" ] && [ "$LIST_BACKGROUND" -ge 0 ] ||
    fail "the list background is '$LIST_BACKGROUND', not an RGB value"
[ "$(setting Notatnik "$KOLOR_TLA")" = -16777192 ] ||
    fail "the cancelled dialog changed the notepad background"
