#!/usr/bin/env bash
# Takes the README's pictures again: docs/play.png (KEL on the Warden's hall
# floor under the entrance balcony, the Warden just down beside him, both
# standing above the status strip) and docs/editor.png (the editor on the second stage). With --review it
# also takes the pictures for looking the stages over, in build/shots/: each
# stage at its start and at its busiest place, and each stage whole.
#
# The game draws into a real window under a virtual X server (xvfb-run), from
# the repository root so that it finds data/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/deps.sh test   # xvfb-run among the rest
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target drevin_stage_shots >/dev/null

shoot() {
  SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' build/drevin_stage_shots "$@" >/dev/null 2>&1
  echo "wrote $3"
}

mkdir -p docs
shoot play 3 docs/play.png 2010 2152 3560
shoot editor data/1-2.dat docs/editor.png 28 165 12

if [ "${1:-}" = "--review" ]; then
  out=build/shots
  mkdir -p "$out"
  for i in 0 1 2 3; do shoot play $i "$out/stage$((i + 1))-start.png"; done
  # The busiest places: the hall of the first enemies; the ember gallery
  # while the demon's beam sweeps it (KEL crouched by a cover block); the
  # nave as the lava creeps in toward its floor shard; the Warden in its hall,
  # which is the README's picture.
  shoot play 0 "$out/stage1-busiest.png" 600 2102 240
  shoot play 1 "$out/stage2-busiest.png" 1560 2082 760 down+demon
  shoot play 2 "$out/stage3-busiest.png" 600 2102 2000
  cp docs/play.png "$out/stage4-busiest.png" && echo "wrote $out/stage4-busiest.png"
  shoot overview 0 "$out/stage1-whole.png" 0 1860 2000 2160
  shoot overview 1 "$out/stage2-whole.png" 0 1760 2800 2160
  shoot overview 2 "$out/stage3-whole.png" 0 1880 3000 2160
  shoot overview 3 "$out/stage4-whole.png" 0 1680 4480 2180
fi
