#include "tools/SongRender.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/Synth.h"

namespace {

constexpr int kQuietLevel = 4;          // int16; below this a tail counts as over
constexpr size_t kEndFadeFrames = 220;  // 5 ms taken off the last sound of a one-shot

void applyGain(std::vector<int16_t>& pcm, double gainDb) {
    if (gainDb == 0.0) return;
    const double gain = std::pow(10.0, gainDb / 20.0);
    for (int16_t& s : pcm) s = static_cast<int16_t>(std::clamp(std::lround(s * gain), -32767L, 32767L));
}

// Cuts a one-shot after its last audible sample and fades the very end, so
// what is left of a reverb tail does not stop on a step.
void trimTail(std::vector<int16_t>& pcm) {
    size_t end = pcm.size();
    while (end > 0 && std::abs(pcm[end - 1]) < kQuietLevel) --end;
    pcm.resize(end);
    const size_t fade = std::min(kEndFadeFrames, end);
    for (size_t i = 0; i < fade; ++i) {
        int16_t& s = pcm[end - fade + i];
        s = static_cast<int16_t>(std::lround(s * static_cast<double>(fade - i) / static_cast<double>(fade + 1)));
    }
}

}  // namespace

size_t loopFrames(const Song& song) {
    return static_cast<size_t>(std::lround(static_cast<double>(song.loopLength) * kSynthSampleRate));
}

std::vector<int16_t> renderSongFrames(const Song& song, size_t frames, bool stopAtLoopEnd) {
    Synth synth;
    synth.loadDefaultInstruments();
    Sequencer sequencer(&synth);
    ScheduledSong scheduled = scheduleSong(song);
    sequencer.begin(scheduled);
    const size_t loopEnd = loopFrames(song);
    std::vector<int16_t> out(frames);
    int16_t frame[2];
    for (size_t i = 0; i < frames; ++i) {
        if (!stopAtLoopEnd || i < loopEnd)
            sequencer.tick(1);
        else if (i == loopEnd)
            synth.releaseAll();
        synth.render(frame, 1);
        out[i] = frame[0];
    }
    return out;
}

void blendEndInto(std::vector<int16_t>& piece, const int16_t* lead, size_t count) {
    if (lead == nullptr || count == 0 || piece.size() < count) return;
    int16_t* end = piece.data() + piece.size() - count;
    for (size_t i = 0; i < count; ++i) {
        // Reaches the lead fully on the last sample, which the jump then follows.
        const double w = static_cast<double>(i + 1) / static_cast<double>(count);
        end[i] = static_cast<int16_t>(std::lround(end[i] * (1.0 - w) + lead[i] * w));
    }
}

std::vector<int16_t> renderPiece(const Song& written, const PieceOptions& options) {
    // A loop from 0 is cut from the second pass, so its notes are placed for it.
    const bool twoPasses = options.shape == PieceShape::kLoopFrom && options.loopStart == 0.0;
    const Song song = alignNoteStarts(written, twoPasses ? 2 : 1);
    const size_t n = loopFrames(song);
    if (n < 2 * kSeamFrames) return {};
    std::vector<int16_t> piece;
    switch (options.shape) {
        case PieceShape::kOnce: {
            const auto tail = static_cast<size_t>(options.tailSeconds * kSynthSampleRate);
            piece = renderSongFrames(song, n + tail, true);
            trimTail(piece);
            break;
        }
        case PieceShape::kLoopFrom: {
            const auto start = static_cast<size_t>(std::lround(options.loopStart * kSynthSampleRate));
            if (start >= n || (start > 0 && start < kSeamFrames)) return {};
            // A loop from the very start is taken from the second pass, which
            // already carries the first pass's tail into its opening; a loop
            // from later on keeps the first pass, whose opening plays once.
            const size_t first = start == 0 ? n : 0;
            const std::vector<int16_t> whole = renderSongFrames(song, first + n, false);
            piece.assign(whole.begin() + static_cast<std::ptrdiff_t>(first), whole.end());
            blendEndInto(piece, whole.data() + first + start - kSeamFrames, kSeamFrames);
            break;
        }
        case PieceShape::kInto: {
            if (options.next == nullptr) return {};
            const size_t m = loopFrames(*options.next);
            if (m < kSeamFrames) return {};
            piece = renderSongFrames(song, n, true);
            const std::vector<int16_t> follow = renderSongFrames(alignNoteStarts(*options.next, 2), 2 * m, false);
            // The follow-up is cut as a loop from 0: its second pass.
            blendEndInto(piece, follow.data() + m - kSeamFrames, kSeamFrames);
            break;
        }
    }
    applyGain(piece, options.gainDb);
    return piece;
}

bool writeWavMono(const std::string& path, const std::vector<int16_t>& samples) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    auto u32 = [&](uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSynthSampleRate);
    u32(kSynthSampleRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    const bool ok = std::ferror(f) == 0;
    return std::fclose(f) == 0 && ok;
}
