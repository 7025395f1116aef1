# Shared helpers of the end-to-end scripts; DISPLAY comes from the test harness.
set -euo pipefail
# Only the display that scripts/test.sh made: never the user's own, which a plain ctest run
# would otherwise drive. 77 is the skip code the tests are registered with.
if [ -z "${NORVANE_E2E_DISPLAY:-}" ] || [ "${NORVANE_E2E_DISPLAY}" != "${DISPLAY:-}" ]; then
    echo "SKIP: end-to-end tests run only on the private display of scripts/test.sh"
    exit 77
fi
ARTIFACTS=${NORVANE_ARTIFACTS:-${TMPDIR:-/tmp}}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# One exit trap for every script, so a script adds its own steps here instead of setting a
# trap that would replace it. At exit it ends the program and the last xclip owner, runs the
# steps, ends the processes given, waits for them all, and removes the paths given.
CLEANUP_STEPS=()
CLEANUP_PIDS=()
CLEANUP_PATHS=()
at_exit() { CLEANUP_STEPS+=("$1"); }
kill_at_exit() { CLEANUP_PIDS+=("$1"); }
remove_at_exit() { CLEANUP_PATHS+=("$1"); }
cleanup() {
    local step pid pids=()
    for pid in "${PROGRAM_PID:-}" "${XCLIP_PID:-}"; do [ -z "$pid" ] || pids+=("$pid"); done
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for step in "${CLEANUP_STEPS[@]}"; do eval "$step" || true; done
    for pid in "${CLEANUP_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}" "${CLEANUP_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "${CLEANUP_PATHS[@]}"
}
trap cleanup EXIT

# Every per-user place of this script and of what it starts lies in a folder of its own.
SCRIPT_HOME=$(mktemp -d "${TMPDIR:-/tmp}/norvane-e2e-home.XXXXXX")
remove_at_exit "$SCRIPT_HOME"
export HOME=$SCRIPT_HOME/home XDG_CONFIG_HOME=$SCRIPT_HOME/config
export XDG_CONFIG_DIRS=$SCRIPT_HOME/xdg XDG_CACHE_HOME=$SCRIPT_HOME/cache
export XDG_DATA_HOME=$SCRIPT_HOME/data XDG_RUNTIME_DIR=$SCRIPT_HOME/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" \
    "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Where the windows' controls lie (Form1_zw_CX, Form1_Row0_CY, ...), from the layouts
# themselves: see tools/layout_table.cpp.
LAYOUT_TABLE=$("$E2E_TOOLS/layout_table") || fail "the layout table could not be made"
eval "$LAYOUT_TABLE"

# A temporary program folder holding a copy of the binary, which start_program runs; its log
# is named after the script.
make_program_folder() {
    PROGRAM_DIR=$(mktemp -d "${TMPDIR:-/tmp}/norvane-e2e.XXXXXX")
    remove_at_exit "$PROGRAM_DIR"
    cp "$NORVANE_BIN" "$PROGRAM_DIR/norvane"
    PROGRAM=$PROGRAM_DIR/norvane
    PROGRAM_LOG=$ARTIFACTS/$(basename "$0" .sh).log
    : >"$PROGRAM_LOG"
}

# RUNTIME: a private folder for XDG_RUNTIME_DIR, where the program keeps its lock.
make_runtime_folder() {
    RUNTIME=$(mktemp -d "${TMPDIR:-/tmp}/norvane-runtime.XXXXXX")
    chmod 700 "$RUNTIME"
    remove_at_exit "$RUNTIME"
}

# WORK: a scratch folder in the run's temporary folder, named from the given mktemp template.
make_work_folder() {
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/$(basename "$1")")
    remove_at_exit "$WORK"
}

# Starts $PROGRAM with the arguments in the background, its runtime folder RUNTIME; sets
# PROGRAM_PID. Variables assigned before the call reach the program's environment.
start_program() {
    XDG_RUNTIME_DIR=$RUNTIME "$PROGRAM" "$@" >>"$PROGRAM_LOG" 2>&1 &
    PROGRAM_PID=$!
}

# The first visible window whose name matches, or nothing after five seconds.
find_window() {
    local id=
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        [ -n "$id" ] && break
        sleep 0.05
    done
    echo "$id"
}

# Waits for the shown main window; sets WID and the window's X, Y, WIDTH and HEIGHT.
wait_for_main_window() {
    WID=$(find_window '^Norvane 2\.3$')
    [ -n "$WID" ] || fail "${1:-no main window}"
    eval "$(xdotool getwindowgeometry --shell "$WID")"
}

# The same, then makes it the active window.
wait_for_active_main_window() {
    wait_for_main_window "$@"
    xdotool windowactivate --sync "$WID" 2>/dev/null || true
}

# Waits until the program owning the window (the main window unless told) has handled every
# input event sent before: it answers a _NET_WM_PING only after them.
settle() {
    "$E2E_TOOLS/ping_window" "${1:-$WID}" >/dev/null || fail "the window did not answer a ping"
}

# Clicks "Zapisz" in the main window.
click_zapisz() { xdotool mousemove --window "$WID" "$Form1_BitBtn6_CX" "$Form1_BitBtn6_CY" click 1; }

# Clicks a strip button of the main window: 0 "Kasuj listę", 1 "Wczytaj" or 2 "Zapisz".
click_strip() {
    local x=Form1_BitBtn$((4 + $1))_CX y=Form1_BitBtn$((4 + $1))_CY
    xdotool mousemove --window "$WID" "${!x}" "${!y}" click 1
}

# Waits for the file dialog of that title and confirms its proposed name with Enter.
confirm_dialog() {
    local dialog
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -1) ||
        fail "no '$1' dialog"
    xdotool windowactivate --sync "$dialog" key Return
}

# "Wczytaj" of the file the dialog proposes, Save/Lista.txt, confirmed with Enter.
wczytaj() {
    click_strip 1
    confirm_dialog "Otwórz"
    dialog_gone() { ! xdotool search --onlyvisible --name '^Otwórz$' >/dev/null 2>&1; }
    wait_until 5 dialog_gone || fail "the Otwórz dialog stayed"
    settle
}

# Clicks the reader button ("Lektor start", then "Lektor stop") in the main window.
click_reader() { xdotool mousemove --window "$WID" "$Form1_lek_CX" "$Form1_lek_CY" click 1; }

# Whether two files hold the same bytes.
same_bytes() { cmp -s "$1" "$2"; }

# Whether the window manager keeps the main window above the others.
above() { xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }

# True while a menu of the program is open: a shown override-redirect window of its own, taller
# than a tooltip.
menu_shown() {
    local w info
    for w in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null); do
        info=$(xwininfo -id "$w" 2>/dev/null) || continue
        grep -q 'Override Redirect State: yes' <<<"$info" &&
            [ "$(sed -n 's/^ *Height: //p' <<<"$info")" -gt 40 ] && return 0
    done
    return 1
}

# Reads the clipboard, never waiting for ever on an owner that does not answer.
clipboard_out() {
    timeout 5 xclip -selection clipboard -o "$@"
}

# Puts a text on the clipboard with xclip as the owner, waits until the program has read it
# (xclip counts the requests it has served), then for the tick that takes what was read, or
# for the number of ticks given where the program's loop runs less often (during a print
# job). The former owner is not killed: it leaves when the new one takes the clipboard, so no
# tick sees it empty in between.
copy_text() {
    put_text "$1"
    served() { grep -q 'request number 2' "$RUNTIME/xclip.out"; }
    wait_until 5 served || fail "the program did not read the copied text '$1'"
    wait_ticks "${2:-1}"
}

# The same without waiting for a reading: for a program that is not capturing.
put_text() {
    printf '%s' "$1" >"$RUNTIME/copied"
    : >"$RUNTIME/xclip.out"
    xclip -verbose -quiet -selection clipboard -i "$RUNTIME/copied" >"$RUNTIME/xclip.out" 2>&1 &
    XCLIP_PID=$!
    owned() { grep -q 'request number 1' "$RUNTIME/xclip.out"; }
    wait_until 5 owned || fail "xclip did not take the clipboard"
}

# Lets the given number of capture ticks (500 ms apart) pass, with a margin: for the checks
# that a tick did nothing.
wait_ticks() {
    local tenths=$(($1 * 5 + 2))
    sleep "$((tenths / 10)).$((tenths % 10))"
}

# Waits two seconds for the clipboard's text to settle on the first argument; fails naming
# the second and what the clipboard holds.
expect_clipboard() {
    local got=
    for _ in $(seq 40); do
        got=$(clipboard_out 2>/dev/null) || true
        [ "$got" = "$1" ] && return 0
        sleep 0.05
    done
    fail "$2: clipboard holds '$got', not '$1'"
}

# Runs a command every 20 ms until it succeeds; fails after the given number of seconds.
wait_until() {
    local seconds=$1
    shift
    local end=$(($(date +%s%N) + seconds * 1000000000))
    until "$@"; do
        [ "$(date +%s%N)" -lt "$end" ] || return 1
        sleep 0.02
    done
}

# A display of the script's own with openbox, for a test that changes what every client of a
# display shares (its notification-area host, its keyboard layout) and so must leave the
# harness's display alone: exports DISPLAY, so every client started after uses it. It ends at
# exit.
start_own_display() {
    local number_file
    number_file=$(mktemp "${TMPDIR:-/tmp}/norvane-display.XXXXXX")
    remove_at_exit "$number_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$number_file" \
        >/dev/null 2>&1 &
    kill_at_exit $!
    has_number() { [ -s "$number_file" ]; }
    wait_until 5 has_number || fail "no display of the script's own"
    export DISPLAY=":$(head -1 "$number_file")"
    display_up() { xdpyinfo >/dev/null 2>&1; }
    wait_until 5 display_up || fail "the script's own display does not answer"
    openbox --sm-disable >/dev/null 2>&1 &
    kill_at_exit $!
    wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_until 5 wm_up || fail "openbox did not start on the script's own display"
}

# Whether the display has a notification-area host.
tray_host_up() { "$E2E_TOOLS/selection_owner" _NET_SYSTEM_TRAY_S0 >/dev/null 2>&1; }

# Starts a notification-area host, trayer as the harness starts it; sets TRAY_PID.
start_tray_host() {
    trayer --edge top --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
    TRAY_PID=$!
    kill_at_exit "$TRAY_PID"
    wait_until 5 tray_host_up || fail "trayer did not start"
}

# The program's icon in the notification area: its small mapped window other than the main
# window, as trayer embeds it. Arguments: the program's process id and its main window.
tray_icon_of() {
    local w WIDTH HEIGHT
    for w in $(xdotool search --pid "$1" 2>/dev/null); do
        [ "$w" = "$2" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || continue
        if [ "$WIDTH" -le 32 ] && [ "$HEIGHT" -le 32 ] &&
            xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# A CUPS scheduler of this script's own: its configuration, spool, state and logs in a folder
# of its own and its socket there (CUPS_SERVER, exported for every client started after), so
# the machine's scheduler and /etc/cups stay untouched. Queues print into files (FileDevice).
# Sets CUPS_DIR; the scheduler ends at exit.
start_private_cups() {
    CUPS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/norvane-cups.XXXXXX")
    remove_at_exit "$CUPS_DIR"
    # The scheduler's filters run as lp: they reach the folder and write the output there.
    chmod 755 "$CUPS_DIR"
    mkdir -p "$CUPS_DIR"/{spool,cache,state,log,tmp,out}
    chmod 1777 "$CUPS_DIR/tmp" "$CUPS_DIR/out"
    cat >"$CUPS_DIR/cupsd.conf" <<CONF
Listen $CUPS_DIR/sock
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$CUPS_DIR/cups-files.conf" <<CONF
ServerRoot $CUPS_DIR
RequestRoot $CUPS_DIR/spool
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
TempDir $CUPS_DIR/tmp
ErrorLog $CUPS_DIR/log/error_log
AccessLog $CUPS_DIR/log/access_log
PageLog $CUPS_DIR/log/page_log
FileDevice Yes
SystemGroup root
CONF
    cupsd -f -c "$CUPS_DIR/cupsd.conf" -s "$CUPS_DIR/cups-files.conf" \
        >"$CUPS_DIR/log/cupsd.out" 2>&1 &
    kill_at_exit $!
    at_exit 'cp "$CUPS_DIR/log/error_log" "$ARTIFACTS/$(basename "$0" .sh)-cups.log" 2>/dev/null'
    export CUPS_SERVER=$CUPS_DIR/sock
    scheduler_up() { lpstat -r 2>/dev/null | grep -q 'is running'; }
    wait_until 10 scheduler_up || fail "the private CUPS scheduler did not start"
}

# Adds a queue to the private scheduler that renders like the PDF printer (its PPD, or the
# one given as the second argument; the cairo renderer, so the text reads back) and writes
# each job's PostScript to $CUPS_DIR/out/NAME.
add_file_queue() {
    lpadmin -p "$1" -E -v "file://$CUPS_DIR/out/$1" \
        -P "${2:-/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd}" \
        -o pdftops-renderer-default=pdftocairo 2>/dev/null || fail "the queue $1 could not be made"
}

# Waits until the queue has no job left and has written its output; converts that to PDF.
# Arguments: the queue and the PDF file to write.
wait_for_printed() {
    queue_done() { [ -s "$CUPS_DIR/out/$1" ] && [ -z "$(lpstat -o "$1" 2>/dev/null)" ]; }
    wait_until 20 queue_done "$1" || fail "nothing came out of the queue $1"
    ps2pdf "$CUPS_DIR/out/$1" "$2" || fail "the queue's output is not PostScript"
}
