#!/usr/bin/env bash
# A text written through the X11 backend is what other programs (xclip -o) read, byte for byte,
# under UTF8_STRING and TEXT alike, and as Latin-1 under STRING; a text read from another program
# and written back comes out unchanged.
source "$E2E_LIB"

make_work_folder /tmp/norvane-clipboard-write.XXXXXX

probe_owns() { grep -q '^owned$' "$WORK/probe.out"; }
probe_running() { kill -0 "$PROBE_PID" 2>/dev/null; }

# The probe puts the text (or copies the clipboard's) and serves it until another program
# takes the clipboard; xclip reads what it serves meanwhile. The probe then reads the new
# owner's text: once it no longer owns the clipboard, it follows other owners again.
serve_and_read_back() {
    local name=$1
    shift
    : >"$WORK/probe.out"
    "$E2E_TOOLS/clip_probe" "$@" "$WORK/$name.after" >"$WORK/probe.out" &
    PROBE_PID=$!
    kill_at_exit "$PROBE_PID"
    wait_until 5 probe_owns || fail "$name: the probe did not take the clipboard"
    clipboard_out >"$WORK/$name.got" || fail "$name: xclip -o could not read the clipboard"
    clipboard_out -t TEXT >"$WORK/$name.text" || fail "$name: xclip could not read TEXT"
    clipboard_out -t STRING >"$WORK/$name.string" || fail "$name: xclip could not read STRING"
    # Taking the clipboard over ends the probe, which checks that it read its own text back.
    printf 'next' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    local next=$!
    kill_at_exit "$next"
    wait "$PROBE_PID" || fail "$name: the probe failed ($?)"
    [ "$(cat "$WORK/$name.after")" = next ] || fail "$name: the next owner's text was not read"
    # Reading it left that owner well.
    [ "$(clipboard_out)" = next ] || fail "$name: the next owner no longer serves its text"
    kill "$next" 2>/dev/null || true
    wait "$next" 2>/dev/null || true
}

printf 'Hello, clipboard 123' >"$WORK/ascii"
printf 'first line\r\nsecond line\r\n\r\nfourth line' >"$WORK/crlf_lines"
printf 'Zażółć gęślą jaźń\r\nŻÓŁTA ŹREBIĘ' >"$WORK/polish"
printf 'caf\xe9 \xff\xfe \x80\xbf \xc3 end' >"$WORK/not_utf8"
yes 'Zażółć gęślą jaźń 0123456789 abcdefghijklmnopqrstuvwxyz' | head -c 5000000 >"$WORK/five_mb" || true

printf 'café à la crème' >"$WORK/latin1"
printf 'caf\xe9 \xe0 la cr\xe8me' >"$WORK/latin1.latin1"

for name in ascii crlf_lines polish not_utf8 latin1 five_mb; do
    serve_and_read_back "$name" write "$WORK/$name"
    cmp -s "$WORK/$name" "$WORK/$name.got" ||
        fail "$name: xclip read $(stat -c %s "$WORK/$name.got") bytes of the $(stat -c %s "$WORK/$name") written"
    # TEXT carries the same bytes, whatever they are.
    cmp -s "$WORK/$name" "$WORK/$name.text" || fail "$name: TEXT gave other bytes"
done
# STRING is Latin-1.
cmp -s "$WORK/latin1.latin1" "$WORK/latin1.string" || fail "latin1: STRING is not the Latin-1 bytes"

# The text goes out up to its first NUL, as the clipboard's text always ends there.
printf 'three\0and more' >"$WORK/nul_inside"
serve_and_read_back nul_inside write "$WORK/nul_inside"
[ "$(cat "$WORK/nul_inside.got")" = three ] || fail "nul_inside: xclip read more than the text"

# Another program's bytes that are not UTF-8, read and written back: unchanged.
xclip -quiet -selection clipboard -t UTF8_STRING -i "$WORK/not_utf8" >/dev/null 2>&1 &
kill_at_exit $!
xclip_offers() { [ "$(clipboard_out -t TARGETS 2>/dev/null)" = "$(printf 'TARGETS\nUTF8_STRING')" ]; }
wait_until 5 xclip_offers || fail "xclip did not take the clipboard"
serve_and_read_back round_trip copy
cmp -s "$WORK/not_utf8" "$WORK/round_trip.got" || fail "round_trip: the bytes changed on the way"
echo "clipboard_write: every text written came back byte for byte"
