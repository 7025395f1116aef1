#!/usr/bin/env bash
# The toolkit's file dialogs on the real desktop, titled in Polish: Enter confirms the
# proposed name and the default extension joins it, a typed name is taken, an existing file
# is taken without a question, Escape cancels, and timers go on while the dialog is open.
source "$E2E_LIB"
make_work_folder "/tmp/norvane dialog ż.XXXXXX"
mkdir "$WORK/Save"

# run_dialog KIND PROPOSED KEY...: shows the dialog, sends it the keys (type:TEXT types
# TEXT), and leaves the tool's output in $WORK/out.
run_dialog() {
    local kind=$1 proposed=$2 title=Otwórz
    shift 2
    [ "$kind" = save ] && title="Zachowaj jako"
    "$E2E_TOOLS/file_dialog_tool" "$kind" "$proposed" >"$WORK/out" 2>"$WORK/err" &
    local pid=$! wid
    wid=$(timeout 10 xdotool search --sync --all --onlyvisible --pid "$pid" --name "^$title\$" |
        head -1) || { kill "$pid"; fail "no $kind dialog came up"; }
    xdotool windowactivate --sync "$wid"
    for key in "$@"; do
        case $key in
        type:*) xdotool type --delay 20 "${key#type:}" ;;
        *) xdotool key "$key" ;;
        esac
    done
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "the $kind dialog did not close"; }
    wait "$pid" || fail "file_dialog_tool failed: $(cat "$WORK/err")"
}

# expect NAME-LINE: the tool's first line, and at least one tick while the dialog was open.
expect() {
    [ "$(head -1 "$WORK/out")" = "$1" ] || fail "expected '$1', got '$(head -1 "$WORK/out")'"
    local ticks
    ticks=$(sed -n 's/^ticks //p' "$WORK/out")
    [ "${ticks:-0}" -gt 0 ] || fail "no tick while the dialog was open"
}

run_dialog save "$WORK/Save/Lista" Return
expect "confirmed $WORK/Save/Lista.txt"

run_dialog open "$WORK/Save/Lista" Return
expect "confirmed $WORK/Save/Lista.txt"

run_dialog save "$WORK/Save/Lista" ctrl+a "type:moja lista" Return
expect "confirmed $WORK/Save/moja lista.txt"

touch "$WORK/Save/Lista.txt"
run_dialog save "$WORK/Save/Lista.txt" Return
expect "confirmed $WORK/Save/Lista.txt"

run_dialog open "$WORK/Save/Lista.txt" Escape
expect "cancelled $WORK/Save/Lista.txt"
echo "file dialogs: ok"
