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

# Where each control lies in the window, from the layout table.
declare -A AREA
for name in Lb Memo1 BitBtn4 BitBtn5 BitBtn6 BitBtn7 lek BitBtn1 BitBtn2 nm nie zw; do
    eval 'AREA[$name]=${Form1_'$name'_W}x${Form1_'$name'_H}+${Form1_'$name'_X}+${Form1_'$name'_Y}'
done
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
xdotool mousemove --window "$WID" "$Form1_Memo1_CX" "$Form1_Memo1_CY" click 1
xdotool key Tab
settle
shoot
[ "$(notepad)" = "$before" ] || {
    cp "$SHOT" "$ARTIFACTS/tab-order-notepad.png"
    fail "Tab changed the notepad (see tab-order-notepad.png)"
}
# Focus on the list: Up selects the row above, and a selection puts its row on the clipboard.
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
