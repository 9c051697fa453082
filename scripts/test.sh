#!/usr/bin/env bash
# The test command. Installs what is missing (scripts/deps.sh), then runs five
# stages and prints one line for each, and a summary at the end:
#   plain       every test, optimised build with debug information; a warning
#               in our own code fails its build
#   sanitizers  every test under AddressSanitizer + UndefinedBehaviorSanitizer
#   thread      the audio thread tests under ThreadSanitizer
#   window      the one real-window check: under xvfb-run with the X11 driver
#               and LANG unset, the editor opened from the main menu names its
#               file in the title the window manager sees
#   fuzz        a bounded libFuzzer run of every fuzz/*.cpp target, with its
#               corpus fuzz/corpus/<name>/ and dictionary fuzz/<name>.dict;
#               one line per target with its seconds and inputs
# A failing stage prints its failing tests (or build errors, or the crash) in
# full; every stage runs, and the command fails when any of them failed.
# Whole logs are kept in build-logs/.
#
# Environment: FUZZ_SECONDS (default 60) per fuzz target; JOBS (default: the
# number of processors) for building and for ctest.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh" test || exit 1

export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
jobs="${JOBS:-$(nproc)}"
fuzz_seconds="${FUZZ_SECONDS:-60}"
logs="$root/build-logs"
mkdir -p "$logs"

started=$SECONDS
failed=()
passed=0

duration() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# stage name, start second, PASS or FAIL, what it did
report() {
    printf '%-4s  %-11s %-44s %s\n' "$3" "$1" "$4" "$(duration $((SECONDS - $2)))"
    if [ "$3" = PASS ]; then passed=$((passed + 1)); else failed+=("$1"); fi
}

# build dir, log, cmake arguments... -- build targets...
build() {
    local dir="$1" log="$2"; shift 2
    local args=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do args+=("$1"); shift; done
    shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake -S "$root" -B "$dir" -G Ninja "${args[@]}" >"$log" 2>&1 &&
        cmake --build "$dir" -j "$jobs" "${targets[@]}" >>"$log" 2>&1
}

show_build_errors() {
    echo "---- build failed; the end of $1:"
    grep -v '^\[[0-9]*/[0-9]*\] ' "$1" | tail -n 60
}

# ctest's log, failures only: each failing test's result line and its whole
# output; the lines of passing tests and ctest's repeated list are left out.
show_failed_ctest() {
    awk '
        /^ *Start +[0-9]+: / { keep = 0; next }
        /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { keep = ($0 ~ /\*\*\*/ && $0 !~ /\*\*\*(Skipped|Not Run)/); if (keep) print; next }
        /^[0-9]+% tests passed/ { keep = 0; exit }
        keep { print }
    ' "$1"
}

# stage name, build dir, cmake arguments...
ctest_stage() {
    local name="$1" dir="$2"; shift 2
    local t0=$SECONDS log="$logs/$name.log"
    if ! build "$dir" "$log" "$@" --; then
        report "$name" "$t0" FAIL "build failed"
        show_build_errors "$log"
        return
    fi
    (cd "$dir" && ctest -j "$jobs" --timeout 900 --output-on-failure) >>"$log" 2>&1
    local rc=$?
    local total skipped disabled
    total="$(sed -n 's/.*tests passed, [0-9]* tests\{0,1\} failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)"
    skipped="$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*\*\*\*Skipped' "$log")"
    disabled="$(grep -cE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*\*\*\*Not Run \(Disabled\)' "$log")"
    if [ $rc -eq 0 ]; then
        report "$name" "$t0" PASS "${total:-?} tests, ${skipped} skipped, ${disabled} disabled"
    else
        report "$name" "$t0" FAIL "$(sed -n 's/^\([0-9]*% tests passed, [0-9]* tests\{0,1\} failed\).*/\1/p' "$log" | tail -n 1)"
        show_failed_ctest "$log"
    fi
}

# stage name, start second, log, the command that runs a test binary with its
# gtest arguments (the brief output is asked for here)
gtest_stage_run() {
    local name="$1" t0="$2" log="$3"; shift 3
    "$@" --gtest_brief=1 >>"$log" 2>&1
    local rc=$?
    local ran
    ran="$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$log" | tail -n 1)"
    if [ $rc -eq 0 ] && [ -n "$ran" ] && [ "$ran" -gt 0 ] && ! grep -q '^\[  SKIPPED \]' "$log"; then
        report "$name" "$t0" PASS "$ran test$([ "$ran" = 1 ] || echo s)"
    else
        report "$name" "$t0" FAIL "${ran:-no} tests ran (exit $rc)"
        echo "---- $log:"
        cat "$log"
    fi
}

# 1. Plain.
ctest_stage plain "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDREVIN_WERROR=ON

# 2. AddressSanitizer + UndefinedBehaviorSanitizer.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest_stage sanitizers "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DDREVIN_SANITIZE=ON -DDREVIN_BENCH=OFF

# 3. ThreadSanitizer: game-thread audio operations against the running mix callback.
t0=$SECONDS
log="$logs/thread.log"
if build "$root/build-tsan" "$log" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDREVIN_TSAN=ON -DDREVIN_BENCH=OFF -- drevin_tests; then
    TSAN_OPTIONS=halt_on_error=1 gtest_stage_run thread "$t0" "$log" \
        "$root/build-tsan/drevin_tests" --gtest_filter='AudioThreads.*:AudioEffects.JingleIsBuilt*'
else
    report thread "$t0" FAIL "build failed"
    show_build_errors "$log"
fi

# 4. The real window, with the plain build's tests.
t0=$SECONDS
log="$logs/window.log"
: >"$log"
if [ ! -x "$root/build-test/drevin_tests" ]; then
    report window "$t0" FAIL "no plain build to run"
else
    gtest_stage_run window "$t0" "$log" \
        env -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES DREVIN_REAL_WINDOW=1 SDL_VIDEODRIVER=x11 \
        xvfb-run -a -s '-screen 0 1280x720x24' "$root/build-test/drevin_tests" --gtest_filter='RealWindow.*'
fi

# 5. Fuzzing, bounded: every fuzz target, whatever its name.
t0=$SECONDS
log="$logs/fuzz.log"
fdir="$root/build-fuzz"
fuzz_lines=()
fuzz_failed=0
targets=0
if ! build "$fdir" "$log" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
        -DCMAKE_CXX_COMPILER=clang++-14 -DDREVIN_FUZZ=ON -DDREVIN_TESTS=OFF -DDREVIN_BENCH=OFF --; then
    report fuzz "$t0" FAIL "build failed"
    show_build_errors "$log"
else
    mkdir -p "$fdir/artifacts"
    for src in "$root"/fuzz/*.cpp; do
        [ -e "$src" ] || continue
        name="$(basename "$src" .cpp)"
        targets=$((targets + 1))
        corpus="$root/fuzz/corpus/$name"
        dict="$root/fuzz/$name.dict"
        work="$(mktemp -d)"
        flog="$logs/fuzz-$name.log"
        args=(-max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$fdir/artifacts/$name-")
        [ -f "$dict" ] && args+=(-dict="$dict")
        dirs=("$work")
        [ -d "$corpus" ] && dirs+=("$corpus")
        f0=$SECONDS
        (cd "$work" && "$fdir/$name" "${args[@]}" "${dirs[@]}") >"$flog" 2>&1
        rc=$?
        rm -rf "$work"
        inputs="$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$flog" | tail -n 1)"
        if [ $rc -eq 0 ]; then
            fuzz_lines+=("$(printf '      %-22s %4d s  %10s inputs  ok' "$name" $((SECONDS - f0)) "${inputs:-?}")")
        else
            fuzz_failed=1
            fuzz_lines+=("$(printf '      %-22s %4d s  %10s inputs  FAILED (exit %d)' "$name" $((SECONDS - f0)) "${inputs:-?}" $rc)")
            fuzz_lines+=("---- $flog, without its progress lines:")
            while IFS= read -r line; do fuzz_lines+=("$line"); done < <(grep -v '^#[0-9]' "$flog")
        fi
    done
    if [ $fuzz_failed -eq 0 ] && [ $targets -gt 0 ]; then
        report fuzz "$t0" PASS "$targets targets, ${fuzz_seconds} s each"
    else
        report fuzz "$t0" FAIL "$targets targets, ${fuzz_seconds} s each"
    fi
    printf '%s\n' "${fuzz_lines[@]}"
fi

total=$((passed + ${#failed[@]}))
if [ ${#failed[@]} -eq 0 ]; then
    echo "All $total stages passed in $(duration $((SECONDS - started)))."
    exit 0
fi
echo "${#failed[@]} of $total stages failed (${failed[*]}) in $(duration $((SECONDS - started))); whole logs in build-logs/."
exit 1
