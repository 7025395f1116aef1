#!/usr/bin/env bash
# Owners of every kind give their text to the X11 backend: each of the text targets offered
# alone, a TEXT answered as UTF8_STRING, STRING or COMPOUND_TEXT, an owner that answers after a
# second and one whose pieces come 400 ms apart; after each, a plain copy by xclip is read as
# well. The GUI thread keeps running on schedule throughout.
source "$E2E_LIB"

make_work_folder /tmp/norvane-clipboard-owners.XXXXXX

"$E2E_TOOLS/clip_probe" watch "$WORK/report" "$WORK/stop" &
PROBE_PID=$!
kill_at_exit "$PROBE_PID"

hex_of() { od -An -tx1 "$1" | tr -d ' \n'; }
# The probe's ticks have read the file's bytes as the clipboard's text.
text_read() { grep -q "^text [0-9]* $(hex_of "$1")\$" "$WORK/report"; }

OWNER_PID=
owner_owns() { grep -q '^owned$' "$WORK/owner.out"; }
# The scripted owner takes the clipboard with a file's bytes, as the options tell.
own_with() {
    : >"$WORK/owner.out"
    "$E2E_TOOLS/scripted_owner" "$@" >"$WORK/owner.out" &
    OWNER_PID=$!
    kill_at_exit "$OWNER_PID"
    wait_until 5 owner_owns || fail "the scripted owner did not take the clipboard ($*)"
}

printf 'Zażółć gęślą jaźń\r\nŻÓŁTA ŹREBIĘ' >"$WORK/polish"
# COMPOUND_TEXT holds line feeds but no carriage returns.
printf 'Zażółć gęślą jaźń\nŻÓŁTA ŹREBIĘ' >"$WORK/polish_lf"
printf 'caf\xe9 \xe0 la cr\xe8me' >"$WORK/latin1"
printf 'café à la crème' >"$WORK/latin1.want"
printf 'caf\xe9 \xff\xfe \x80\xbf \xc3 end' >"$WORK/not_utf8"
yes 'Zażółć gęślą jaźń 0123456789' | head -c 20000 >"$WORK/twenty_kb" || true

# Each case: a name, the file the owner holds, the file ReadText must give, the owner's options.
cases=(
    "utf8_string polish polish --target UTF8_STRING"
    "utf8_plain polish polish --target text/plain;charset=utf-8"
    "string latin1 latin1.want --target STRING"
    "text_as_utf8 polish polish --target TEXT"
    "text_as_string latin1 latin1.want --target TEXT --type STRING"
    "text_as_compound polish_lf polish_lf --target TEXT --compound"
    "plain not_utf8 not_utf8 --target text/plain"
    "slow polish polish --delay 1000"
    "pieces twenty_kb twenty_kb --pieces 4096 --pause 400"
)
for entry in "${cases[@]}"; do
    read -r name held want options <<<"$entry"
    # The text is new for the probe: a prefix of the case's name.
    { printf '%s: ' "$name"; cat "$WORK/$held"; } >"$WORK/$name.held"
    { printf '%s: ' "$name"; cat "$WORK/$want"; } >"$WORK/$name.want"
    # shellcheck disable=SC2086
    own_with $options "$WORK/$name.held"
    wait_until 10 text_read "$WORK/$name.want" || fail "$name: the text was not read"
    # A plain copy afterwards reads as well.
    printf 'after %s' "$name" >"$WORK/$name.after"
    xclip -quiet -selection clipboard -i "$WORK/$name.after" >/dev/null 2>&1 &
    kill_at_exit $!
    wait_until 5 text_read "$WORK/$name.after" || fail "$name: the copy after it was not read"
    wait "$OWNER_PID" || fail "$name: the scripted owner failed"
done

touch "$WORK/stop"
wait "$PROBE_PID" || fail "the probe failed"
gap=$(awk '$1 == "max_gap_ms" { print $2 }' "$WORK/report")
# Generous for a loaded machine; a wait on an owner on the GUI thread would take a second.
[ "$gap" -le 250 ] || fail "the GUI thread stood still for $gap ms"
echo "clipboard_owners: ${#cases[@]} owners read, each followed by a plain copy; largest timer gap $gap ms"
