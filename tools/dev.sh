#!/usr/bin/env bash
# Sets up, builds, runs and tests KR7 on Debian 12 and 13.
#
#   tools/dev.sh run    install what is missing, build, start the program
#   tools/dev.sh test   install what is missing (the Swedish and English locales included), build, run every
#                       test under C and every test executable of windows again under sv_SE.UTF-8 and
#                       en_US.UTF-8 (the program's own and those without windows under sv_SE.UTF-8 only)
#   tools/dev.sh build  install what is missing, build
#   tools/dev.sh bench  build and run the benchmarks
#   tools/dev.sh package
#                       install what is missing, build, and make the Debian packages of this
#                       distribution by CPack, in the build folder: the program
#                       (kr7_<version>-1~deb<N>_<arch>.deb) and its data (kr7-data_<version>-1~deb<N>_all.deb)
#   tools/dev.sh fuzz [kind...]
#                       install clang-14 and its sanitizer runtime, build the fuzz targets of the file
#                       readers (fuzz/) with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
#                       in a build folder of their own, write the seed files and run each target (all
#                       kinds, or those named: project, climate-clm, ...) for a while
#
# KR7_BUILD_DIR chooses the build folder (default: build/ in the checkout).
# For fuzz: KR7_FUZZ_BUILD_DIR the fuzz build folder (default: build-fuzz/ in the checkout),
# KR7_FUZZ_SECONDS the time per target (default 120), KR7_FUZZ_JOBS the targets run at once (default 3).
# A target that fails leaves its input in <fuzz build>/fuzz-artifacts/<kind>/; once the fault is
# mended, the input goes into fuzz/found/<kind>/, which the ordinary tests read again.
set -euo pipefail

# Started with no environment at all (env -i), the shell searches its own default path but hands none to
# the programs it starts, and cmake and cpack find their own modules through it: the standard path then.
if ! printenv PATH >/dev/null; then
  export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
fi

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KR7_BUILD_DIR:-$here/build}"

packages=(cmake g++ ninja-build ccache mold pkg-config python3 dpkg-dev locales
          qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins qt6-translations-l10n
          libgl-dev libzip-dev libsodium-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xauth openbox fonts-dejavu-core fonts-liberation2 poppler-utils)

fuzz_packages=(clang-14 libclang-rt-14-dev)

# The package's dependencies are read from the binaries' shared libraries by dpkg-shlibdeps (of
# dpkg-dev, which also gives the build its hardening flags), which CPack calls on the files that `file`
# finds to be binaries.
package_packages=(file)

die() { echo "tools/dev.sh: $*" >&2; exit 1; }

# Sets as_root to the prefix that runs a command as root: nothing for root, sudo for another user; without
# sudo, stops saying what is missing ($1).
root_prefix() {
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || die "$1 and you are not root"
    as_root=(sudo)
  fi
}

# The names of the installed packages and of what they provide: a name that is only provided by another
# package (Debian 13's libqt6opengl6-dev, which qt6-base-dev provides) counts as there once its
# provider is installed.
installed_names() {
  dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' 2>/dev/null | awk -F'|' '
    $1 ~ /^ii/ {
      print $2
      n = split($3, provided, ",")
      for (i = 1; i <= n; i++) {
        name = provided[i]
        sub(/^ +/, "", name)
        sub(/[ (:].*$/, "", name)
        if (name != "") print name
      }
    }'
}

install_missing() {
  local missing=() have
  have=" $(installed_names | tr '\n' ' ') "
  for p in "${packages[@]}" "$@"; do
    [[ "$have" == *" $p "* ]] || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  root_prefix "these packages are missing: ${missing[*]}"
  command -v apt-get >/dev/null || die "apt-get not found: install ${missing[*]} by hand (Debian 12 or 13 package names)"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq || die "apt-get update failed: is the package registry reachable?"
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    || die "apt-get could not install: ${missing[*]}"
}

# The tests run under the C locale and again under a Swedish and an English one (decimal comma and point),
# and the tests of what a user of another country sees once more under a German one (a point between
# thousands, the system's messages in German) and a British one: these are generated where the machine
# lacks them (a fresh Debian has none but C).
test_locales=(sv_SE.UTF-8 en_US.UTF-8 de_DE.UTF-8 en_GB.UTF-8)

generate_locales() {
  local missing=()
  for l in "${test_locales[@]}"; do
    # locale -a lists sv_SE.UTF-8 as sv_SE.utf8
    locale -a 2>/dev/null | grep -qix "${l%%.*}.utf8" || missing+=("$l")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Generating the locales the tests run under: ${missing[*]}"
  root_prefix "these locales are missing: ${missing[*]}"
  command -v locale-gen >/dev/null || die "locale-gen not found: install the package locales"
  for l in "${missing[@]}"; do
    # Uncomment the locale's line in /etc/locale.gen, or add it.
    if grep -q "^# *$l UTF-8" /etc/locale.gen 2>/dev/null; then
      "${as_root[@]}" sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "$l UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${as_root[@]}" locale-gen >/dev/null || die "locale-gen failed for ${missing[*]}"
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

fuzz_all() {
  install_missing "${fuzz_packages[@]}"
  [ -d "$here/data" ] || die "the data folder '$here/data' is missing; restore it with: git checkout -- data"
  local fbuild="${KR7_FUZZ_BUILD_DIR:-$here/build-fuzz}"
  local seconds="${KR7_FUZZ_SECONDS:-120}" jobs="${KR7_FUZZ_JOBS:-3}"
  if [ ! -f "$fbuild/build.ninja" ]; then
    CXX=clang++-14 CC=clang-14 cmake -S "$here" -B "$fbuild" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKR7_FUZZ=ON -DKR7_TESTS=OFF -DKR7_BENCH=OFF -DKR7_WERROR=OFF \
      || die "configuring the fuzz build failed (see the message above)"
  fi
  cmake --build "$fbuild" --target kr7_fuzz_all || die "the fuzz build failed (see the compiler's message above)"
  "$fbuild/bin/kr7_fuzz_seeds" "$fbuild/fuzz-seeds" || die "the seed files could not all be written"

  local kinds=("$@")
  if [ ${#kinds[@]} -eq 0 ]; then
    for t in "$fbuild"/bin/kr7_fuzz_*; do
      t="$(basename "$t")"; t="${t#kr7_fuzz_}"
      [ "$t" = seeds ] || kinds+=("$t")
    done
  fi
  local running=0 failed=()
  for kind in "${kinds[@]}"; do
    [ -x "$fbuild/bin/kr7_fuzz_$kind" ] || die "no fuzz target for '$kind'"
  done
  echo "Running ${#kinds[@]} fuzz targets, $seconds s each, $jobs at once; logs in $fbuild/fuzz-logs/"
  mkdir -p "$fbuild/fuzz-logs"
  for kind in "${kinds[@]}"; do
    local corpus="$fbuild/fuzz-corpus/$kind" artifacts="$fbuild/fuzz-artifacts/$kind"
    mkdir -p "$corpus" "$artifacts"
    local inputs=("$corpus" "$fbuild/fuzz-seeds/$kind")
    for extra in "$here/fuzz/seeds/$kind" "$here/fuzz/found/$kind"; do
      [ -d "$extra" ] && inputs+=("$extra")
    done
    ( cd "$fbuild/bin" && "./kr7_fuzz_$kind" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/" "${inputs[@]}" >"$fbuild/fuzz-logs/$kind.log" 2>&1 ) &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
  done
  wait || true
  # Each target's inputs and inputs per second, from libFuzzer's last line; a target that found a fault
  # left its input, and one that ended without its last line stopped for another reason.
  printf '%-24s %12s %10s\n' "target" "inputs" "inputs/s"
  for kind in "${kinds[@]}"; do
    local done_line
    done_line="$(grep -a 'DONE ' "$fbuild/fuzz-logs/$kind.log" | tail -n 1 || true)"
    if [ -n "$done_line" ]; then
      printf '%-24s %12s %10s\n' "$kind" "$(sed -E 's/^#([0-9]+).*/\1/' <<<"$done_line")" \
        "$(sed -E 's/.*exec\/s: ([0-9]+).*/\1/' <<<"$done_line")"
    else
      printf '%-24s %12s %10s\n' "$kind" "-" "-"
    fi
    if compgen -G "$fbuild/fuzz-artifacts/$kind/*" >/dev/null || [ -z "$done_line" ]; then
      failed+=("$kind")
    fi
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzz targets that found a fault: ${failed[*]} (inputs in $fbuild/fuzz-artifacts/, logs in $fbuild/fuzz-logs/)"
    exit 1
  fi
  echo "No fault found."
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
    generate_locales
    cd "$build"
    # The tests' installations, homes and projects lie in a folder in memory where the machine has one
    # (/dev/shm): the program syncs every file it writes to the disk, and on a disk each sync waits.
    tests_tmp="$(mktemp -d /dev/shm/kr7-tests.XXXXXX 2>/dev/null || mktemp -d)"
    trap 'rm -rf "$tests_tmp"' EXIT
    # Twice as many tests as cores: a window test spends much of its time starting up and waiting on its
    # event loop, so with one test a core the cores stand idle for a third of the run.
    # The cases suite by suite under C; each test executable once more whole under the Swedish and the English
    # locale (the tests named <executable>.<locale>, cmake/Kr7.cmake), which set their own.
    LC_ALL=C LANG=C LANGUAGE= TMPDIR="$tests_tmp" QT_QPA_PLATFORM=offscreen \
      ctest --output-on-failure --no-tests=error -j "$(( $(nproc) * 2 ))"
    ;;
  build)
    build_all
    ;;
  bench)
    build_all
    "$build/bin/kr7_bench" "${@:2}"
    "$build/bin/kr7_startup_bench" "${@:2}"
    ;;
  fuzz)
    fuzz_all "${@:2}"
    ;;
  package)
    install_missing "${package_packages[@]}"
    build_all
    # CPack writes the file names of the data (such as "37405 Göteborg.clm") into the packages in the
    # encoding of the locale: in the C locale, or with none set, it cannot, so it runs in the C
    # library's own UTF-8 locale whatever the user's is.
    rm -f "$build"/kr7_*.deb "$build"/kr7-data_*.deb
    ( cd "$build" && LC_ALL=C.UTF-8 cpack -G DEB ) || die "the packages could not be made (see the message above)"
    ls "$build"/kr7_*.deb "$build"/kr7-data_*.deb
    ;;
  *)
    echo "usage: tools/dev.sh run|test|build|bench|fuzz|package" >&2
    exit 2
    ;;
esac
