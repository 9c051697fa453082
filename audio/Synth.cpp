#include "audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#define DREVIN_HAVE_MXCSR 1
#endif

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kMinEnvelopeTime = 0.001f;  // s; an attack of 0 takes one millisecond
constexpr int kCachedPartials = 32;         // partials whose detune factor is worked out once per block
constexpr int kChunkFrames = 256;           // frames summed on the stack before the reverb

// Keeps a phase in cycles within 0..1. A step above one cycle (a partial
// above the sample rate) must not let the phase grow without bound.
inline float wrapCycles(float phase) {
    if (phase > 1.0f) phase -= std::floor(phase);
    return phase;
}

// Flush-to-zero and denormals-are-zero for the render: the reverb's decaying
// tail would otherwise spend most of a quiet block on denormal arithmetic.
class FlushDenormals {
public:
#ifdef DREVIN_HAVE_MXCSR
    FlushDenormals() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | 0x8040u); }
    ~FlushDenormals() { _mm_setcsr(saved_); }

private:
    unsigned saved_;
#else
    FlushDenormals() = default;
#endif
};

// What one voice's partials need that does not change within a block.
struct PartialCache {
    float ratioDetune[kCachedPartials];  // ratio x 2^(detune / 1200)
    float weight;                        // 0.001 + the sum of the amplitudes
    int count;
};

PartialCache cachePartials(const std::vector<Partial>& partials) {
    PartialCache cache;
    cache.count = static_cast<int>(std::min<size_t>(partials.size(), kCachedPartials));
    cache.weight = 0.001f;
    for (size_t k = 0; k < partials.size(); ++k) {
        if (k < static_cast<size_t>(kCachedPartials))
            cache.ratioDetune[k] = partials[k].ratio * std::exp2(partials[k].detuneCents / 1200.0f);
        cache.weight += partials[k].amplitude;
    }
    return cache;
}

// One sample of a voice, in the order glide, vibrato, modulation, partials,
// noise, envelope. The caller checks that the amplitude envelope sounds.
inline float voiceSample(Voice& v, const PartialCache& cache) {
    const float dt = kSynthDt;
    if (v.glide > 0.0f) {
        // A glide shorter than one sample lands on the target instead of overshooting.
        const float k = std::min(dt / v.glide, 1.0f);
        v.currentFreq += (v.targetFreq - v.currentFreq) * k;
    }

    v.vibratoPhase += v.vibratoRate * dt;
    if (v.vibratoPhase > 1.0f) v.vibratoPhase -= 1.0f;
    float pitch = 1.0f;  // vibrato and modulation as one frequency factor
    if (v.vibratoDepth > 0.0f) pitch = std::exp2(std::sin(kTwoPi * v.vibratoPhase) * v.vibratoDepth / 12.0f);

    const float modLevel = v.modEnv.step(dt);
    if (v.modRatio > 0.0f) {
        v.modPhase = wrapCycles(v.modPhase + v.currentFreq * v.modRatio * dt);
        const float m = std::sin(kTwoPi * v.modPhase) * modLevel * v.modDepth / 12.0f;
        // 2^(100 m / 1200): m is in semitones.
        pitch *= std::exp2(m / 12.0f);
    }

    const float cyclesPerSample = v.currentFreq * pitch * dt;
    float sum = 0.0f;
    Partial* partials = v.partials.data();
    const int count = static_cast<int>(v.partials.size());
    for (int k = 0; k < count; ++k) {
        Partial& p = partials[k];
        const float ratio =
            k < cache.count ? cache.ratioDetune[k] : p.ratio * std::exp2(p.detuneCents / 1200.0f);
        p.phase = wrapCycles(p.phase + cyclesPerSample * ratio);
        sum += std::sin(kTwoPi * p.phase) * p.amplitude;
    }
    float mix = sum / cache.weight;

    const float l = v.noiseLevel;
    if (l > 0.0f) {
        uint32_t x = v.noiseState;
        x ^= x >> 13;
        x ^= x << 7;
        x ^= x >> 17;
        v.noiseState = x;
        const float n = static_cast<float>(x & 0xFFFFu) / 32768.0f - 1.0f;
        mix = (1.0f - l) * mix + l * n;
        v.noiseLevel = std::max(0.0f, (1.0f - v.noiseDecay * dt * 60.0f) * l);
    }

    const float a = v.ampEnv.step(dt);
    return a * mix * v.volume * v.velocity;
}

}  // namespace

float Envelope::step(float dt) {
    switch (state) {
    case kOff:
        level = 0.0f;
        return 0.0f;
    case kAttack:
        level += dt / std::max(attack, kMinEnvelopeTime);
        if (level >= 1.0f) {
            level = 1.0f;
            state = kDecay;
        }
        break;
    case kDecay:
        level -= (1.0f - sustain) * dt / std::max(decay, kMinEnvelopeTime);
        if (level <= sustain) {
            level = sustain;
            state = kSustain;
        }
        break;
    case kSustain:
        break;
    case kRelease:
        level -= level * dt / std::max(release, kMinEnvelopeTime);
        if (level < 0.001f) {
            state = kOff;
            level = 0.0f;
        }
        break;
    default:
        state = kOff;
        level = 0.0f;
        break;
    }
    return level;
}

void Envelope::gate(bool on) {
    if (on)
        state = kAttack;
    else if (state != kOff)
        state = kRelease;
}

void Voice::noteOn(float frequency, float velocity_) {
    targetFreq = frequency;
    if (glide <= 0.0f) currentFreq = frequency;
    velocity = velocity_;
    ampEnv.gate(true);
    modEnv.gate(true);
    noiseLevel = noiseAmount;
    for (Partial& p : partials) p.phase = 0.0f;
}

void Voice::noteOff() {
    ampEnv.gate(false);
    modEnv.gate(false);
}

float Voice::sample() { return voiceSample(*this, cachePartials(partials)); }

void Voice::setInstrument(InstrumentPreset&& preset) {
    name = std::move(preset.name);
    partials = std::move(preset.partials);
    auto copyEnvelope = [](Envelope& to, const Envelope& from) {
        to.attack = from.attack;
        to.decay = from.decay;
        to.sustain = from.sustain;
        to.release = from.release;
        to.state = Envelope::kOff;
    };
    copyEnvelope(ampEnv, preset.ampEnv);
    copyEnvelope(modEnv, preset.modEnv);
    modRatio = preset.modRatio;
    modDepth = preset.modDepth;
    vibratoRate = preset.vibratoRate;
    vibratoDepth = preset.vibratoDepth;
    glide = preset.glide;
    volume = preset.volume;
    reverbSend = preset.reverbSend;
    noiseAmount = preset.noiseAmount;
    noiseDecay = preset.noiseDecay;
}

void Synth::noteOn(int channel, float frequency, float velocity) {
    if (channel < 0 || channel >= kSynthVoices) return;
    voices[static_cast<size_t>(channel)].noteOn(frequency, velocity);
}

void Synth::noteOff(int channel) {
    if (channel < 0 || channel >= kSynthVoices) return;
    voices[static_cast<size_t>(channel)].noteOff();
}

void Synth::releaseAll() {
    for (Voice& v : voices) v.noteOff();
}

void Synth::setChannelInstrument(int channel, const std::string& presetName) {
    if (channel < 0 || channel >= kSynthVoices) return;
    voices[static_cast<size_t>(channel)].setInstrument(makeInstrumentPreset(presetName));
}

void Synth::setSettingVolume(float volume) {
    if (!std::isfinite(volume)) return;
    settingVolume = volume;
    masterVolume = volume;
}

int16_t synthSoftClip(float y) {
    float shaped = y / (std::fabs(y) + 1.0f);
    if (!(shaped >= -1.0f && shaped <= 1.0f)) shaped = 0.0f;  // NaN, or infinity over infinity
    return static_cast<int16_t>(shaped * kSynthPeak);          // truncates toward zero
}

float midiNoteFrequency(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

void Synth::render(int16_t* out, int frames) {
    if (out == nullptr || frames < 1) return;
    FlushDenormals flush;
    float dry[kChunkFrames];
    float wet[kChunkFrames];
    for (int done = 0; done < frames;) {
        const int n = std::min(kChunkFrames, frames - done);
        std::fill_n(dry, n, 0.0f);
        std::fill_n(wet, n, 0.0f);
        // Voice by voice over the chunk adds into each frame in channel order,
        // the same sums as voice by voice within each frame.
        for (Voice& v : voices) {
            if (!v.sounding()) continue;
            const PartialCache cache = cachePartials(v.partials);
            const float send = v.reverbSend;
            for (int f = 0; f < n && v.sounding(); ++f) {
                const float s = voiceSample(v, cache);
                dry[f] += (1.0f - send) * s;
                wet[f] += send * s;
            }
        }
        for (int f = 0; f < n; ++f) {
            const float y = (reverb.process(wet[f]) + dry[f]) * masterVolume;
            const int16_t sample = synthSoftClip(y);
            out[2 * (done + f)] = sample;
            out[2 * (done + f) + 1] = sample;
        }
        done += n;
    }
}
