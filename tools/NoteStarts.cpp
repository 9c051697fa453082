#include <algorithm>
#include <cmath>

#include "audio/Synth.h"
#include "tools/SongRender.h"

namespace {

constexpr double kRate = kSynthSampleRate;
constexpr float kAudibleLevel = 0.02f;  // envelope level below which a restart cannot click
constexpr int kJoinSamples = 4;         // compared after a candidate start: level and slope

// The sample on which the sequencer starts a note: the first whose time,
// (i + 1) / rate, reaches the start.
long startSample(double seconds) { return std::max(0L, static_cast<long>(std::ceil(seconds * kRate - 1.0 - 1e-6))); }

// The samples on which the sequencer releases a note's channel for its end.
void releaseSamples(double seconds, long& first, long& last) {
    first = static_cast<long>(std::ceil(seconds * kRate - 1.0 - 1e-6));
    last = static_cast<long>(std::floor(seconds * kRate + 1.0 + 1e-6));
}

// Samples in half a cycle of the voice's note, at most the largest shift.
long halfCycle(const Voice& voice) {
    const double freq = std::max(voice.currentFreq, 1.0f);
    return std::min<long>(kMaxOnsetShift, static_cast<long>(std::ceil(kRate / (2.0 * freq))));
}

struct ChannelNote {
    size_t index;     // into the song's notes
    long nominal;     // the sample the song asks for
    long releaseFirst = -1;
    long releaseLast = -1;
};

// Runs one channel's voice through `passes` passes of its notes, as the
// sequencer would drive it, choosing each start as it comes. Returns the
// chosen start samples, in the channel's order.
std::vector<long> placeChannel(Voice voice, const std::vector<ChannelNote>& notes, const Song& song, long loop,
                               int passes) {
    const size_t count = notes.size();
    std::vector<long> chosen(count);
    for (size_t k = 0; k < count; ++k) chosen[k] = notes[k].nominal;
    auto mayStartAt = [&](long j, size_t k) {
        if (notes[k].releaseFirst >= 0 && j >= notes[k].releaseFirst - 2) return false;  // not past its own end
        // A start on a sample where the channel is being released is cut at once.
        for (const ChannelNote& n : notes)
            if (n.releaseFirst >= 0 && j >= n.releaseFirst && j <= n.releaseLast) return false;
        return true;
    };
    for (int pass = 0; pass < passes; ++pass) {
        size_t k = 0;
        long windowStart = -1;  // of note k, once the note before it has started
        auto openWindow = [&](long from) {
            if (k < count) windowStart = std::max(notes[k].nominal - halfCycle(voice), from);
        };
        openWindow(0);
        for (long i = 0; i < loop; ++i) {
            if (k < count && i == windowStart && notes[k].nominal >= i && voice.sounding() &&
                voice.ampEnv.level >= kAudibleLevel && !voice.partials.empty()) {
                // Look ahead on copies: the sounding note carried on, and the
                // new one started, for a few samples; the start goes where
                // the two agree best, in level and in slope, so the restart
                // joins on.
                const Note& n = song.notes[notes[k].index];
                const long last = notes[k].nominal + halfCycle(voice);
                Voice ahead = voice;
                long best = notes[k].nominal;
                float bestMismatch = 1e9f;
                for (long j = i; j <= last; ++j) {
                    if (mayStartAt(j, k)) {
                        Voice carried = ahead;
                        Voice started = ahead;
                        started.noteOn(n.frequencyHz, n.velocity);
                        float mismatch = 0.0f;
                        for (int m = 0; m < kJoinSamples; ++m)
                            mismatch += std::fabs(started.sample() - (carried.sounding() ? carried.sample() : 0.0f));
                        if (mismatch < bestMismatch) {
                            best = j;
                            bestMismatch = mismatch;
                        }
                    }
                    if (ahead.sounding()) ahead.sample();
                }
                chosen[k] = best;
            }
            while (k < count && chosen[k] <= i) {
                const Note& n = song.notes[notes[k].index];
                voice.noteOn(n.frequencyHz, n.velocity);
                ++k;
                openWindow(i + 1);
            }
            for (const ChannelNote& n : notes)
                if (n.releaseFirst >= 0 && i >= n.releaseFirst && i <= n.releaseLast) voice.noteOff();
            if (i == loop - 1) voice.noteOff();  // the wrap releases every voice
            if (voice.sounding()) voice.sample();
        }
    }
    return chosen;
}

}  // namespace

Song alignNoteStarts(const Song& song, int passes) {
    Song aligned = song;
    Synth synth;
    synth.loadDefaultInstruments();
    const long loop = static_cast<long>(loopFrames(song));
    for (int c = 0; c < kSynthVoices; ++c) {
        const Voice& voice = synth.voices[static_cast<size_t>(c)];
        if (voice.partials.empty() && voice.noiseAmount <= 0.0f) continue;  // a silent channel
        std::vector<ChannelNote> notes;
        for (size_t i = 0; i < song.notes.size(); ++i) {
            const Note& n = song.notes[i];
            if (n.channel != c || startSample(n.startSeconds) >= loop) continue;
            ChannelNote cn{i, startSample(n.startSeconds)};
            if (n.endSeconds >= 0.0f) releaseSamples(n.endSeconds, cn.releaseFirst, cn.releaseLast);
            notes.push_back(cn);
        }
        std::stable_sort(notes.begin(), notes.end(),
                         [](const ChannelNote& a, const ChannelNote& b) { return a.nominal < b.nominal; });
        const std::vector<long> chosen = placeChannel(voice, notes, song, loop, std::max(passes, 1));
        for (size_t k = 0; k < notes.size(); ++k)
            aligned.notes[notes[k].index].startSeconds = static_cast<float>((static_cast<double>(chosen[k]) + 0.5) / kRate);
    }
    return aligned;
}
