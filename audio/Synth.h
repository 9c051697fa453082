#pragma once

#include <cstdint>
#include <cstring>

// Placeholder until the synthesiser lands: the names the mixer and the
// audio operations use, rendering silence.

struct Reverb {
    float roomSize = 0.8f;
    float wetLevel = 0.3f;
};

struct Synth {
    // The MUSIC setting: the master volume, remembered for later songs.
    void setSettingVolume(float volume) {
        settingVolume = volume;
        masterVolume = volume;
    }
    void noteOn(int32_t, float, float) {}
    void noteOff(int32_t) {}
    // Writes 2 x frames samples.
    void render(int16_t* out, int32_t frames) {
        if (frames > 0) std::memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(int16_t));
    }

    Reverb reverb;
    float masterVolume = 1.0f;
    float settingVolume = 1.0f;
};
