#!/usr/bin/env bash
# Builds the Windows programs on this Debian machine with MinGW-w64: quorvel-merge.exe and the
# test programs (quorvel_core_tests.exe, quorvel_cli_tests.exe, quorvel_settings_tests.exe),
# each one statically linked .exe, in build/windows-cross. Installs the Debian packages it
# needs, builds the libraries from Debian's sources once (scripts/build-windows-deps.sh), then
# configures and builds the windows-cross preset. The desktop app is not part of it (see
# packaging/windows/README.md).
#
#   scripts/build-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows

started=$SECONDS
scripts/build-windows-deps.sh
deps_done=$SECONDS
cmake --preset windows-cross >/dev/null
cmake --build --preset windows-cross -j2
echo "Windows build: libraries $((deps_done - started)) s, programs $((SECONDS - deps_done)) s"
