// Song file text in, a few blocks of sound out: nothing a song file holds may
// crash the reader, stall the sequencer or put a non-finite value into a voice.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "audio/Sequencer.h"
#include "audio/SongFile.h"
#include "audio/Synth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Song song;
    parseMusText(std::string_view(reinterpret_cast<const char*>(data), size), song);
    if (!(song.loopLength > 0.0f) || !std::isfinite(song.loopLength)) std::abort();
    for (const Note& n : song.notes)
        if (!std::isfinite(n.frequencyHz) || !(n.velocity >= 0.0f && n.velocity <= 1.0f) ||
            !std::isfinite(n.startSeconds) || !std::isfinite(n.endSeconds))
            std::abort();

    // The blocks below sound only what starts within them, or what a loop
    // shorter than they are brings round again. A song with nothing there
    // would only carry the last input's voices on: the synthesiser is spared.
    constexpr int kBlocks = 4, kBlockFrames = 512;
    constexpr float kRendered = kBlocks * kBlockFrames / 44100.0f;  // s
    bool sounds = song.loopLength <= kRendered;
    for (const Note& n : song.notes) sounds = sounds || n.startSeconds <= kRendered;
    if (!sounds) return 0;

    static Synth synth;  // kept across inputs: the reverb and voices carry on like a running game
    static bool ready = false;
    if (!ready) {
        synth.loadDefaultInstruments();
        ready = true;
    }
    Sequencer sequencer(&synth);
    ScheduledSong next = scheduleSong(std::move(song));
    sequencer.begin(next);
    int16_t out[2 * kBlockFrames];
    for (int block = 0; block < kBlocks; ++block) {
        sequencer.tick(kBlockFrames);
        synth.render(out, kBlockFrames);
    }
    for (const Voice& v : synth.voices)
        if (!std::isfinite(v.currentFreq) || !std::isfinite(v.ampEnv.level)) std::abort();
    return 0;
}
