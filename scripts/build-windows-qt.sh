#!/usr/bin/env bash
# Builds Qt for Windows (static, release, MinGW-w64) into a cache folder outside the clone: Qt
# 6.8.2 from Debian trixie's sources, in a trixie root with Qt's host tools of the same version
# (scripts/lib/windows-qt.sh says where and why). Takes two to three hours on two cores the
# first time; stopped at any point, it goes on where it was when run again. Does nothing when
# the cache is complete.
#
#   scripts/build-windows-qt.sh          build what is missing
#   scripts/build-windows-qt.sh --where  print the cache folder and whether it is complete
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/windows-qt.sh

if [[ ${1:-} == --where ]]; then
  echo "$quorvel_qt_cache"
  [[ -f $quorvel_qt_cache/.complete ]] && echo complete || echo incomplete
  exit 0
fi
if [[ -f $quorvel_qt_cache/.complete ]]; then
  echo "Qt for Windows is ready: $quorvel_qt_cache"
  exit 0
fi
if [[ $(id -u) != 0 ]]; then
  echo "Building Qt for Windows makes a Debian root with debootstrap and chroot: run as root." >&2
  exit 1
fi
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null

cache=$quorvel_qt_cache
root=$quorvel_qt_root
mkdir -p "$cache"
started=$SECONDS
log=$cache/build.log
stage() {  # stage NAME: true when NAME is still to be done
  [[ ! -f $cache/.stage-$1 ]]
}
done_stage() {
  touch "$cache/.stage-$1"
  echo "[$(date +%T)] $1 done ($((SECONDS - started)) s)"
}

# --- The trixie root -----------------------------------------------------------------------------
if stage root; then
  rm -rf "$root"
  debootstrap --variant=minbase trixie "$root" "$quorvel_trixie_mirror" >>"$log" 2>&1
  done_stage root
fi
if stage packages; then
  cat >"$root/etc/apt/sources.list" <<LIST
deb $quorvel_trixie_mirror trixie main
deb-src $quorvel_trixie_mirror trixie main
LIST
  quorvel_in_root apt-get update -qq >>"$log" 2>&1
  quorvel_in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${quorvel_root_packages[@]}" >>"$log" 2>&1
  printf '%s\n' "$quorvel_root_toolchain" >"$root/opt/mingw-w64.cmake"
  done_stage packages
fi

# --- The sources: Debian's upstream tarballs (orig.tar.xz), as apt fetches and checks them
# against the archive's signed index. Debian's own patches are for its Linux builds and are not
# applied; so the packaging tarballs are not needed, and the archive does not always serve them
# (trixie's qt6-declarative packaging answers 404), so their failure is not fatal. ---------------
if stage sources; then
  quorvel_in_root bash -c "
    mkdir -p /opt/src && cd /opt/src
    apt-get source --download-only -qq qt6-base qt6-declarative || true
    set -e
    rm -rf /opt/src/qtbase /opt/src/qtdeclarative
    for pair in qt6-base:qtbase qt6-declarative:qtdeclarative; do
      tarball=\$(ls \${pair%%:*}_${quorvel_qt_version}*.orig.tar.xz 2>/dev/null | sed -n 1p)
      if [[ -z \$tarball ]]; then echo \"no \${pair%%:*} ${quorvel_qt_version} source\" >&2; exit 1; fi
      mkdir /opt/src/\${pair#*:}
      tar -xJf \$tarball -C /opt/src/\${pair#*:} --strip-components=1
    done" >>"$log" 2>&1
  done_stage sources
fi

# --- qtbase, then qtdeclarative against it -------------------------------------------------------
host_options=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
if stage qtbase-configured; then
  quorvel_in_root bash -c 'rm -rf /opt/build/qtbase && cmake -S /opt/src/qtbase -B /opt/build/qtbase -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE=/opt/mingw-w64.cmake -DCMAKE_INSTALL_PREFIX=/opt/qt-windows "$@"' \
    _ "${host_options[@]}" "${quorvel_qtbase_options[@]}" >>"$log" 2>&1
  done_stage qtbase-configured
fi
if stage qtbase; then
  echo "[$(date +%T)] building qtbase (about an hour; log: $log)"
  quorvel_in_root bash -c 'cmake --build /opt/build/qtbase -j"$1" && cmake --install /opt/build/qtbase' \
    _ "$(nproc)" >>"$log" 2>&1
  done_stage qtbase
fi
if stage qtdeclarative-configured; then
  quorvel_in_root bash -c 'rm -rf /opt/build/qtdeclarative && cmake -S /opt/src/qtdeclarative -B /opt/build/qtdeclarative -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE=/opt/qt-windows/lib/cmake/Qt6/qt.toolchain.cmake "$@"' \
    _ "${quorvel_qtdeclarative_options[@]}" >>"$log" 2>&1
  done_stage qtdeclarative-configured
fi
if stage qtdeclarative; then
  echo "[$(date +%T)] building qtdeclarative (one to two hours; log: $log)"
  quorvel_in_root bash -c 'cmake --build /opt/build/qtdeclarative -j"$1" &&
    cmake --install /opt/build/qtdeclarative' _ "$(nproc)" >>"$log" 2>&1
  done_stage qtdeclarative
fi

du -sh "$root/opt/qt-windows" | sed 's/^/Qt for Windows installed: /'
touch "$cache/.complete"
echo "Qt for Windows is ready in $((SECONDS - started)) s: $cache"
