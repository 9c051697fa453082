#!/usr/bin/env bash
# Renders the game's music and the demon's sounds from their song files in
# data/songs with the game's own synthesiser (tools/RenderSong.cpp) and
# encodes them with lame into data/music/<name>.mp3, the files the game plays.
# Run by hand after changing a song file; the MP3s are committed.
#
#   scripts/make_music.sh           rebuild every MP3 in data/music
#   scripts/make_music.sh --check   rebuild into a temporary folder and
#                                   compare with the committed MP3s byte for byte
#
# The same song files give the same bytes: the renderer's arithmetic is
# plain IEEE float without fast-math, and lame's options are pinned below
# (made with LAME 3.100; another lame version may round differently).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
songs="$root/data/songs"
out="$root/data/music"
check=0
if [ "${1:-}" = "--check" ]; then check=1; elif [ $# -gt 0 ]; then
    echo "usage: $0 [--check]" >&2; exit 2
fi

# A build of its own, so the renderer does not depend on how build/ is set up.
build="$root/build-music"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DDREVIN_TESTS=OFF -DDREVIN_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target drevin_render_song >/dev/null
render="$build/drevin_render_song"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
dest="$out"
[ $check -eq 1 ] && dest="$tmp/music"
mkdir -p "$dest"

# Mono (the synthesiser is), 64 kbit/s constant, 44.1 kHz kept at every rate,
# and the LAME header that lets the decoder drop the encoder's padding, so a
# loop's length and its loop point are exact to the sample.
encode() {   # name.wav name.mp3
    lame --quiet --noreplaygain -m m -b 64 --cbr -q 2 --resample 44.1 "$1" "$2"
}

# name            how the game plays it                     level trim (dB)
pieces=(
  "ravadi-zi-rovo --tail 2                                  --gain 2"
  "Drevin-title   --loop-from 0                             --gain 2.5"
  "drevin-scene   --tail 1                                  --gain 3.5"
  "stage1         --loop-from 15                            --gain 2.7"
  "stage2         --loop-from 15                            --gain 3"
  "stage3         --loop-from 15                            --gain 4.5"
  "stage4         --loop-from 15                            --gain 3"
  "d1             --tail 0.45                               --gain 2"
  "d2             --tail 0.2                                --gain 1"
  "d3             --into $songs/d4.mus                      --gain 2"
  "d4             --loop-from 0                             --gain 2"
  "d5             --tail 2                                  --gain 4.5"
  "d6             --tail 2                                  --gain 4"
)
for line in "${pieces[@]}"; do
    read -r name options <<<"$line"
    # shellcheck disable=SC2086
    "$render" "$songs/$name.mus" "$tmp/$name.wav" $options >/dev/null
    encode "$tmp/$name.wav" "$dest/$name.mp3"
    echo "$name.mp3: $(stat -c %s "$dest/$name.mp3") bytes"
done

if [ $check -eq 1 ]; then
    status=0
    for line in "${pieces[@]}"; do
        read -r name _ <<<"$line"
        if ! cmp -s "$dest/$name.mp3" "$out/$name.mp3"; then
            echo "differs from the committed file: data/music/$name.mp3" >&2
            status=1
        fi
    done
    [ $status -eq 0 ] && echo "every MP3 matches its song file"
    exit $status
fi
