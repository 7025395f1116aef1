# "Drukuj" prints the notepad's displayed lines on the default CUPS queue without a dialog:
# a queue on a scheduler of the test's own turns the job into a file whose text is read back.
# Without any printer the click shows the error box and prints nothing.
source "$E2E_LIB"
make_program_folder
make_runtime_folder
QUEUE=NorvaneE2E
start_private_cups
add_file_queue "$QUEUE"

stop_program() {
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=
}
click_print() { xdotool mousemove --window "$WID" "$Form1_BitBtn1_CX" "$Form1_BitBtn1_CY" click 1; }

# The queue is the default through the environment, so the machine's own default stays.
LPDEST=$QUEUE start_program
wait_for_main_window
# A text with an empty line and a paragraph longer than the notepad is wide; a click on its
# row puts it into the notepad.
paragraph="alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi"
paragraph="$paragraph rho sigma tau upsilon phi chi psi omega"
copy_text $'Norvane print test\r\n\r\n'"$paragraph"$'\r\n'
xdotool mousemove --window "$WID" "$Form1_Row0_CX" "$Form1_Row0_CY" click 1
click_print

PDF=$RUNTIME/printed.pdf
wait_for_printed "$QUEUE" "$PDF"
cp "$PDF" "$ARTIFACTS/notepad-printed.pdf"
pdftotext -layout "$PDF" "$RUNTIME/text"
mapfile -t lines < <(sed -e 's/^ *//' -e 's/ *$//' -e 's/\f//g' "$RUNTIME/text")
[ "${lines[0]}" = "Norvane print test" ] || fail "first printed line: '${lines[0]}'"
[ "${lines[1]}" = "" ] || fail "the empty line printed as '${lines[1]}'"
# The paragraph comes on more than one line, broken where the notepad wraps it.
body=()
for line in "${lines[@]:2}"; do [ -n "$line" ] && body+=("$line"); done
[ ${#body[@]} -ge 2 ] || fail "the paragraph printed on ${#body[@]} line(s)"
[ "${body[*]}" = "$paragraph" ] || fail "the paragraph printed as '${body[*]}'"
pages=$(pdfinfo "$PDF" | awk '/^Pages:/ {print $2}')
[ "$pages" = 1 ] || fail "$pages pages printed"
stop_program

# No printer at all: the scheduler cannot be reached.
rm -f "$CUPS_DIR/out/$QUEUE"
CUPS_SERVER=$RUNTIME/no-scheduler.sock start_program
wait_for_main_window
click_print
box() { xdotool search --onlyvisible --name '^Norvane$' >/dev/null 2>&1; }
wait_until 5 box || fail "no error box after a click with no printer"
import -window root "$ARTIFACTS/no-printer-box.png"
[ ! -e "$CUPS_DIR/out/$QUEUE" ] || fail "a job was printed without a printer"
kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "notepad_printing: ${#body[@]} paragraph lines in a one-page PDF; the error box without a printer"
