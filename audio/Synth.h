#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/Reverb.h"

constexpr int kSynthSampleRate = 44100;          // Hz; the mixer's only rate
constexpr float kSynthDt = 1.0f / 44100.0f;      // s per sample
constexpr int kSynthVoices = 16;                 // one voice per channel
constexpr float kSynthPeak = 28000.0f;           // the soft clip's ceiling, int16 units

// ADSR amplitude envelope. Times are seconds (floored at 1 ms when used).
struct Envelope {
    enum State : uint32_t { kOff = 0, kAttack = 1, kDecay = 2, kSustain = 3, kRelease = 4 };

    // Advances by dt seconds and returns the new level.
    float step(float dt);
    // On: attack from the current level (no click to zero). Off: release unless silent.
    void gate(bool on);

    float attack = 0.01f;   // s from 0 to 1
    float decay = 0.1f;     // s for a fall of (1 - sustain)
    float sustain = 0.7f;   // held level
    float release = 0.3f;   // s, time constant of the exponential release
    uint32_t state = kOff;
    float level = 0.0f;
};

// One sine component of a tone.
struct Partial {
    float ratio = 1.0f;        // multiple of the note frequency
    float amplitude = 1.0f;
    float phase = 0.0f;        // cycles, 0..1
    float detuneCents = 0.0f;
};

// The instrument of a voice.
struct InstrumentPreset {
    std::string name;
    std::vector<Partial> partials;
    Envelope ampEnv;
    float modRatio = 0.0f;      // pitch modulator frequency / note frequency; 0 = off
    float modDepth = 0.0f;      // semitones at full modulation envelope
    Envelope modEnv;
    float vibratoRate = 5.5f;   // Hz
    float vibratoDepth = 0.0f;  // semitones; 0 = off
    float glide = 0.0f;         // s, time constant of the slide to a new note; 0 = jump
    float volume = 0.8f;
    float reverbSend = 0.0f;    // share of the output sent to the reverb, 0..1
    float noiseAmount = 0.0f;   // noise share at note start
    float noiseDecay = 0.05f;   // per 1/60 s
};

// The preset of the given name ("bass", "bell", "brass", "drum_snare"); any
// other name gives the default instrument, which has no partials and is silent.
InstrumentPreset makeInstrumentPreset(const std::string& name);

// A channel of the synthesiser: its instrument, then its playing state.
struct Voice : InstrumentPreset {
    void noteOn(float frequency, float velocity);
    void noteOff();
    // One sample of this voice (call only while ampEnv sounds).
    float sample();
    // Takes the instrument's sound; the playing state stays, and the voice
    // falls silent at once (both envelopes off, their levels kept).
    void setInstrument(InstrumentPreset&& preset);
    bool sounding() const { return ampEnv.state != Envelope::kOff; }

    float currentFreq = 440.0f;  // Hz
    float targetFreq = 440.0f;   // Hz
    float vibratoPhase = 0.0f;   // cycles
    float modPhase = 0.0f;       // cycles
    float noiseLevel = 0.0f;
    float velocity = 1.0f;
    uint32_t noiseState = 0xACE1;
};

// Sixteen additive voices into a dry bus and a reverb send, a master volume and
// a soft clip; the same value goes to the left and the right channel.
struct Synth {
    void noteOn(int channel, float frequency, float velocity);
    void noteOff(int channel);
    // Sends every sounding envelope of every voice to release.
    void releaseAll();
    // Writes 2 x frames interleaved stereo samples (overwrites the buffer).
    void render(int16_t* out, int frames);

    void setChannelInstrument(int channel, const std::string& presetName);
    // brass on 6, bell on 7, bass on 8, snare on 9, bass on 10.
    void loadDefaultInstruments();
    // The MUSIC setting: sets the master volume and remembers it, so a song
    // started after a fade-out is heard at this level again.
    void setSettingVolume(float volume);

    Reverb reverb;
    float masterVolume = 1.0f;
    std::array<Voice, kSynthVoices> voices;
    float settingVolume = 1.0f;  // the level masterVolume returns to when a song starts
};

// y / (|y| + 1) scaled to 28,000: 1 gives 14,000, 3 gives 21,000. Non-finite gives 0.
int16_t synthSoftClip(float y);

// 440 Hz at note 69, twelve notes to the octave.
float midiNoteFrequency(int note);
