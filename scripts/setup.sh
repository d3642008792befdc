#!/usr/bin/env bash
# Installs what the game needs on a Debian machine, builds it, then plays or tests.
#   scripts/setup.sh play [game options]   install, build (Release) and start the game
#   scripts/setup.sh test [VARIANT...]     install, build and run every test in each variant
#                                          (default all): gcc (RelWithDebInfo) and asan (GCC
#                                          ASan+UBSan Debug), each test alone and each test
#                                          program whole, shuffled; clang (RelWithDebInfo), each
#                                          program once, shuffled; fuzz (each fuzz target 5 s)
#   scripts/setup.sh fuzz [SECONDS]        install, build the fuzz targets with clang and run each
#                                          for SECONDS (default 60); fails on the first crash
#   scripts/setup.sh install               only install the packages
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libspdlog-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-wqy-microhei
  libcurl4-openssl-dev libssl-dev libcpp-httplib-dev
  clang libclang-rt-14-dev libpugixml-dev)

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
  run_programs "$1"
}

run_programs() {  # run_programs DIR
  # ctest runs each test alone; one run of each program, whole and in a shuffled order, shows
  # what a test leaves behind for another. The seed is printed, to replay a failure.
  local program seed
  for program in engine_tests backend_tests game_tests e2e_tests; do
    [ -x "$1/tests/$program" ] || continue
    seed=$((RANDOM % 99999 + 1))
    echo "$program, whole and shuffled (--gtest_shuffle --gtest_random_seed=$seed):"
    (cd "$1/tests" && "./$program" --gtest_brief=1 --gtest_shuffle --gtest_random_seed="$seed" 2>"$program.log") ||
      { tail -n 40 "$1/tests/$program.log" >&2; return 1; }
  done
}

fuzz() {  # fuzz SECONDS: every target in fuzz/, each for SECONDS, from its seeds in fuzz/corpus/
  local seconds=$1 dir=build-fuzz
  # Warnings are the normal builds' business; this one is about what the inputs do.
  build "$dir" RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFB_FUZZ=ON -DFB_WERROR=OFF -DFB_BUILD_TESTS=OFF \
    -DFB_BUILD_BENCH=OFF
  mkdir -p "$dir/crashes"
  local target name
  for target in "$dir"/fuzz/fuzz_*; do
    name=${target##*/fuzz_}
    echo "Fuzzing $name for ${seconds}s"
    # New inputs it finds go to the build tree; the committed seeds stay as they are.
    mkdir -p "$dir/corpus/$name"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$dir/crashes/$name-" "$dir/corpus/$name" "fuzz/corpus/$name" 2>"$dir/crashes/$name.log" ||
      { tail -n 60 "$dir/crashes/$name.log"; echo "Fuzz target $name failed; the input is in $dir/crashes/" >&2; return 1; }
    grep -E "^stat::number_of_executed_units" "$dir/crashes/$name.log" || true
  done
}

# Test variants: each builds its own tree and runs its tests there.
VARIANTS=(gcc asan clang fuzz)
variant_gcc() {
  build build-ci RelWithDebInfo -DCMAKE_CXX_COMPILER=g++
  run_tests build-ci
}
variant_asan() {
  build build-asan Debug -DCMAKE_CXX_COMPILER=g++ -DFB_SANITIZE=ON -DFB_BUILD_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests build-asan
}
variant_clang() {  # the second compiler: everything builds, and each program runs once
  build build-clang RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFB_BUILD_BENCH=OFF
  run_programs build-clang
}
variant_fuzz() { fuzz 5; }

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
    [ $# -gt 0 ] || set -- "${VARIANTS[@]}"
    for v in "$@"; do
      declare -F "variant_$v" >/dev/null || { echo "unknown test variant: $v (${VARIANTS[*]})" >&2; exit 2; }
    done
    for v in "$@"; do
      echo "== test variant $v"
      "variant_$v"
    done
    ;;
  fuzz)
    install_packages
    fuzz "${1:-60}"
    ;;
  *) echo "usage: scripts/setup.sh [play [game options]|test [variant...]|fuzz [seconds]|install]" >&2; exit 2 ;;
esac
