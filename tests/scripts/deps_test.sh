#!/usr/bin/env bash
# scripts/deps.sh as a user without root or sudo meets it: with the package
# queries faked, each command must name exactly the packages it lacks.
set -uo pipefail
scripts="$(cd "$(dirname "$0")/../.." && pwd)/scripts"
fake="$(mktemp -d)"
trap 'rm -rf "$fake"' EXIT
for tool in bash grep dirname; do ln -s "$(command -v $tool)" "$fake/$tool"; done
printf '#!/bin/sh\necho 1000\n' >"$fake/id"   # not root; no sudo on PATH
chmod +x "$fake/id"
fails=0

# script and its argument, the packages dpkg-query reports as installed, and
# the apt-get line's package list expected ("" when nothing is asked for)
check() {
    local script="$1" mode="$2" installed="$3" expected="$4"
    cat >"$fake/dpkg-query" <<Q
#!/bin/sh
for a; do pkg="\$a"; done   # the package is the last argument
for p in $installed; do [ "\$p" = "\$pkg" ] && { printf 'install ok installed'; exit 0; }; done
exit 1
Q
    chmod +x "$fake/dpkg-query"
    local out rc asked
    out="$(PATH="$fake" /bin/bash "$scripts/$script" $mode 2>&1)"; rc=$?
    asked="$(printf '%s\n' "$out" | sed -n 's/^ *apt-get update && apt-get install -y //p')"
    if [ -z "$expected" ] && [ $rc -eq 0 ] && [ -z "$out" ]; then return; fi
    if [ -n "$expected" ] && [ $rc -eq 1 ] && [ "$asked" = "$expected" ]; then return; fi
    echo "FAIL: $script $mode with '$installed' installed: exit $rc, asked for '$asked', expected '$expected'"
    printf '%s\n' "$out"
    fails=1
}

play="cmake ninja-build pkg-config g++ libsdl2-dev libstb-dev libmpg123-dev"
test="libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev sox lame mpg123 xvfb x11-utils xauth"
check deps.sh play "" "$play"
check deps.sh play "cmake ninja-build pkg-config g++ libstb-dev libmpg123-dev" "libsdl2-dev"
check deps.sh play "$play" ""
check deps.sh play "$play libgtest-dev" ""      # test tools missing: playing needs none
check deps.sh test "" "$play $test"
check deps.sh test "$play" "$test"
check deps.sh test "$play $test" ""
check deps.sh "" "$play" "$test"                # no argument means everything
# The README's two commands stop at the package check when something is missing.
check play.sh "" "" "$play"
check test.sh "" "" "$play $test"

PATH="$fake" /bin/bash "$scripts/deps.sh" plya >/dev/null 2>&1
[ $? -eq 2 ] || { echo "FAIL: an unknown command is not refused"; fails=1; }
exit $fails
