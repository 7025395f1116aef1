#!/usr/bin/env bash
# Installs what the tests need, builds, and runs the whole suite on a private X server.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"
install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
BUILD=${NORVANE_BUILD:-$ROOT/build}
build_project "$BUILD" -DNORVANE_TESTS=ON

ARTIFACTS=${NORVANE_ARTIFACTS:-$ROOT/artifacts}
mkdir -p "$ARTIFACTS"
export NORVANE_ARTIFACTS=$ARTIFACTS

# A display of our own: Xvfb picks a free number itself, so parallel runs never share one.
pids=()
cleanup() { [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null || true; }
trap cleanup EXIT
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$display_file" \
    >"$ARTIFACTS/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -s "$display_file" ] && break; sleep 0.05; done
display=$(head -1 "$display_file")
rm -f "$display_file"
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox --sm-disable >"$ARTIFACTS/openbox.log" 2>&1 &
pids+=($!)
trayer --edge top --align right --widthtype pixel --width 120 --height 24 \
    >"$ARTIFACTS/trayer.log" 2>&1 &
pids+=($!)
sleep 0.3

export QT_FONT_DPI=96
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)" "$@"
