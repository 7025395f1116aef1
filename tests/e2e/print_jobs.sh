# A print job as the printer gives it: the first glyph at the corner of the printable area
# and as many lines on a page as the line rule fits into its height. A queue that refuses the
# job gives the error box with the scheduler's reason instead of losing the print. While the
# spooler keeps a job waiting, the capture tick goes on and a second "Drukuj" gives
# "Impression en cours"; the job comes out whole once the spooler takes it.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
start_private_cups
QUEUE=NorvaneMargins
# An A4 sheet whose printable area starts 3 pt from the left and 2 pt from the top and is
# 838 pt high; Qt draws jobs for CUPS at 1200 dpi.
PPD=$CUPS_DIR/margins.ppd
sed -e 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "3 2 592 840"|' \
    /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd >"$PPD"
add_file_queue "$QUEUE" "$PPD"
LEFT=3 TOP=2 PRINTABLE_HEIGHT=838 DPI=1200
# The program reaches the scheduler through a gate that can keep a job waiting.
GATE=$CUPS_DIR/gate.sock
HOLD=$CUPS_DIR/hold
"$E2E_TOOLS/scheduler_gate" "$GATE" "$CUPS_SERVER" "$HOLD" >"$RUNTIME/gate" &
kill_at_exit $!
gate_says() { grep -q "^$1\$" "$RUNTIME/gate"; }
wait_until 5 gate_says ready || fail "the gate did not start"

click_print() { xdotool mousemove --window "$WID" "$Form1_BitBtn1_CX" "$Form1_BitBtn1_CY" click 1; }
box() { xdotool search --onlyvisible --name '^Norvane$' 2>/dev/null | head -1; }
box_shown() { [ -n "$(box)" ]; }
box_gone() { [ -z "$(box)" ]; }
# Captures the shown error box, moved clear of the main window, active and with the pointer
# away, and closes it. Arguments: the image file, and what the box is for.
take_box() {
    wait_until 10 box_shown || fail "no error box $2"
    local shown
    shown=$(box)
    xdotool windowmove --sync "$shown" 720 600 mousemove 0 0 2>/dev/null || true
    xdotool windowactivate --sync "$shown" 2>/dev/null || true
    # Drawn once two captures in a row show the same picture of more than two colours.
    painted() {
        import -window "$shown" "$1.new.png"
        local same=1
        [ "$(identify -format %k "$1.new.png")" -gt 2 ] && [ -f "$1" ] &&
            compare -metric AE "$1.new.png" "$1" null: 2>/dev/null && same=0
        mv "$1.new.png" "$1"
        return $same
    }
    rm -f "$1"
    wait_until 5 painted "$1" || fail "the error box $2 was not drawn"
    xdotool windowactivate --sync "$shown" key --clearmodifiers Return 2>/dev/null || true
    wait_until 5 box_gone || fail "the error box $2 stayed"
}
# Checks the program's error box against the backend's own box with the text given, shown
# by the probe: the same pixels mean the same text. Arguments: the text, a name.
expect_box() {
    take_box "$ARTIFACTS/print-jobs-$2.png" "for $2"
    "$E2E_TOOLS/clip_probe" box norvane "$1" "$RUNTIME/probe-report" &
    local probe=$!
    kill_at_exit "$probe"
    take_box "$ARTIFACTS/print-jobs-$2-expected.png" "of the probe"
    wait "$probe" || fail "the probe failed"
    compare -metric AE "$ARTIFACTS/print-jobs-$2.png" "$ARTIFACTS/print-jobs-$2-expected.png" null: \
        2>"$RUNTIME/box-difference" || fail "the box $2 does not show '$1'"
}
# A row appended by the tick is selected: the list draws it in the highlight colour.
row_colour() {
    import -window "$WID" -crop "1x1+$Form1_Row0_X+$((Form1_Row0_Y + $1 * Form1_Row0_H + 2))" \
        -depth 8 txt:- | sed -n 's/.*\(#[0-9A-F]\{6\}\).*/\1/p'
}
row_selected() { [ "$(row_colour "$1")" = "$HIGHLIGHT" ]; }
# One line for each printed word of the PDF: its page, left, top and text.
words() {
    pdftotext -bbox "$1" - | awk -F'"' '/<page /{p++} /<word /{
        w = $0; sub(/.*">/, "", w); sub(/<.*/, "", w); print p, $2, $4, w }'
}

LC_ALL=C.UTF-8 LPDEST=$QUEUE CUPS_SERVER=$GATE start_program
wait_for_active_main_window
# The window stays on top: in the corner it leaves room for the error boxes.
xdotool windowmove --sync "$WID" 0 0
# 150 short lines, more than two pages: a click on their row puts them into the notepad.
printf -v text 'Line %03d\r\n' $(seq 150)
copy_text "$text"
xdotool mousemove --window "$WID" "$Form1_Row0_CX" "$Form1_Row0_CY" click 1
settle

click_print
PDF=$RUNTIME/printed.pdf
wait_for_printed "$QUEUE" "$PDF"
cp "$PDF" "$ARTIFACTS/print-jobs-printed.pdf"
words "$PDF" >"$RUNTIME/words"
read -r page x y word <"$RUNTIME/words"
[ "$page $word" = "1 Line" ] || fail "the first word is '$word' on page $page"
# The first glyph's cell starts at the printable area's left edge; the top of its letters
# lies less than 3 pt below the area's top edge (Qt's own margins put them 10 pt further).
awk -v x="$x" -v l="$LEFT" 'BEGIN { exit !(x > l - 0.1 && x < l + 0.1) }' ||
    fail "the first word starts at x = $x pt, not at $LEFT"
awk -v y="$y" -v t="$TOP" 'BEGIN { exit !(y > t && y < t + 3) }' ||
    fail "the first word's top is at y = $y pt, not just below $TOP"
# The line pitch in printer pixels; a new page starts once the next line would come within
# two lines of the bottom.
expected=$(awk -v h="$PRINTABLE_HEIGHT" -v dpi="$DPI" '
    $1 == 1 && $4 == "Line" { top[++n] = $3 }
    END {
        pitch = int((top[2] - top[1]) * dpi / 72 + 0.5); area = h * dpi / 72
        for (k = 1; k * pitch <= area - 2 * pitch; k++) {}
        print k
    }' "$RUNTIME/words")
first_page=$(awk '$1 == 1 && $4 == "Line"' "$RUNTIME/words" | wc -l)
[ "$first_page" = "$expected" ] || fail "$first_page lines on the first page, not $expected"
printed_lines=$(awk '$4 == "Line"' "$RUNTIME/words" | wc -l)
[ "$printed_lines" = 150 ] || fail "$printed_lines lines printed, not 150"
pages=$(pdfinfo "$PDF" | awk '/^Pages:/ {print $2}')

# A queue that refuses jobs: the box gives the scheduler's reason, and nothing comes out.
cupsreject "$QUEUE"
rm -f "$CUPS_DIR/out/$QUEUE"
click_print
expect_box "Destination \"$QUEUE\" is not accepting jobs." refused
[ ! -e "$CUPS_DIR/out/$QUEUE" ] || fail "the refused job was printed"
cupsaccept "$QUEUE"

# The spooler keeps the next job waiting: two texts copied meanwhile become rows, and a
# second "Drukuj" fails while the first job waits.
touch "$HOLD"
click_print
wait_until 20 gate_says held || fail "the job never reached the spooler"
# The first row, clicked before the first job, is the selected one.
HIGHLIGHT=$(row_colour 0)
copy_text "copied during the job 1" 0
wait_until 10 row_selected 1 || fail "no row was appended while the job waited"
copy_text "copied during the job 2" 0
wait_until 10 row_selected 2 || fail "no second row was appended while the job waited"
# The rows answer the user meanwhile: a click on the first, then the keys.
xdotool windowactivate --sync "$WID" 2>/dev/null || true
xdotool mousemove --window "$WID" "$Form1_Row0_CX" "$Form1_Row0_CY" click 1
first_row_copied() { clipboard_out 2>/dev/null | head -1 | grep -q '^Line 001'; }
wait_until 3 first_row_copied || fail "the click on the first row while the job waits"
xdotool key End
expect_clipboard "copied during the job 2" "the last row while the job waits"
xdotool key Up
expect_clipboard "copied during the job 1" "the row above it while the job waits"
click_print
expect_box "Impression en cours." during-job
[ ! -e "$CUPS_DIR/out/$QUEUE" ] || fail "the waiting job came out before the spooler took it"
rm -f "$HOLD"
wait_for_printed "$QUEUE" "$RUNTIME/waited.pdf"
cp "$RUNTIME/waited.pdf" "$ARTIFACTS/print-jobs-waited.pdf"
waited=$(words "$RUNTIME/waited.pdf" | awk '$4 == "Line"' | wc -l)
[ "$waited" = 150 ] || fail "the job that waited printed $waited lines, not 150"
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "print_jobs: first word at ($x, $y) pt, $first_page lines on the first of $pages pages;" \
    "the refusal in the box; rows and 'Impression en cours' while the spooler waited"
