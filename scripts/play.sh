#!/usr/bin/env bash
# Installs what is missing to build and run the game (no test tools), builds
# it and starts it from the repository. JOBS sets the build parallelism
# (default: the number of processors).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh" play
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDREVIN_TESTS=OFF -DDREVIN_BENCH=OFF >/dev/null
cmake --build "$root/build" -j "${JOBS:-$(nproc)}" --target drevin
cd "$root"   # the game finds data/ from its working directory
exec "$root/build/drevin"
