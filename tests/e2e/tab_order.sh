# Tab in the notepad moves the focus round to the list and types nothing; Tab then walks the
# main window's tab order as its layout gives it: the list, the strip's buttons and check
# boxes in their own order, the notepad, and the list again.
source "$E2E_LIB"
make_program_folder
make_runtime_folder

start_program
wait_for_active_main_window
copy_text a
copy_text b
expect_clipboard b "after the copies"

# Window coordinates of the controls: the client area starts inside the 4-pixel frame below
# the 22-pixel caption bar; the strip's controls start one pixel in.
declare -A AREA=(
    [Lb]=692x160+4+51 [Memo1]=692x200+4+216
    [BitBtn4]=85x25+5+26 [BitBtn5]=85x25+93+26 [BitBtn6]=85x25+181+26 [BitBtn7]=85x25+269+26
    [lek]=85x25+357+26 [BitBtn1]=85x25+445+26 [BitBtn2]=85x25+533+26
    [nm]=17x17+629+30 [nie]=17x17+653+30 [zw]=17x17+677+30
)
RING=(Lb BitBtn4 BitBtn5 BitBtn6 BitBtn7 lek nie BitBtn1 nm BitBtn2 zw Memo1)
SHOT=$RUNTIME/shot.png
shoot() { import -window "$WID" "$SHOT"; }
# The look of every control, one "name hash" line each.
looks() {
    local name
    for name in "${!AREA[@]}"; do
        echo "$name $(convert "$SHOT" -crop "${AREA[$name]}" +repage -depth 8 rgb:- | md5sum)"
    done | sort
}
# The controls whose look differs between two lists of looks; the notepad's caret blinks, so
# the notepad is left out.
changed() { diff <(echo "$1") <(echo "$2") | sed -n 's/^> \([A-Za-z0-9]*\) .*/\1/p' | grep -v Memo1 | sort | tr '\n' ' '; }
notepad() { convert "$SHOT" -crop "${AREA[Memo1]}" +repage -depth 8 rgb:- | md5sum; }

shoot
before=$(notepad)
xdotool mousemove --window "$WID" 600 320 click 1
xdotool key Tab
# Focus on the list: Up selects the row above, and a selection puts its row on the clipboard.
sleep 0.3
shoot
[ "$(notepad)" = "$before" ] || {
    cp "$SHOT" "$ARTIFACTS/tab-order-notepad.png"
    fail "Tab changed the notepad (see tab-order-notepad.png)"
}
xdotool key Up
expect_clipboard a "Up after Tab from the notepad"

# The list has the focus. Each Tab takes it from one control to the next: those two change
# their look, and nothing else does.
shoot
last=$(looks)
for i in $(seq 1 ${#RING[@]}); do
    from=${RING[$((i - 1))]}
    to=${RING[$((i % ${#RING[@]}))]}
    expected=$(printf '%s\n' "$from" "$to" | grep -v Memo1 | sort | tr '\n' ' ')
    xdotool key Tab
    got=
    settled() { shoot; now=$(looks); got=$(changed "$last" "$now"); [ "$got" = "$expected" ]; }
    wait_until 3 settled || {
        cp "$SHOT" "$ARTIFACTS/tab-order-step-$i.png"
        fail "Tab $i from $from: the look of '$got' changed, not that of '$expected'"
    }
    last=$now
done
xdotool key Down
expect_clipboard b "Down after the whole round"
echo "tab_order: Tab leaves the notepad's text alone and walks the layout's tab order"
