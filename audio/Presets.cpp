#include <cmath>

#include "audio/AudioSystem.h"
#include "audio/Synth.h"

namespace {

Envelope envelope(float attack, float decay, float sustain, float release) {
    Envelope e;
    e.attack = attack;
    e.decay = decay;
    e.sustain = sustain;
    e.release = release;
    return e;
}

}  // namespace

InstrumentPreset makeInstrumentPreset(const std::string& name) {
    InstrumentPreset p;
    p.name = name;
    if (name == "bass") {
        // Sawtooth-like: every harmonic at 1/k, the odd ones a few cents sharp for width.
        for (int k = 1; k <= 8; ++k)
            p.partials.push_back({static_cast<float>(k), 1.0f / static_cast<float>(k), 0.0f, k % 2 == 1 ? 3.0f : 0.0f});
        p.ampEnv = envelope(0.005f, 0.12f, 0.5f, 0.15f);
        p.volume = 0.9f;
    } else if (name == "bell") {
        // Two operators: the sine's pitch is swept at 3.5 x the note by an envelope
        // that dies within about 0.3 s, so the bell darkens while it rings.
        p.partials.push_back({1.0f, 1.0f, 0.0f, 0.0f});
        p.ampEnv = envelope(0.001f, 0.5f, 0.0f, 0.8f);
        p.modRatio = 3.5f;
        p.modDepth = 12.0f;
        p.modEnv = envelope(0.001f, 0.3f, 0.0f, 0.1f);
        p.reverbSend = 0.4f;
        p.volume = 0.75f;
    } else if (name == "brass") {
        // Harmonics falling by 0.75 each: bright but not buzzy.
        for (int k = 1; k <= 10; ++k)
            p.partials.push_back({static_cast<float>(k), std::pow(0.75f, static_cast<float>(k - 1)), 0.0f, 0.0f});
        p.ampEnv = envelope(0.04f, 0.1f, 0.8f, 0.2f);
        p.volume = 0.8f;
    } else if (name == "drum_snare") {
        // A quiet two-partial body under a burst of decaying noise.
        p.partials.push_back({1.0f, 0.4f, 0.0f, 0.0f});
        p.partials.push_back({1.5f, 0.2f, 0.0f, 0.0f});
        p.ampEnv = envelope(0.001f, 0.08f, 0.0f, 0.05f);
        p.noiseAmount = 0.6f;
        p.noiseDecay = 0.12f;
        p.volume = 0.9f;
    }
    return p;
}

void Synth::loadDefaultInstruments() {
    setChannelInstrument(6, "brass");
    setChannelInstrument(7, "bell");
    setChannelInstrument(8, "bass");
    setChannelInstrument(9, "drum_snare");
    setChannelInstrument(10, "bass");
}

// Both run before the device opens, so they take no lock.
void AudioSystem::setChannelInstrument(int channel, const std::string& presetName) {
    synth.setChannelInstrument(channel, presetName);
}

void AudioSystem::loadDefaultInstruments() { synth.loadDefaultInstruments(); }
