#!/usr/bin/env bash
# A bitmap assigned to the clipboard object goes out as image/png that other programs (xclip)
# paste with the same pixels; another program's image/png is read back as the same bitmap.
source "$E2E_LIB"

make_work_folder /tmp/norvane-clipboard-graphics.XXXXXX

probe() { "$E2E_TOOLS/graphic_probe" "$@"; }
probe_owns() { grep -q '^owned$' "$WORK/probe.out"; }
offers() { clipboard_out -t TARGETS 2>/dev/null | grep -qx "$1"; }

# The probe writes the bitmap (and a text when given) and serves until xclip takes over.
serve() {
    : >"$WORK/probe.out"
    probe write "$@" >"$WORK/probe.out" &
    PROBE_PID=$!
    kill_at_exit "$PROBE_PID"
    wait_until 5 probe_owns || fail "the probe did not take the clipboard with $1"
}
take_over() {
    printf 'next' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
    kill_at_exit $!
    wait "$PROBE_PID" || fail "the probe failed ($?)"
}

probe make 40 30 "$WORK/small.png" || fail "no small pattern"
# Large enough to come in INCR pieces both ways.
probe make 1200 900 "$WORK/large.png" || fail "no large pattern"

for name in small large; do
    serve "$WORK/$name.png"
    offers image/png || fail "$name: image/png is not offered"
    timeout 5 xclip -selection clipboard -t image/png -o >"$WORK/$name.pasted.png" ||
        fail "$name: xclip could not paste the image"
    probe same "$WORK/$name.png" "$WORK/$name.pasted.png" || fail "$name: xclip pasted other pixels"
    take_over

    xclip -quiet -selection clipboard -t image/png -i "$WORK/$name.png" >/dev/null 2>&1 &
    kill_at_exit $!
    wait_until 5 offers image/png || fail "$name: xclip did not take the clipboard"
    probe read "$WORK/$name.read.png" || fail "$name: the probe could not read xclip's image ($?)"
    probe same "$WORK/$name.png" "$WORK/$name.read.png" || fail "$name: the bitmap read has other pixels"
done

# A bitmap and a text written in one open period both reach another copy of the program.
serve "$WORK/small.png" "picture caption"
probe read "$WORK/both.png" "$WORK/both.txt" || fail "both: the second probe could not read ($?)"
probe same "$WORK/small.png" "$WORK/both.png" || fail "both: the bitmap read has other pixels"
[ "$(cat "$WORK/both.txt")" = "picture caption" ] || fail "both: the text did not come along"
take_over

# A clipboard holding only text gives the picture no format it supports.
wait_until 5 offers UTF8_STRING || fail "xclip's text is not on the clipboard"
if probe read "$WORK/none.png" 2>"$WORK/none.err"; then fail "a text-only clipboard gave a picture"; fi
grep -q 'Format de Presse-papiers incorrect' "$WORK/none.err" || fail "no format error: $(cat "$WORK/none.err")"
# An owner that gives its text but never its image: the text is kept once the reader gives up
# on the image, and the clipboard holds no bitmap.
"$E2E_TOOLS/image_hung_owner" 'text beside a hung image' >"$WORK/owner.out" &
kill_at_exit $!
wait_until 5 grep -q '^owned$' "$WORK/owner.out" || fail "the image owner did not take the clipboard"
start=$(date +%s%N)
"$E2E_TOOLS/clip_probe" read "$WORK/kept.txt" || fail "the text beside the hung image was not read"
settled_ms=$((($(date +%s%N) - start) / 1000000))
[ "$(cat "$WORK/kept.txt")" = 'text beside a hung image' ] || fail "the text was lost: $(cat "$WORK/kept.txt")"
[ "$settled_ms" -le 2000 ] || fail "the reader gave up on the image only after $settled_ms ms"
if probe read "$WORK/hung.png" 2>"$WORK/hung.err"; then fail "a hung image gave a picture"; fi
grep -q 'Format de Presse-papiers incorrect' "$WORK/hung.err" || fail "no format error: $(cat "$WORK/hung.err")"
echo "clipboard_graphics: bitmaps went out as image/png and came back with the same pixels"
