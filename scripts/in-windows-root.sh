#!/usr/bin/env bash
# Runs one command inside the root that holds Qt for Windows (scripts/build-windows-qt.sh), with
# Wine's and the display's variables passed in, from the clone's folder; the process becomes the
# command's, so that waiting for it or signalling it reaches the command. The app's programs run
# under that root's Wine: Wine 8, on the host, deadlocks Qt 6.8's threads in its heap lock.
#
#   scripts/in-windows-root.sh /usr/lib/wine/wine64 program.exe ...
set -euo pipefail
clone=$(cd "$(dirname "$0")/.." && pwd)
source "$clone/scripts/lib/windows-qt.sh"
if [[ ! -f $quorvel_qt_cache/.complete ]]; then
  echo "Qt for Windows is not built on this machine ($quorvel_qt_cache)." >&2
  exit 3
fi
export QUORVEL_ROOT_ENV="WINEPREFIX WINEDEBUG WINEARCH WINEDLLOVERRIDES DISPLAY LC_ALL
  QSG_RHI_BACKEND WINEQT_QPA_PLATFORM WINEQT_FORCE_STDERR_LOGGING"
# Relative paths given to the command keep their meaning: it starts in the caller's folder when
# that is inside the clone, else in the clone.
here=$PWD
[[ $here == "$clone" || $here == "$clone"/* ]] || here=$clone
QUORVEL_CLONE=$clone quorvel_exec_in_root bash -c 'cd "$0" && exec "$@"' "$here" "$@"
