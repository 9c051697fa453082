#include <benchmark/benchmark.h>

#include <vector>

#include "audio/AudioSystem.h"
#include "audio/Sequencer.h"
#include "audio/Synth.h"

namespace {

constexpr int kBlockFrames = 512;  // the device's buffer: 11.6 ms at 44,100 Hz

// The synthesiser's share of one mix callback (sequencer tick + render) with
// all 16 voices holding a note of the given preset.
void renderSixteenVoices(benchmark::State& state, const char* preset) {
    Synth synth;
    Sequencer sequencer(&synth);
    for (int ch = 0; ch < kSynthVoices; ++ch) {
        synth.setChannelInstrument(ch, preset);
        // Hold both envelopes up so every voice stays at its most expensive.
        synth.voices[static_cast<size_t>(ch)].ampEnv.sustain = 0.8f;
        synth.voices[static_cast<size_t>(ch)].modEnv.sustain = 0.8f;
        synth.noteOn(ch, 55.0f * static_cast<float>(ch + 1), 1.0f);
    }
    std::vector<int16_t> out(2 * kBlockFrames);
    for (auto _ : state) {
        sequencer.tick(kBlockFrames);
        synth.render(out.data(), kBlockFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlockFrames);
}

void BM_MixBlockSixteenBrass(benchmark::State& state) { renderSixteenVoices(state, "brass"); }
void BM_MixBlockSixteenBass(benchmark::State& state) { renderSixteenVoices(state, "bass"); }
void BM_MixBlockSixteenBell(benchmark::State& state) { renderSixteenVoices(state, "bell"); }
void BM_MixBlockSixteenSnare(benchmark::State& state) { renderSixteenVoices(state, "drum_snare"); }

// A 10,000-note song over a 60 s loop on the five default channels: the
// sequencer's per-sample work grows with the notes it touches, not the song.
void BM_MixBlockTenThousandNoteSong(benchmark::State& state) {
    Synth synth;
    synth.loadDefaultInstruments();
    Sequencer sequencer(&synth);
    Song song;
    song.loopLength = 60.0f;
    for (int i = 0; i < 10000; ++i) {
        const float start = 60.0f * static_cast<float>(i) / 10000.0f;
        song.notes.push_back({6 + i % 5, midiNoteFrequency(36 + (i * 7) % 36), 0.8f, start, start + 0.05f});
    }
    ScheduledSong next = scheduleSong(std::move(song));
    sequencer.begin(next);
    std::vector<int16_t> out(2 * kBlockFrames);
    for (auto _ : state) {
        sequencer.tick(kBlockFrames);
        synth.render(out.data(), kBlockFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlockFrames);
}

// The reverb alone, running on silence long after a sound: with flush-to-zero
// its decaying tail costs the same as any other block.
void BM_MixBlockReverbTailOnly(benchmark::State& state) {
    Synth synth;
    synth.setChannelInstrument(7, "bell");
    synth.noteOn(7, 440.0f, 1.0f);
    std::vector<int16_t> out(2 * kBlockFrames);
    for (int b = 0; b < 44100 * 60 / kBlockFrames; ++b) synth.render(out.data(), kBlockFrames);
    for (auto _ : state) {
        synth.render(out.data(), kBlockFrames);
        benchmark::DoNotOptimize(out.data());
    }
}

// The whole mix callback (fade, sequencer, synthesiser, streams) with 16 voices
// of each preset held, and a looping song of 10,000 notes driving them.
void mixCallbackSixteenVoices(benchmark::State& state, const char* preset) {
    AudioSystem audio;
    Song song;
    song.loopLength = 60.0f;
    for (int i = 0; i < 10000; ++i) {
        const float start = 60.0f * static_cast<float>(i) / 10000.0f;
        song.notes.push_back({16 + i % 5, 440.0f, 0.8f, start, start + 0.05f});  // carried, never sounding
    }
    audio.startSong(std::move(song));
    for (int ch = 0; ch < kSynthVoices; ++ch) {
        audio.setChannelInstrument(ch, preset);
        audio.synth.voices[static_cast<size_t>(ch)].ampEnv.sustain = 0.8f;
        audio.synth.voices[static_cast<size_t>(ch)].modEnv.sustain = 0.8f;
        audio.synth.noteOn(ch, 55.0f * static_cast<float>(ch + 1), 1.0f);
    }
    std::vector<int16_t> out(2 * kBlockFrames);
    for (auto _ : state) {
        audio.mixBlock(out.data(), kBlockFrames);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_MixCallbackSixteenBellTenThousandNotes(benchmark::State& state) { mixCallbackSixteenVoices(state, "bell"); }
void BM_MixCallbackSixteenBrassTenThousandNotes(benchmark::State& state) { mixCallbackSixteenVoices(state, "brass"); }

}  // namespace

BENCHMARK(BM_MixBlockSixteenBrass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixBlockSixteenBass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixBlockSixteenBell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixBlockSixteenSnare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixBlockTenThousandNoteSong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixBlockReverbTailOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixCallbackSixteenBellTenThousandNotes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixCallbackSixteenBrassTenThousandNotes)->Unit(benchmark::kMicrosecond);
