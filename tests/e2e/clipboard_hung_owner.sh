#!/usr/bin/env bash
# An owner that takes the clipboard and never answers: the GUI thread keeps running on schedule,
# ReadText gives the empty text once the reader gives up, and the next owner's text reads again.
source "$E2E_LIB"

make_work_folder /tmp/norvane-clipboard-hung.XXXXXX

# Generous limits: Qt's own read would stop the GUI thread for 5 s per request here.
MAX_TIMER_GAP_MS=250
MAX_READ_US=20000
MAX_SETTLE_MS=1500

"$E2E_TOOLS/hung_owner" >"$WORK/owner.out" &
kill_at_exit $!
wait_until 5 grep -q '^owned$' "$WORK/owner.out" || fail "the hung owner did not take the clipboard"
# The owner really never answers.
if timeout 1 xclip -selection clipboard -o >/dev/null 2>&1; then fail "the hung owner answered"; fi

"$E2E_TOOLS/clip_probe" watch "$WORK/report" "$WORK/stop" &
PROBE_PID=$!
kill_at_exit "$PROBE_PID"
wait_until 5 grep -q '^settled ' "$WORK/report" || fail "the reader never gave up on the hung owner"
settled_ms=$(awk '$1 == "settled" { print $2; exit }' "$WORK/report")
[ "$settled_ms" -le "$MAX_SETTLE_MS" ] || fail "the reader gave up only after $settled_ms ms"
[ "$(awk '$1 == "text" { print NF }' "$WORK/report" | sort -u)" = 2 ] ||
    fail "a text was read from the hung owner: $(cat "$WORK/report")"

# Another program takes over: its text is read at a later tick.
printf 'after the hung owner' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
kill_at_exit $!
want=$(printf 'after the hung owner' | od -An -tx1 | tr -d ' \n')
wait_until 5 grep -q "^text [0-9]* $want\$" "$WORK/report" || fail "the next owner's text was not read"

touch "$WORK/stop"
wait "$PROBE_PID" || fail "the probe failed"
ticks=$(awk '$1 == "ticks" { print $2 }' "$WORK/report")
gap=$(awk '$1 == "max_gap_ms" { print $2 }' "$WORK/report")
read_us=$(awk '$1 == "max_read_us" { print $2 }' "$WORK/report")
[ "$ticks" -ge 5 ] || fail "only $ticks ticks ran"
[ "$gap" -le "$MAX_TIMER_GAP_MS" ] || fail "the GUI thread stood still for $gap ms"
[ "$read_us" -le "$MAX_READ_US" ] || fail "a ReadText took $read_us us"
echo "clipboard_hung_owner: gave up after $settled_ms ms; largest timer gap $gap ms; slowest ReadText $read_us us over $ticks ticks"
