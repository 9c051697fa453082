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
constexpr int kBankPartials = 32;           // partials summed four at a time; more take the slow path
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

#ifdef DREVIN_HAVE_MXCSR
// sin(2 pi x) for four phases in cycles, x >= 0 and below about 2^22. Folded
// into a quarter cycle and summed as a Taylor series to z^11: within 3e-7 of
// the library sine, below what a 16-bit sample can show.
inline __m128 sinCycles4(__m128 x) {
    const __m128 r = _mm_sub_ps(x, _mm_cvtepi32_ps(_mm_cvtps_epi32(x)));  // -0.5..0.5 (round to nearest)
    const __m128 half = _mm_set1_ps(0.5f);
    __m128 t = _mm_min_ps(r, _mm_sub_ps(half, r));
    t = _mm_max_ps(t, _mm_sub_ps(_mm_sub_ps(_mm_setzero_ps(), half), t));
    const __m128 z = _mm_mul_ps(t, _mm_set1_ps(kTwoPi));  // -pi/2..pi/2
    const __m128 z2 = _mm_mul_ps(z, z);
    __m128 p = _mm_set1_ps(-1.0f / 39916800.0f);
    p = _mm_add_ps(_mm_mul_ps(p, z2), _mm_set1_ps(1.0f / 362880.0f));
    p = _mm_add_ps(_mm_mul_ps(p, z2), _mm_set1_ps(-1.0f / 5040.0f));
    p = _mm_add_ps(_mm_mul_ps(p, z2), _mm_set1_ps(1.0f / 120.0f));
    p = _mm_add_ps(_mm_mul_ps(p, z2), _mm_set1_ps(-1.0f / 6.0f));
    p = _mm_add_ps(_mm_mul_ps(p, z2), _mm_set1_ps(1.0f));
    return _mm_mul_ps(p, z);
}
#endif

// A voice's partials laid out for summing four at a time while a chunk renders;
// the phases go back into the voice afterwards.
struct PartialBank {
    alignas(16) float phase[kBankPartials];
    alignas(16) float ratio[kBankPartials];  // ratio x 2^(detune / 1200)
    alignas(16) float amplitude[kBankPartials];
    float weight;  // 0.001 + the sum of the amplitudes
    int count;     // partials in the voice
    int padded;    // count rounded up to four; the padding has amplitude 0
    bool banked;   // false: too many partials, summed straight from the voice

    explicit PartialBank(const std::vector<Partial>& partials) {
        count = static_cast<int>(partials.size());
        banked = count <= kBankPartials;
        padded = banked ? (count + 3) / 4 * 4 : 0;
        weight = 0.001f;
        for (const Partial& p : partials) weight += p.amplitude;
        for (int k = 0; k < padded; ++k) {
            const bool real = k < count;
            const Partial& p = partials[static_cast<size_t>(real ? k : 0)];
            phase[k] = real ? p.phase : 0.0f;
            ratio[k] = real ? p.ratio * std::exp2(p.detuneCents / 1200.0f) : 0.0f;
            amplitude[k] = real ? p.amplitude : 0.0f;
        }
    }
    void storePhases(std::vector<Partial>& partials) const {
        if (!banked) return;
        for (int k = 0; k < count; ++k) partials[static_cast<size_t>(k)].phase = phase[k];
    }

    // Advances every partial by `cycles` x its ratio and returns the amplitude-weighted sum of sines.
    float sum(float cycles, std::vector<Partial>& partials) {
        if (!banked) {
            float total = 0.0f;
            for (Partial& p : partials) {
                p.phase = wrapCycles(p.phase + cycles * p.ratio * std::exp2(p.detuneCents / 1200.0f));
                total += std::sin(kTwoPi * p.phase) * p.amplitude;
            }
            return total;
        }
#ifdef DREVIN_HAVE_MXCSR
        const __m128 step = _mm_set1_ps(cycles);
        const __m128 one = _mm_set1_ps(1.0f);
        __m128 acc = _mm_setzero_ps();
        for (int k = 0; k < padded; k += 4) {
            __m128 ph = _mm_add_ps(_mm_load_ps(phase + k), _mm_mul_ps(step, _mm_load_ps(ratio + k)));
            // Above one cycle: drop the whole cycles (phases are never negative).
            const __m128 whole = _mm_cvtepi32_ps(_mm_cvttps_epi32(ph));
            ph = _mm_sub_ps(ph, _mm_and_ps(_mm_cmpgt_ps(ph, one), whole));
            _mm_store_ps(phase + k, ph);
            acc = _mm_add_ps(acc, _mm_mul_ps(sinCycles4(ph), _mm_load_ps(amplitude + k)));
        }
        alignas(16) float lanes[4];
        _mm_store_ps(lanes, acc);
        return (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
#else
        float total = 0.0f;
        for (int k = 0; k < count; ++k) {
            phase[k] = wrapCycles(phase[k] + cycles * ratio[k]);
            total += std::sin(kTwoPi * phase[k]) * amplitude[k];
        }
        return total;
#endif
    }
};

// One sample of a voice, in the order glide, vibrato, modulation, partials,
// noise, envelope. The caller checks that the amplitude envelope sounds.
inline float voiceSample(Voice& v, PartialBank& bank) {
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

    // Cycles per sample of the fundamental, kept within 0..1 (0..44,100 Hz) so
    // that no phase can run away or go negative.
    const float cycles = std::fmin(std::fmax(v.currentFreq * pitch * dt, 0.0f), 1.0f);
    float mix = bank.sum(cycles, v.partials) / bank.weight;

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

void Voice::noteOn(float frequency, float gain) {
    targetFreq = frequency;
    if (glide <= 0.0f) currentFreq = frequency;
    velocity = gain;
    ampEnv.gate(true);
    modEnv.gate(true);
    noiseLevel = noiseAmount;
    for (Partial& p : partials) p.phase = 0.0f;
}

void Voice::noteOff() {
    ampEnv.gate(false);
    modEnv.gate(false);
}

float Voice::sample() {
    PartialBank bank(partials);
    const float s = voiceSample(*this, bank);
    bank.storePhases(partials);
    return s;
}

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
            PartialBank bank(v.partials);
            const float send = v.reverbSend;
            for (int f = 0; f < n && v.sounding(); ++f) {
                const float s = voiceSample(v, bank);
                dry[f] += (1.0f - send) * s;
                wet[f] += send * s;
            }
            bank.storePhases(v.partials);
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
