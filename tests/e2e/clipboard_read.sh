#!/usr/bin/env bash
# ReadText over the X11 backend reads exactly the bytes that another program (xclip) put.
source "$E2E_LIB"

make_work_folder /tmp/norvane-clipboard-read.XXXXXX
OWNER_PID=
stop_owner() {
    [ -n "$OWNER_PID" ] || return 0
    kill "$OWNER_PID" 2>/dev/null || true
    wait "$OWNER_PID" 2>/dev/null || true
    OWNER_PID=
    # With no clipboard manager the clipboard empties when its owner exits.
    wait_until 5 clipboard_is_empty || fail "the clipboard did not empty after its owner exited"
}
at_exit stop_owner

clipboard_is_empty() { ! clipboard_out -t TARGETS >/dev/null 2>&1; }
# xclip offers its one target beside TARGETS.
xclip_offers() { [ "$(clipboard_out -t TARGETS 2>/dev/null)" = "$(printf 'TARGETS\n%s' "$1")" ]; }

# xclip owns the clipboard with a file's bytes, offered under one target.
own_with_xclip() {
    xclip -quiet -selection clipboard -t "$2" -i "$1" >/dev/null 2>&1 &
    OWNER_PID=$!
    wait_until 5 xclip_offers "$2" || fail "xclip did not take the clipboard"
}

# Each case: a name, the target xclip offers, the bytes it holds; the file NAME.want is what
# ReadText must give when it differs from the bytes put.
printf 'Hello, clipboard 123' >"$WORK/ascii"
printf 'first line\r\nsecond line\r\n\r\nfourth line' >"$WORK/crlf_lines"
printf 'Zażółć gęślą jaźń\r\nŻÓŁTA ŹREBIĘ' >"$WORK/polish"
printf 'caf\xe9 \xff\xfe \x80\xbf \xc3 end' >"$WORK/not_utf8"
printf 'three\0and more' >"$WORK/nul_inside"
printf 'three' >"$WORK/nul_inside.want"
printf 'caf\xe9 \xe0 la cr\xe8me' >"$WORK/latin1_string"
printf 'café à la crème' >"$WORK/latin1_string.want"
for byte in $(seq 1 255); do printf "\\x$(printf %02x "$byte")"; done >"$WORK/every_byte"
# Large texts come in INCR pieces; their last character may be cut mid-sequence.
yes 'Zażółć gęślą jaźń 0123456789 abcdefghijklmnopqrstuvwxyz' | head -c 5000000 >"$WORK/five_mb" || true
yes 'Zażółć gęślą jaźń 0123456789 abcdefghijklmnopqrstuvwxyz' | head -c 52428800 >"$WORK/fifty_mb" || true

cases=(
    "ascii UTF8_STRING"
    "crlf_lines UTF8_STRING"
    "polish UTF8_STRING"
    "not_utf8 UTF8_STRING"
    "nul_inside UTF8_STRING"
    "latin1_string STRING"
    "every_byte UTF8_STRING"
    "five_mb UTF8_STRING"
    "fifty_mb UTF8_STRING"
)
for entry in "${cases[@]}"; do
    read -r name target <<<"$entry"
    want="$WORK/$name"
    [ -e "$want.want" ] && want="$want.want"
    own_with_xclip "$WORK/$name" "$target"
    "$E2E_TOOLS/clip_probe" read "$WORK/$name.got" || fail "$name: the probe failed"
    cmp -s "$want" "$WORK/$name.got" ||
        fail "$name: read $(stat -c %s "$WORK/$name.got") bytes where $(stat -c %s "$want") were wanted"
    stop_owner
done

# Nobody owns the clipboard: the text is empty.
"$E2E_TOOLS/clip_probe" read "$WORK/empty.got" || fail "empty: the probe failed"
[ -e "$WORK/empty.got" ] && [ ! -s "$WORK/empty.got" ] || fail "empty: an empty clipboard read as text"
echo "clipboard_read: ${#cases[@]} texts and the empty clipboard read exactly"
