#!/usr/bin/env bash
# Writes the seed MP3 files of the mp3_loader fuzz target from the test sounds.
# The files are committed; run this again only to change them:
#     bash fuzz/make_mp3_corpus.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/corpus/mp3_loader"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

bash "$here/../tests/make_test_sounds.sh" "$tmp" short truncated large_header tone22k_mono tone48k
mkdir -p "$out"
rm -f "$out"/*.mp3
cp "$tmp/short.mp3" "$tmp/truncated.mp3" "$tmp/large_header.mp3" "$out/"
# The first frames of the files at other rates: the resampling paths, in a few KB.
head -c 2048 "$tmp/tone22k_mono.mp3" > "$out/tone22k_mono_head.mp3"
head -c 2048 "$tmp/tone48k.mp3" > "$out/tone48k_head.mp3"
