#include "tools/SongRender.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/Synth.h"

namespace {

constexpr int kQuietLevel = 4;          // int16; below this a tail counts as over
constexpr size_t kEdgeFadeFrames = 220;  // 5 ms: a one-shot's last sound, a loop piece's first
constexpr size_t kTailFadeFrames = 13230;  // 300 ms: a tail cut off while it still rings

void applyGain(std::vector<int16_t>& pcm, double gainDb) {
    if (gainDb == 0.0) return;
    const double gain = std::pow(10.0, gainDb / 20.0);
    for (int16_t& s : pcm) s = static_cast<int16_t>(std::clamp(std::lround(s * gain), -32767L, 32767L));
}

// Cuts a one-shot after its last audible sample. A tail still ringing when
// the longest tail allowed runs out is faded over its last 300 ms (or all of
// it, if shorter); any other end gets 5 ms, so nothing stops on a step.
void trimTail(std::vector<int16_t>& pcm, size_t songEnd) {
    size_t end = pcm.size();
    while (end > 0 && std::abs(pcm[end - 1]) < kQuietLevel) --end;
    const bool cutShort = end == pcm.size();
    pcm.resize(end);
    size_t fade = std::min(kEdgeFadeFrames, end);
    if (cutShort && end > songEnd) fade = std::max(fade, std::min(kTailFadeFrames, end - songEnd));
    for (size_t i = 0; i < fade; ++i) {
        int16_t& s = pcm[end - fade + i];
        s = static_cast<int16_t>(std::lround(s * static_cast<double>(fade - i) / static_cast<double>(fade + 1)));
    }
}

void fadeIn(std::vector<int16_t>& pcm, size_t frames) {
    frames = std::min(frames, pcm.size());
    for (size_t i = 0; i < frames; ++i)
        pcm[i] = static_cast<int16_t>(std::lround(pcm[i] * static_cast<double>(i) / static_cast<double>(frames)));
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
    // A loop is cut from passes that follow passes, so its notes are placed for that.
    const Song song = alignNoteStarts(written, options.shape == PieceShape::kLoopFrom ? 2 : 1);
    const size_t n = loopFrames(song);
    if (n < 2 * kSeamFrames) return {};
    std::vector<int16_t> piece;
    switch (options.shape) {
        case PieceShape::kOnce: {
            const auto tail = static_cast<size_t>(options.tailSeconds * kSynthSampleRate);
            piece = renderSongFrames(song, n + tail, true);
            trimTail(piece, n);
            break;
        }
        case PieceShape::kLoopFrom: {
            // The piece is cut from the song's steady state, a few passes in,
            // where every pass is the same as the one before: it begins
            // loopStart before a pass starts and ends where that pass ends,
            // so its end runs on into its loop point as the song itself
            // does. What plays once before the loop point is the end of
            // the loop.
            const auto start = static_cast<size_t>(std::lround(options.loopStart * kSynthSampleRate));
            const size_t passesBefore = std::max<size_t>(2, (start + n - 1) / n + 1);
            const std::vector<int16_t> whole = renderSongFrames(song, (passesBefore + 1) * n, false);
            const size_t passStart = passesBefore * n;
            piece.assign(whole.begin() + static_cast<std::ptrdiff_t>(passStart - start), whole.end());
            blendEndInto(piece, whole.data() + passStart - kSeamFrames, kSeamFrames);
            // The tail of the pass before is cut at the very start: fade it in.
            if (start > 0) fadeIn(piece, std::min(kEdgeFadeFrames, start));
            break;
        }
        case PieceShape::kInto: {
            if (options.next == nullptr) return {};
            const size_t m = loopFrames(*options.next);
            if (m < kSeamFrames) return {};
            piece = renderSongFrames(song, n, true);
            // The follow-up is cut as a loop from 0: from the start of its third pass.
            const std::vector<int16_t> follow = renderSongFrames(alignNoteStarts(*options.next, 2), 2 * m, false);
            blendEndInto(piece, follow.data() + 2 * m - kSeamFrames, kSeamFrames);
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
