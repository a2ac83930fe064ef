#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the desktop app.
# Without a display (no DISPLAY and no WAYLAND_DISPLAY) the app runs on a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quorvel
app=build/release/src/app/quorvel
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  exec xvfb-run -a "$app"
fi
exec "$app"
