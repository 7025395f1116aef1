#!/usr/bin/env bash
# Installs what the tests need, builds, and runs the whole suite on a private X server, with
# every per-user folder inside a folder of the run's own.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"
install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
BUILD=${NORVANE_BUILD:-$ROOT/build}
build_project "$BUILD" -DNORVANE_TESTS=ON

ARTIFACTS=${NORVANE_ARTIFACTS:-$ROOT/artifacts}
mkdir -p "$ARTIFACTS"
export NORVANE_ARTIFACTS=$ARTIFACTS

# What the suite must leave as it found it: the caller's start-up entries (the user's and,
# as root, the system's) whole, and the top of their configuration and cache folders.
CALLER_HOME=${HOME:-}
caller_state() {
    local dir
    for dir in "$CALLER_HOME/.config/autostart" /etc/xdg/autostart; do
        echo "== $dir"
        [ -d "$dir" ] && (cd "$dir" && find . -type f -print0 | sort -z | xargs -0r md5sum)
    done
    for dir in "$CALLER_HOME/.config" "$CALLER_HOME/.cache"; do
        echo "== $dir"
        [ -d "$dir" ] && find "$dir" -mindepth 1 -maxdepth 1 -printf '%f %y\n' | sort
    done
    [ -f "$CALLER_HOME/.config/QtProject.conf" ] && md5sum "$CALLER_HOME/.config/QtProject.conf"
    return 0
}
caller_state >"$ARTIFACTS/caller-before.txt"

# The run's own folder holds every per-user place of everything started from here.
RUN_DIR=$(mktemp -d "${TMPDIR:-/tmp}/norvane-suite.XXXXXX")
export HOME=$RUN_DIR/home XDG_CONFIG_HOME=$RUN_DIR/config XDG_CONFIG_DIRS=$RUN_DIR/xdg
export XDG_CACHE_HOME=$RUN_DIR/cache XDG_DATA_HOME=$RUN_DIR/data XDG_RUNTIME_DIR=$RUN_DIR/runtime
export TMPDIR=$RUN_DIR/tmp
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" \
    "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Unprivileged test users reach the temporary folders the suite hands them.
chmod 755 "$RUN_DIR"
chmod 1777 "$TMPDIR"

pids=()
cleanup() {
    [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$RUN_DIR"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number itself, so parallel runs never share one.
display_file=$RUN_DIR/display
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$display_file" \
    >"$ARTIFACTS/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -s "$display_file" ] && break; sleep 0.05; done
display=$(head -1 "$display_file")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
# The end-to-end scripts run only on this display, never on one they were not given.
export NORVANE_E2E_DISPLAY=$DISPLAY
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

TOOLS=$BUILD/tests/e2e
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
tray_ready() { "$TOOLS/selection_owner" _NET_SYSTEM_TRAY_S0 >/dev/null 2>&1; }
wait_for() {
    for _ in $(seq 250); do "$1" && return 0; sleep 0.02; done
    echo "$2 did not start" >&2
    exit 1
}
openbox --sm-disable >"$ARTIFACTS/openbox.log" 2>&1 &
pids+=($!)
wait_for wm_ready openbox
trayer --edge top --align right --widthtype pixel --width 120 --height 24 \
    >"$ARTIFACTS/trayer.log" 2>&1 &
pids+=($!)
wait_for tray_ready trayer

export QT_FONT_DPI=96
status=0
(cd "$BUILD" && ctest --output-on-failure --parallel "$(nproc)" "$@") || status=$?

caller_state >"$ARTIFACTS/caller-after.txt"
if ! diff -u "$ARTIFACTS/caller-before.txt" "$ARTIFACTS/caller-after.txt"; then
    echo "FAIL: the suite changed the caller's own folders (diff above)" >&2
    status=1
fi
exit "$status"
