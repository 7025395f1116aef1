# A focused list that scrolls as copied texts come in, and as the arrow keys and the wheel move
# through it, shows after each step what it shows once the window has drawn it whole again. A
# copy into a long list draws nothing of its scroll bar on the screen.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window

SHOT=$RUNTIME/list.png
shoot() { import -window "$WID" "$SHOT"; }
list_pixels() {
    convert "$SHOT" -crop "${Form1_Lb_W}x${Form1_Lb_H}+${Form1_Lb_X}+${Form1_Lb_Y}" +repage \
        -depth 8 rgb:- | md5sum
}
SHOWN=
changed() { shoot; [ "$(list_pixels)" != "$SHOWN" ]; }
# STEP ACTION...: runs the action and waits until the list has drawn it.
step() {
    local name=$1
    shift
    shoot
    SHOWN=$(list_pixels)
    "$@"
    wait_until 5 changed || fail "$name: the list did not change"
    settle
    shoot
    SHOWN=$(list_pixels)
}
# A change of the window's width makes the list draw itself whole, and so does the change back.
sized() { [ "$(xdotool getwindowgeometry --shell "$WID" | grep WIDTH=)" = "WIDTH=$1" ]; }
same_as_drawn_anew() {
    local name=$1
    cp "$SHOT" "$RUNTIME/shown.png"
    xdotool windowsize "$WID" $((WIDTH + 40)) "$HEIGHT"
    wait_until 5 sized $((WIDTH + 40)) || fail "$name: the window did not widen"
    settle
    xdotool windowsize "$WID" "$WIDTH" "$HEIGHT"
    wait_until 5 sized "$WIDTH" || fail "$name: the window did not narrow back"
    settle
    matches() { shoot; [ "$(list_pixels)" = "$SHOWN" ]; }
    if ! wait_until 3 matches; then
        cp "$RUNTIME/shown.png" "$ARTIFACTS/list-scroll-paint-shown.png"
        cp "$SHOT" "$ARTIFACTS/list-scroll-paint-drawn-anew.png"
        fail "$name: the list showed other pixels than once drawn whole"
    fi
}

copies=0
capture() {
    copies=$((copies + 1))
    copy_text "copied text number $copies"
}
# The first rows fill the list; the bar shows with the first row that scrolls it.
BAR_COLUMN=$((Form1_Lb_X + Form1_Lb_W - 8))
bar_shown() {
    [ "$(convert "$SHOT" -crop "1x$((Form1_Lb_H - 10))+$BAR_COLUMN+$((Form1_Lb_Y + 5))" \
        +repage -depth 8 rgb:- | md5sum)" != "$(convert "$SHOT" -crop \
        "1x$((Form1_Lb_H - 10))+$((Form1_Lb_X + 600))+$((Form1_Lb_Y + 5))" +repage -depth 8 \
        rgb:- | md5sum)" ]
}
shoot
until bar_shown; do
    [ "$copies" -lt 15 ] || fail "no scroll bar after $copies rows"
    step "copy $((copies + 1))" capture
done
for _ in 1 2 3; do
    step "copy $((copies + 1)) on the scrolled list" capture
    same_as_drawn_anew "copy $copies on the scrolled list"
done

# Up through the view and past its top: the last steps scroll the list back a row each.
for i in $(seq 9); do
    step "up $i" xdotool key Up
done
same_as_drawn_anew "up past the view's top"
for i in $(seq 9); do
    step "down $i" xdotool key Down
done
same_as_drawn_anew "down to the last row"

wheel() { xdotool mousemove --window "$WID" "$Form1_Row0_CX" "$Form1_Row0_CY" click "$1"; }
step "a wheel notch up" wheel 4
same_as_drawn_anew "a wheel notch up"
step "a wheel notch down" wheel 5
same_as_drawn_anew "a wheel notch down"
step "a copy after the wheel" capture
same_as_drawn_anew "a copy after the wheel"
# A long list keeps its slider at its shortest and at the bottom as copies come in: a copy draws
# the rows that changed on the screen, and nothing of the bar. The drawing is watched with the
# X server's damage reports, and a jump to the first row shows that they cover the bar.
mkdir -p "$PROGRAM_DIR/Save"
for i in $(seq 150); do printf 'loaded row %s\r\n#*#\r\n' "$i"; done >"$PROGRAM_DIR/Save/Lista.txt"
wczytaj
# A click gives the list the focus; the tick after it takes no row.
xdotool mousemove --window "$WID" "$Form1_Row0_CX" "$Form1_Row0_CY" click 1
settle
wait_ticks 1
step "a copy into the long list" capture
DAMAGE=$RUNTIME/damage
"$E2E_TOOLS/damage_watch" "$WID" >>"$DAMAGE" &
kill_at_exit $!
wait_until 5 grep -q watching "$DAMAGE" || fail "the damage watch did not start"
# X: whether a rectangle drawn since the file was emptied crosses column X of the list.
drawn_across() {
    awk -v x="$1" -v top="$Form1_Lb_Y" -v bottom="$((Form1_Lb_Y + Form1_Lb_H))" \
        'NF == 4 && $1 <= x && x < $1 + $3 && $2 < bottom && $2 + $4 > top { found = 1 }
         END { exit !found }' "$DAMAGE"
}
ROW_COLUMN=$((Form1_Lb_X + 20))
for _ in 1 2 3; do
    : >"$DAMAGE"
    step "copy $((copies + 1)) into the long list" capture
    wait_until 3 drawn_across "$ROW_COLUMN" || fail "copy $copies into the long list: no row drawn"
    ! drawn_across "$BAR_COLUMN" || fail "copy $copies into the long list drew the scroll bar"
    same_as_drawn_anew "copy $copies into the long list"
done
: >"$DAMAGE"
step "home on the long list" xdotool key Home
wait_until 3 drawn_across "$BAR_COLUMN" || fail "the jump to the first row did not draw the bar"
same_as_drawn_anew "home on the long list"

kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "list_scroll_paint: $copies copies, the arrow keys, the wheel and a long list drew what a whole repaint draws"
