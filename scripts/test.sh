#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless: once plain,
# once under AddressSanitizer + UndefinedBehaviorSanitizer, then a bounded
# libFuzzer run of each fuzz target when clang is present.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
jobs="$(nproc)"

run_suite() {   # build dir, extra cmake args...
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 900)
}

echo "== plain build"
run_suite "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== ASan+UBSan build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DDREVIN_SANITIZE=ON -DDREVIN_BENCH=OFF

echo "== ThreadSanitizer: game-thread audio operations against the running mix callback"
tdir="$root/build-tsan"
cmake -S "$root" -B "$tdir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDREVIN_TSAN=ON -DDREVIN_BENCH=OFF >/dev/null
cmake --build "$tdir" --target drevin_tests
(cd "$tdir" && TSAN_OPTIONS=halt_on_error=1 ./drevin_tests --gtest_filter='AudioThreads.*:AudioEffects.JingleIsBuilt*')

if command -v clang++-14 >/dev/null; then
  echo "== fuzz (bounded)"
  fdir="$root/build-fuzz"
  cmake -S "$root" -B "$fdir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DDREVIN_FUZZ=ON -DDREVIN_TESTS=OFF -DDREVIN_BENCH=OFF >/dev/null
  cmake --build "$fdir"
  for src in "$root"/fuzz/*.cpp; do
    [ -e "$src" ] || continue
    name="$(basename "$src" .cpp)"
    corpus="$root/fuzz/corpus/$name"; dict="$root/fuzz/$name.dict"
    work="$(mktemp -d)"
    args=(-max_total_time="${FUZZ_SECONDS:-60}" -rss_limit_mb=2048 -print_final_stats=1)
    [ -f "$dict" ] && args+=(-dict="$dict")
    echo "-- $name"
    (cd "$work" && "$fdir/$name" "${args[@]}" "$work" ${corpus:+$( [ -d "$corpus" ] && echo "$corpus")} 2>&1 | tail -n 15)
    rm -rf "$work"
  done
fi
echo "All test runs passed."
