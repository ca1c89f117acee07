#!/usr/bin/env bash
# Sets up, builds, runs and tests KR7 on Debian 12.
#
#   tools/dev.sh run    install what is missing, build, start the program
#   tools/dev.sh test   install what is missing, build, run every test
#   tools/dev.sh build  install what is missing, build
#   tools/dev.sh bench  build and run the benchmarks
#
# KR7_BUILD_DIR chooses the build folder (default: build/ in the checkout).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KR7_BUILD_DIR:-$here/build}"

packages=(cmake g++ ninja-build ccache pkg-config python3
          qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins qt6-translations-l10n
          libgl-dev libzip-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xauth fonts-dejavu-core)

die() { echo "tools/dev.sh: $*" >&2; exit 1; }

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || die "these packages are missing and you are not root: ${missing[*]}"
    sudo=(sudo)
  fi
  command -v apt-get >/dev/null || die "apt-get not found: install ${missing[*]} by hand (Debian 12 package names)"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq || die "apt-get update failed: is the package registry reachable?"
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    || die "apt-get could not install: ${missing[*]}"
}

# The compiler cache's settings (precompiled headers, hits from a clone in another folder) are the
# build's own: cmake/Ccache.cmake.

configure() {
  [ -d "$here/data" ] || die "the data folder '$here/data' is missing; restore it with: git checkout -- data"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      || die "configuring failed (see the message above)"
  fi
}

build_all() {
  install_missing
  configure
  cmake --build "$build" || die "the build failed (see the compiler's message above)"
}

cmd="${1:-}"
case "$cmd" in
  run)
    build_all
    shift
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "No display: starting KR7 under xvfb-run."
      exec xvfb-run -a "$build/bin/kr7" "$@"
    fi
    exec "$build/bin/kr7" "$@"
    ;;
  test)
    build_all
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$(nproc)"
    ;;
  build)
    build_all
    ;;
  bench)
    build_all
    "$build/bin/kr7_bench" "${@:2}"
    "$build/bin/kr7_startup_bench" "${@:2}"
    ;;
  *)
    echo "usage: tools/dev.sh run|test|build|bench" >&2
    exit 2
    ;;
esac
