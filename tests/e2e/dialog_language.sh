# The program speaks Polish in Qt's own texts too: it loads Qt's Polish catalogue, and the
# settings window's font and colour dialogs show it (screenshots kept). The list's font
# dialog opens on the list's own font, Verdana bold, which the desktop lacks: its face and
# style fields show that name and Bold, and a confirm leaves the font as it was. The
# layouts' "MS Sans Serif" is drawn in its closest free face.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
FIELDS=$("$E2E_TOOLS/font_dialog_fields") || fail "the font dialog's fields were not found"
eval "$FIELDS"

start_program
wait_for_active_main_window
mapped() { awk '{print $6}' "/proc/$PROGRAM_PID/maps" | grep -q "$1"; }
wait_until 5 mapped '/qtbase_pl\.qm$' || fail "the program did not load Qt's Polish texts"
wait_until 5 mapped '/LiberationSans-Regular\.ttf$' ||
    fail "the window font is not drawn in Liberation Sans"

xdotool mousemove --window "$WID" "$Form1_BitBtn2_CX" "$Form1_BitBtn2_CY" click 1
SETTINGS=$(find_window '^Form5$')
[ -n "$SETTINGS" ] || fail "no settings window"
gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# Clicks a button of the settings window and waits for the dialog of that name in front.
open_dialog() {
    xdotool mousemove --window "$SETTINGS" "$1" "$2" click 1
    DIALOG=$(find_window "$3")
    [ -n "$DIALOG" ] || fail "no dialog '$3'"
    wait_until 3 test "$(xdotool getactivewindow)" = "$DIALOG" ||
        fail "the dialog '$3' is not in front"
    settle "$DIALOG"
}
# A double click on a field selects its first word, which goes to the mouse selection.
field_word() {
    xdotool mousemove --window "$DIALOG" "$1" "$2" click --repeat 2 --delay 80 1
    settle "$DIALOG"
    timeout 5 xclip -selection primary -o 2>/dev/null
}

open_dialog "$Form5_Cz_CX" "$Form5_Cz_CY" '^Czcionka$'
import -window root "$ARTIFACTS/dialog-language-font.png"
face=$(field_word "$FontDialog_Face_X" "$FontDialog_Face_Y")
[ "$face" = Verdana ] || fail "the face field shows '$face'"
style=$(field_word "$FontDialog_Style_X" "$FontDialog_Style_Y")
[ "$style" = Bold ] || fail "the style field shows '$style'"
xdotool key Return
wait_until 3 gone '^Czcionka$' || fail "the font dialog stayed after Return"

open_dialog "$Form5_SpeedButton1_CX" "$Form5_SpeedButton1_CY" '^Kolor$'
import -window root "$ARTIFACTS/dialog-language-colour.png"
xdotool key Escape
wait_until 3 gone '^Kolor$' || fail "the colour dialog stayed after Escape"

# The close writes the list font, which the confirmed dialog left as it was.
xdotool windowactivate --sync "$WID" 2>/dev/null || true
xdotool key alt+F4
ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
wait_until 5 ended || fail "the main window did not close"
PROGRAM_PID=
list_font=$(awk -F= '{ sub(/\r$/, "") } /^\[/ { s = $0 } s == "[Lista]" && $1 == "Nazwa czcionki" {
    print $2 }' "$PROGRAM_DIR/Ustawienia.ini")
[ "$list_font" = Verdana ] || fail "the confirmed dialog made the list font '$list_font'"
echo "dialog_language: Polish catalogue loaded; the font dialog showed $face $style and kept it"
