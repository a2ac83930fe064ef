#!/usr/bin/env bash
# Installs what is missing, builds the development configuration (warnings as errors)
# and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
