#!/usr/bin/env bash
# Installs what the game needs on a Debian machine, builds it, then plays or tests.
#   scripts/setup.sh play [game options]   install, build (Release) and start the game
#   scripts/setup.sh test                  install, build and run every test twice:
#                                          a normal build and an ASan+UBSan build, each
#                                          test alone and each test program whole, shuffled
#   scripts/setup.sh install               only install the packages
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libspdlog-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-wqy-microhei
  libcurl4-openssl-dev libssl-dev libcpp-httplib-dev)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 4; }

build() {  # build DIR TYPE [extra cmake args]
  local dir=$1 type=$2; shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DFB_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs)"
}

run_tests() {  # run_tests DIR
  (cd "$1" && ctest --output-on-failure -j "$(jobs)" --timeout 300)
  # ctest runs each test alone; one run of each program, whole and in a shuffled order, shows
  # what a test leaves behind for another. The seed is printed, to replay a failure.
  local program seed
  for program in engine_tests game_tests e2e_tests; do
    [ -x "$1/tests/$program" ] || continue
    seed=$((RANDOM % 99999 + 1))
    echo "$program, whole and shuffled (--gtest_shuffle --gtest_random_seed=$seed):"
    (cd "$1/tests" && "./$program" --gtest_brief=1 --gtest_shuffle --gtest_random_seed="$seed" 2>"$program.log") ||
      { tail -n 40 "$1/tests/$program.log" >&2; return 1; }
  done
}

cmd=${1:-play}
[ $# -gt 0 ] && shift
case "$cmd" in
  install) install_packages ;;
  play)
    install_packages
    build build-release Release -DFB_BUILD_TESTS=OFF -DFB_BUILD_BENCH=OFF
    exec ./build-release/fishing-boat "$@"
    ;;
  test)
    install_packages
    build build-ci RelWithDebInfo
    run_tests build-ci
    build build-asan Debug -DFB_SANITIZE=ON -DFB_BUILD_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests build-asan
    ;;
  *) echo "usage: scripts/setup.sh [play|test|install] [game options]" >&2; exit 2 ;;
esac
