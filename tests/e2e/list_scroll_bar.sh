# The list's scroll bar shows once the rows overflow the list, as the first row scrolls out
# of view, and goes with "Kasuj listę".
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window

# The rows lie inside the list's 2-pixel edge; the bar would cover the column 8 pixels in
# from the right edge, while the column 600 pixels in only ever shows the rows' background.
ROWS=$((Form1_Lb_W - 4))x$((Form1_Lb_H - 4))+$((Form1_Lb_X + 2))+$((Form1_Lb_Y + 2))
BAR_COLUMN=$((Form1_Lb_X + Form1_Lb_W - 8))
ROW_COLUMN=$((Form1_Lb_X + 600))
SHOT=$RUNTIME/list.png
crop() { convert "$SHOT" -crop "$1" +repage -depth 8 rgb:- | md5sum; }
column() { crop "1x$((Form1_Lb_H - 10))+$1+$((Form1_Lb_Y + 5))"; }
bar_shown() { [ "$(column "$BAR_COLUMN")" != "$(column "$ROW_COLUMN")" ]; }
first_row() { crop "120x8+$((Form1_Lb_X + 2))+$((Form1_Lb_Y + 2))"; }
shoot() { import -window "$WID" "$SHOT"; }

# The focus goes to the notepad, so no focus rectangle crosses the columns.
xdotool mousemove --window "$WID" "$Form1_Memo1_CX" "$Form1_Memo1_CY" click 1
rows=0
top=
shoot
while ! bar_shown; do
    [ "$rows" -lt 12 ] || fail "no scroll bar with $rows rows"
    list=$(crop "$ROWS")
    rows=$((rows + 1))
    copy_text "row $rows"
    # The tick appends the row, selects it and scrolls it into view.
    appended() { shoot; [ "$(crop "$ROWS")" != "$list" ]; }
    wait_until 3 appended || fail "row $rows did not come"
    # From the third row on, the first visible row is an unselected one: the same until the
    # list scrolls.
    if [ "$rows" -ge 3 ]; then
        if bar_shown; then
            [ "$(first_row)" != "$top" ] || fail "the bar came with $rows rows, before a row left the view"
        else
            [ "$(first_row)" = "$top" ] || fail "a row left the view with $rows rows but no bar came"
        fi
    fi
    top=$(first_row)
done
[ "$rows" -ge 3 ] || fail "the bar came with only $rows rows"
cp "$SHOT" "$ARTIFACTS/list-scroll-bar-shown.png"

xdotool mousemove --window "$WID" "$Form1_BitBtn4_CX" "$Form1_BitBtn4_CY" click 1
gone() { shoot; ! bar_shown; }
wait_until 3 gone || fail "the bar stayed after Kasuj listę"
echo "list_scroll_bar: the bar came with $rows rows and went with Kasuj listę"
