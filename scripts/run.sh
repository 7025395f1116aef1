#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it on the user's display.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"
install_packages "${BUILD_PACKAGES[@]}"
build_project "$ROOT/build-run" -DNORVANE_TESTS=OFF
exec "$ROOT/build-run/norvane" "$@"
