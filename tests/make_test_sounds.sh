#!/usr/bin/env bash
# Makes the sound files the audio tests read, with sox and lame, into OUTDIR.
# Usage: make_test_sounds.sh OUTDIR [NAME...]   (no names: every short file)
#   tone44k_stereo  1 s, 44.1 kHz stereo, 440 Hz left and 660 Hz right at half scale
#   tone22k_mono    1 s, 22.05 kHz mono, 440 Hz at half scale
#   tone48k         1 s, 48 kHz stereo, 440 Hz at half scale
#   loud            1 s, 44.1 kHz stereo, 440 Hz at full scale
#   quiet           1 s, 44.1 kHz stereo, 440 Hz at a quarter of full scale
#   short           0.2 s, 44.1 kHz stereo, 880 Hz at half scale
#   truncated       the first 300 bytes of tone44k_stereo: not one whole audio frame
#   truncated_half  the first half of tone44k_stereo's bytes
#   empty           no bytes at all
#   random          16 KiB of noise bytes, not an MP3
#   large_header    0.5 s, 44.1 kHz mono (3 KiB) whose VBR header claims 900,000
#                   frames: about 4 GB of samples
#   low32k          1 s, 44.1 kHz mono at 32 kbit/s, the lowest rate MPEG-1 has
#   long3min        3 minutes, 44.1 kHz stereo, two sweeping tones (benchmarks)
set -euo pipefail
out="$1"; shift
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# sox -R: repeatable output; lame --quiet keeps the test log clean.
tone() {   # name rate channels seconds "synth args" lame args...
    local name="$1" rate="$2" channels="$3" seconds="$4" synth="$5"; shift 5
    # shellcheck disable=SC2086
    sox -R -n -r "$rate" -c "$channels" -b 16 "$tmp/$name.wav" synth "$seconds" $synth
    lame --quiet "$@" "$tmp/$name.wav" "$out/$name.mp3"
}

make_one() {
    case "$1" in
        tone44k_stereo) tone tone44k_stereo 44100 2 1 "sine 440 sine 660 vol 0.5" -b 192 ;;
        tone22k_mono)   tone tone22k_mono 22050 1 1 "sine 440 vol 0.5" -m m -b 64 --resample 22.05 ;;
        tone48k)        tone tone48k 48000 2 1 "sine 440 sine 440 vol 0.5" -b 192 --resample 48 ;;
        loud)           tone loud 44100 2 1 "sine 440 sine 440 gain -n" -b 192 ;;
        quiet)          tone quiet 44100 2 1 "sine 440 sine 440 vol 0.25" -b 192 ;;
        short)          tone short 44100 2 0.2 "sine 880 sine 880 vol 0.5" -b 192 ;;
        low32k)         tone low32k 44100 1 1 "sine 440 vol 0.5" -m m -b 32 --cbr --resample 44.1 ;;
        long3min)       tone long3min 44100 2 180 "sine 220-880 sine 330-1320 vol 0.5" -b 192 ;;
        truncated)
            [ -f "$out/tone44k_stereo.mp3" ] || make_one tone44k_stereo
            head -c 300 "$out/tone44k_stereo.mp3" > "$out/truncated.mp3" ;;
        truncated_half)
            [ -f "$out/tone44k_stereo.mp3" ] || make_one tone44k_stereo
            size=$(stat -c %s "$out/tone44k_stereo.mp3")
            head -c $((size / 2)) "$out/tone44k_stereo.mp3" > "$out/truncated_half.mp3" ;;
        large_header)
            tone large_header 44100 1 0.5 "sine 440 vol 0.5" -m m -V 9 --resample 44.1
            # The frame count is the 4 bytes after the "Xing" tag and its flags.
            local at
            at=$(grep -obUa Xing "$out/large_header.mp3" | head -n 1 | cut -d: -f1)
            printf '\x00\x0d\xbb\xa0' | dd of="$out/large_header.mp3" bs=1 seek=$((at + 8)) conv=notrunc status=none ;;
        empty)          : > "$out/empty.mp3" ;;
        random)         sox -R -n -t raw -r 8192 -c 1 -e signed -b 16 "$out/random.mp3" synth 1 whitenoise ;;
        *) echo "make_test_sounds: unknown sound '$1'" >&2; return 1 ;;
    esac
}

if [ $# -eq 0 ]; then
    set -- tone44k_stereo tone22k_mono tone48k loud quiet short truncated truncated_half empty random
fi
for name in "$@"; do make_one "$name"; done
