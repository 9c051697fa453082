/*
 * Builds the stage-clear jingle and the soul-shard chime as PCM on first use, and decodes each
 * demon sound once into demonSoundCache. Every play or stop method decodes, builds or copies
 * before taking the device lock, and under the lock only swaps or moves finished vectors and
 * resets positions. Replaced buffers are therefore freed after the lock is released.
 */
#include "audio/Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "audio/AudioSystem.h"
#include "audio/Mp3Decoder.h"

namespace {

constexpr int32_t kJingleFrames = 44100;  // 1 s
constexpr int32_t kChimeFrames = 17640;   // 0.4 s
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

struct ChimeNote {
    float frequency;  // Hz
    int32_t startFrame;
};
constexpr ChimeNote kChimeNotes[] = {
    {1046.5f, 0},
    {1318.5f, 2646},  // 0.06 s
    {1568.0f, 5292},  // 0.12 s
};
static_assert(std::size(kChimeNotes) == 3);

// The jingle's noise runs on for the whole program, so every build after the
// first would differ; only the first is ever made.
uint32_t g_jingleNoise = kJingleNoiseSeed;

int16_t saturate(int32_t v) { return static_cast<int16_t>(std::clamp(v, -32767, 32767)); }

}  // namespace

std::vector<int16_t> buildStageClearJingle(uint32_t& noiseState) {
    std::vector<int16_t> pcm(2 * kJingleFrames, 0);
    float phase = 0.0f;  // cycles
    for (int32_t i = 0; i < kJingleFrames; ++i) {
        const float t = static_cast<float>(i) / 44100.0f;
        float envelope = 1.0f;
        // Linear attack over the first 50 ms, full level until 0.6 s, then a linear fall reaching
        // zero at 1.0 s; at t = 0.8 s the envelope is 1 - 0.2/0.4 = 0.5.
        if (t < 0.05f)
            envelope = t / 0.05f;
        else if (t >= 0.6f)
            envelope = std::max(0.0f, 1.0f - (t - 0.6f) / 0.4f);

        const float tone = std::sin(kTwoPi * phase);
        // The frequency sweeps from 80 Hz to 800 Hz by 0.5 s and then holds: at t = 0.25 s it is
        // 80 + 720 × 0.5 = 440 Hz. Phase is kept in cycles and wrapped so it stays small.
        phase += (80.0f + 720.0f * std::min(2.0f * t, 1.0f)) / 44100.0f;
        if (phase > 1.0f) phase -= 1.0f;

        // Linear congruential step; the low 15 bits map 0 to -1 and 32767 to about +1.
        noiseState = noiseState * 1103515245u + 12345u;
        const float noise = static_cast<float>(noiseState & 0x7FFF) / 16383.5f - 1.0f;

        // Noise fades in over its first 0.25 s; at full envelope the peak is (0.2 + 0.4) × 26000 =
        // 15600, well inside 16-bit range.
        float v = (noise * envelope * 0.2f * std::min(4.0f * t, 1.0f) + tone * envelope * 0.4f) * 26000.0f;
        v = std::clamp(v, -32767.0f, 32767.0f);
        const int32_t s = static_cast<int32_t>(v);
        pcm[2 * i] = saturate(pcm[2 * i] + s);
        pcm[2 * i + 1] = saturate(pcm[2 * i + 1] + s);
    }
    return pcm;
}

std::vector<int16_t> buildShardChime() {
    std::vector<int16_t> pcm(2 * kChimeFrames, 0);
    for (const ChimeNote& note : kChimeNotes) {
        float phase = 0.0f;  // cycles
        // Every note rings to the end of the buffer, so later notes are added over the decaying
        // tails of earlier ones.
        for (int32_t k = note.startFrame; k < kChimeFrames; ++k) {
            const float x = kTwoPi * phase;
            const float decay = std::exp(-12.0f * static_cast<float>(k - note.startFrame) / 44100.0f);
            const auto v =
                static_cast<int16_t>((0.7f * std::sin(x) + 0.2f * std::sin(2.0f * x)) * decay * 0.35f * 28000.0f);
            pcm[2 * k] = saturate(pcm[2 * k] + v);
            pcm[2 * k + 1] = saturate(pcm[2 * k + 1] + v);
            phase += note.frequency / 44100.0f;
            if (phase > 1.0f) phase -= 1.0f;
        }
    }
    return pcm;
}

void AudioSystem::playStageClearJingle() {
    if (!deviceOpen) return;
    // Built unlocked into a vector of its own; the callback never sees it
    // until it is moved in together with its start position.
    std::vector<int16_t> built;
    // Built only while jinglePcm is empty; later calls just rewind jinglePos to 0 and replay the
    // stored buffer.
    if (jinglePcm.empty()) built = buildStageClearJingle(g_jingleNoise);
    Lock lock(*this);
    if (!built.empty()) jinglePcm = std::move(built);
    jinglePos = 0;
}

void AudioSystem::playShardChime() {
    if (!deviceOpen) return;
    std::vector<int16_t> built;
    if (chimePcm.empty()) built = buildShardChime();
    Lock lock(*this);
    if (!built.empty()) chimePcm = std::move(built);
    chimePos = 0;
}

const std::vector<int16_t>* AudioSystem::demonSound(const std::string& path) {
    auto it = demonSoundCache.find(path);
    // A failed decode stores nothing, so a later request for the same path tries loadMp3 again.
    // std::map keeps element addresses stable across inserts, so the returned pointer stays valid.
    if (it != demonSoundCache.end()) return &it->second;
    std::vector<int16_t> pcm;
    if (!loadMp3(path, pcm)) return nullptr;
    return &demonSoundCache.emplace(path, std::move(pcm)).first->second;
}

void AudioSystem::preloadDemonSounds() {
    for (const char* name : {"d1", "d2", "d3", "d4", "d5", "d6"}) {
        const std::string path = findMusicPath(name);
        if (!path.empty()) demonSound(path);
    }
}

bool AudioSystem::playDemonSound(const std::string& path, bool loop) {
    const std::vector<int16_t>* decoded = demonSound(path);
    if (!decoded) return false;
    std::vector<int16_t> pcm = *decoded;  // copied unlocked; the cache keeps its own
    {
        Lock lock(*this);
        std::swap(demonPcm, pcm);
        demonPos = 0;
        demonPlaying = true;
        demonLoop = loop;
        demonLoopStart = 0;
    }
    return true;  // the previous sound is freed here, unlocked
}

bool AudioSystem::playDemonSoundChain(const std::string& firstPath, const std::string& loopPath) {
    std::vector<int16_t> first;
    std::vector<int16_t> second;
    if (const std::vector<int16_t>* d = demonSound(firstPath)) first = *d;
    if (const std::vector<int16_t>* d = demonSound(loopPath)) second = *d;
    bool playing = false;
    {
        Lock lock(*this);
        // With the first sound decoded it plays once, and the mixer switches to the queued second
        // sound, looping, when it ends. Otherwise the second loops at once and the old queue is
        // emptied. If neither decoded, the streams stay as they were.
        if (!first.empty()) {
            std::swap(demonPcm, first);
            demonPos = 0;
            demonPlaying = true;
            demonLoop = false;
            std::swap(demonQueuedPcm, second);
            demonQueuedLoop = true;
        } else if (!second.empty()) {
            std::swap(demonPcm, second);
            demonPos = 0;
            demonPlaying = true;
            demonLoop = true;
            std::swap(demonQueuedPcm, first);  // `first` is empty here
        }
        playing = !demonPcm.empty();
    }
    return playing;
}

void AudioSystem::stopDemonSound() {
    std::vector<int16_t> current;
    std::vector<int16_t> queued;
    {
        Lock lock(*this);
        demonPlaying = false;
        demonPos = -1;
        std::swap(demonPcm, current);
        std::swap(demonQueuedPcm, queued);
    }
}
