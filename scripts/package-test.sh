#!/usr/bin/env bash
# Builds the Debian package (a release build of the programs alone, in build/package), installs
# it with apt, and tries what it installed: quorvel-merge --version, a merge of two backups made
# here, the manual page and the desktop entry, and the app started without a display. Safe to
# run again on a machine where the package is already installed: it is replaced by the new one.
#
#   scripts/package-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

scripts/install-deps.sh
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_TESTS=OFF \
  -DQUORVEL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/quorvel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/quorvel_*.deb)
if ((${#debs[@]} != 1)); then
  echo "Expected one package in $build, found: ${debs[*]}" >&2
  exit 1
fi
deb=$(realpath "${debs[0]}")
echo "Built $deb"

# --reinstall replaces a package of the same version that an earlier run installed.
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --reinstall "$deb" >/dev/null

fail() {
  echo "Package test: $*" >&2
  exit 1
}

version=$(dpkg-query -W -f='${Version}' quorvel)
bin=/usr/bin
[[ $("$bin/quorvel-merge" --version) == "quorvel-merge $version" ]] ||
  fail "quorvel-merge --version does not print the package's version $version"

for file in /usr/share/man/man1/quorvel-merge.1.gz /usr/share/applications/quorvel.desktop \
    /usr/share/icons/hicolor/scalable/apps/quorvel.svg /usr/share/doc/quorvel/copyright \
    /usr/share/doc/quorvel/THIRD-PARTY-NOTICES.txt; do
  [[ -s $file ]] || fail "$file is missing"
done
for size in 16 22 24 32 48 64 128 256 512; do
  png=/usr/share/icons/hicolor/${size}x${size}/apps/quorvel.png
  [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] || fail "$png is not a $size px PNG"
done
desktop-file-validate /usr/share/applications/quorvel.desktop ||
  fail "the desktop entry does not validate"
man_text=$(MANWIDTH=80 man -l /usr/share/man/man1/quorvel-merge.1.gz 2>&1)
grep -q -- "--report-json" <<<"$man_text" || fail "the manual page does not render"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 tests/packaging/make_backups.py "$work" >/dev/null
"$bin/quorvel-merge" -q --report-json "$work/report.json" -o "$work/merged.jwlibrary" \
  "$work/phone.jwlibrary" "$work/tablet.jwlibrary"
# The merged backup is a ZIP archive with its database, holding the note of each input.
python3 - "$work" <<'PY'
import pathlib, sqlite3, sys, zipfile
work = pathlib.Path(sys.argv[1])
with zipfile.ZipFile(work / "merged.jwlibrary") as zf:
    names = zf.namelist()
    if "userData.db" not in names or "manifest.json" not in names:
        sys.exit(f"merged backup holds {names}, not userData.db and manifest.json")
    (work / "merged.db").write_bytes(zf.read("userData.db"))
def guids(db):
    with sqlite3.connect(db) as connection:
        return {row[0] for row in connection.execute("SELECT Guid FROM Note")}
expected = set()
for name in ("phone", "tablet"):
    with zipfile.ZipFile(work / f"{name}.jwlibrary") as zf:
        (work / f"{name}.db").write_bytes(zf.read("userData.db"))
    expected |= guids(work / f"{name}.db")
found = guids(work / "merged.db")
if found != expected:
    sys.exit(f"merged notes {sorted(found)}, expected {sorted(expected)}")
PY

# The app has no self-check; it must come up and keep running until timeout ends it (124).
# Its settings go to the scratch folder, not to the user's.
status=0
XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen timeout 10 "$bin/quorvel" \
  >"$work/app.log" 2>&1 || status=$?
if ((status != 124)); then
  cat "$work/app.log" >&2
  fail "the installed app ended with status $status before it was stopped"
fi
echo "Package test passed in $((SECONDS - started)) s: $deb"
