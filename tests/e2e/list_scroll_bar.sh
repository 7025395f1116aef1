# The list's scroll bar shows once the rows overflow the list, as the first row scrolls out
# of view, and goes with "Kasuj listę".
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window

# Window coordinates: a 4-pixel frame and the 22-pixel caption bar, then the 25-pixel strip;
# the list below it is 160 pixels high, its rows inside a 2-pixel edge. The bar would cover
# column 690; column 600 only ever shows the rows' background.
SHOT=$RUNTIME/list.png
crop() { convert "$SHOT" -crop "$1" +repage -depth 8 rgb:- | md5sum; }
bar_shown() { [ "$(crop 1x150+690+56)" != "$(crop 1x150+600+56)" ]; }
first_row() { crop 120x8+6+53; }
shoot() { import -window "$WID" "$SHOT"; }

# The focus goes to the notepad, so no focus rectangle crosses the columns.
xdotool mousemove --window "$WID" 300 320 click 1
rows=0
top=
shoot
while ! bar_shown; do
    [ "$rows" -lt 12 ] || fail "no scroll bar with $rows rows"
    list=$(crop 688x156+6+53)
    rows=$((rows + 1))
    copy_text "row $rows" 0
    # The tick appends the row, selects it and scrolls it into view.
    appended() { shoot; [ "$(crop 688x156+6+53)" != "$list" ]; }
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

xdotool mousemove --window "$WID" $((4 + 1 + 42)) 38 click 1
gone() { shoot; ! bar_shown; }
wait_until 3 gone || fail "the bar stayed after Kasuj listę"
echo "list_scroll_bar: the bar came with $rows rows and went with Kasuj listę"
