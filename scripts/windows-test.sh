#!/usr/bin/env bash
# Builds the Windows programs (scripts/build-windows.sh) and runs them under wine64 in one Wine
# session: the test programs through ctest, then a merge of three backups by
# quorvel-merge.exe, compared table by table with the same merge by the Linux quorvel-merge
# (build/dev, built here when missing).
#
# Then the desktop app, when Qt for Windows is in its cache (scripts/build-windows-qt.sh):
# Quorvel.exe, the portable ZIP and the installer (scripts/build-windows-app.sh), the app's test
# programs through ctest under Wine, the real window on a virtual display driven with the keyboard
# (tests/windows/window_trial.sh), and the installer installed, started and uninstalled silently
# (tests/windows/installer_test.sh). Without the cache that part is skipped, and says so.
#
#   scripts/windows-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
started=$SECONDS

scripts/build-windows.sh
built=$SECONDS

# Wine without a display, its prefix in the build folder; made once, and reused by later runs.
export WINEDEBUG=-all WINEPREFIX=$root/build/windows-cross/wineprefix WINEDLLOVERRIDES="mscoree,mshtml="
# Arguments reach the Windows program as UTF-8 only when Wine's locale says so.
export LC_ALL=C.UTF-8
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
# One server for every program run here. Its helper processes are started before ctest, with
# no link to its output: ctest would otherwise wait for them to close it.
"$wineserver" -p 2>/dev/null || true  # already running is fine
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" wineboot --init >/dev/null 2>&1 </dev/null
session_ready=$SECONDS

ctest --preset windows-cross
tests_done=$SECONDS

# --- The same merge on Windows and on Linux ------------------------------------------------------
linux_merge=build/dev/src/cli/quorvel-merge
if [[ ! -x $linux_merge ]]; then
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j2 --target quorvel-merge
fi
windows_merge=build/windows-cross/src/cli/quorvel-merge.exe
work=build/windows-cross/merge-check
rm -rf "$work"
# Folder names beyond ASCII, and the Windows program given drive-letter paths (Z: is Wine's /).
inputs="$work/Sicherungen – ü 日本"
output="$work/Ergebnis é"
mkdir -p "$inputs" "$output"
python3 tests/windows/make_merge_backups.py "$inputs" >/dev/null
winpath() { echo "Z:$(realpath "$1" | tr / '\\')"; }
"$wine" "$windows_merge" --version
mkdir -p "$output/linux" "$output/windows"
for policy in newest keep-both; do
  args=(--conflicts "$policy")
  "$linux_merge" -q "${args[@]}" -o "$output/linux/merged-$policy.jwlibrary" \
    "$inputs/phone.jwlibrary" "$inputs/tablet.jwlibrary" "$inputs/laptop.jwlibrary"
  "$wine" "$windows_merge" "${args[@]}" --report-json "$(winpath "$output")\\report-$policy.json" \
    -o "$(winpath "$output/windows")\\merged-$policy.jwlibrary" \
    "$(winpath "$inputs/phone.jwlibrary")" "$(winpath "$inputs/tablet.jwlibrary")" \
    "$(winpath "$inputs/laptop.jwlibrary")" \
    >"$work/windows-$policy.out" 2>"$work/windows-$policy.err" </dev/null
  # The summary is UTF-8 and names the output as it was given.
  if ! grep -q "Ergebnis é" "$work/windows-$policy.out"; then
    echo "The Windows summary does not name the output:" >&2
    cat "$work/windows-$policy.out" >&2
    exit 1
  fi
  echo "Comparing the merges of the Windows and the Linux program (--conflicts $policy):"
  python3 tests/windows/compare_backups.py "$output/linux/merged-$policy.jwlibrary" \
    "$output/windows/merged-$policy.jwlibrary"
done
# Both programs left nothing but their outputs behind.
leftovers=$(find "$output" -mindepth 1 -not -type d -not -name 'merged-*.jwlibrary' \
  -not -name 'report-*.json')
if [[ -n $leftovers ]]; then
  echo "Left behind in $output: $leftovers" >&2
  exit 1
fi
# The Windows merges removed their work folders from Wine's temporary folder.
work_folders=$(find "$WINEPREFIX/drive_c/users" -maxdepth 4 -name 'quorvel_*' 2>/dev/null || true)
if [[ -n $work_folders ]]; then
  echo "Work folders left behind: $work_folders" >&2
  exit 1
fi

echo "Windows programs: build $((built - started)) s, Wine session $((session_ready - built)) s," \
  "tests $((tests_done - session_ready)) s, merge check $((SECONDS - tests_done)) s"

# --- The desktop app -----------------------------------------------------------------------------
app_started=$SECONDS
qt_cache=$(scripts/build-windows-qt.sh --where | sed -n 1p)
if [[ ! -f $qt_cache/.complete ]]; then
  echo "SKIPPED: the Windows desktop app (Quorvel.exe, its tests, the window under Wine and the"
  echo "installer). Qt for Windows is not built on this machine: build it once, as root, with"
  echo "  scripts/build-windows-qt.sh"
  echo "(two to three hours on two cores; it goes on where it stopped when run again) into"
  echo "  $qt_cache"
  # The installer is still tried, around stand-ins of the programs.
  tests/windows/installer_test.sh --standin
  echo "Windows step without the app: $((SECONDS - started)) s"
  exit 0
fi
scripts/build-windows-app.sh
app_built=$SECONDS
# The app's programs run under the Wine of the root that holds Qt for Windows: the Wine here
# deadlocks Qt 6.8's threads. Each part has a Wine prefix of its own. As for the core's tests,
# the server and Wine's own programs start before ctest, with no link to its output.
export QUORVEL_WINE_IN=$PWD/scripts/in-windows-root.sh
"$wineserver" -k 2>/dev/null || true
rm -rf build/windows-app/wineprefix
mkdir -p build/windows-app/wineprefix  # the server starts in it
WINEPREFIX=$PWD/build/windows-app/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
  "$QUORVEL_WINE_IN" bash -c 'wineserver -p && wineboot -i' >/dev/null 2>&1 </dev/null ||
  { echo "Wine did not start in build/windows-app/wineprefix" >&2; exit 1; }
"$QUORVEL_WINE_IN" ctest --preset windows-app
WINEPREFIX=$PWD/build/windows-app/wineprefix "$QUORVEL_WINE_IN" wineserver -k 2>/dev/null || true
app_tested=$SECONDS
WINEPREFIX=$PWD/build/windows-app/window-prefix tests/windows/window_trial.sh \
  build/windows-app/src/app/Quorvel.exe "$linux_merge" build/windows-app/window-trial
window_tried=$SECONDS
setup=$(ls build/windows-app/dist/Quorvel-*-setup.exe)
rm -rf build/windows-app/installer-prefix
tests/windows/installer_test.sh "$setup" --wineprefix build/windows-app/installer-prefix
echo "Windows app: build $((app_built - app_started)) s, tests $((app_tested - app_built)) s," \
  "window $((window_tried - app_tested)) s, installer $((SECONDS - window_tried)) s"
echo "Windows step in all: $((SECONDS - started)) s"
