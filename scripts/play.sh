#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from the repository.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDREVIN_TESTS=OFF -DDREVIN_BENCH=OFF >/dev/null
cmake --build "$root/build" --target drevin
cd "$root"   # the game finds data/ from its working directory
exec "$root/build/drevin"
