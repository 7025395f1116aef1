# Shared helpers of the end-to-end scripts; DISPLAY comes from the test harness.
set -euo pipefail
: "${DISPLAY:?the end-to-end tests need the display that scripts/test.sh starts}"
ARTIFACTS=${NORVANE_ARTIFACTS:-/tmp}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A temporary program folder holding a copy of the binary; removed at exit.
make_program_folder() {
    PROGRAM_DIR=$(mktemp -d /tmp/norvane-e2e.XXXXXX)
    cp "$NORVANE_BIN" "$PROGRAM_DIR/norvane"
    trap 'rm -rf "$PROGRAM_DIR"' EXIT
}

# Reads the clipboard, never waiting for ever on an owner that does not answer.
clipboard_out() {
    timeout 5 xclip -selection clipboard -o "$@"
}

# Puts stdin on the clipboard with xclip as the owner, in the background.
clipboard_in() {
    xclip -quiet -selection clipboard -i "$@" >/dev/null 2>&1 &
    XCLIP_PID=$!
    sleep 0.2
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
