#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "audio/AudioSystem.h"

namespace {

constexpr float kDemonGain = 0.85f;

// Sums never reach -32768, so a mix is symmetric around zero.
inline int16_t saturate(int32_t v) { return static_cast<int16_t>(std::clamp(v, -32767, 32767)); }

// Adds a one-shot buffer at unity gain from *pos on; *pos becomes -1 at its end.
void mixOneShot(int16_t* out, int32_t samples, const std::vector<int16_t>& pcm, int32_t& pos) {
    if (pos < 0 || pcm.empty()) return;
    const int32_t size = static_cast<int32_t>(pcm.size());
    for (int32_t i = 0; i < samples && pos < size; ++i, ++pos) out[i] = saturate(out[i] + pcm[pos]);
    if (pos >= size) pos = -1;
}

}  // namespace

void AudioSystem::audioCallback(void* userdata, Uint8* stream, int len) {
    auto* audio = static_cast<AudioSystem*>(userdata);
    const int32_t frames = len / 4;
    audio->mixBlock(reinterpret_cast<int16_t*>(stream), frames);
    // A stray odd sample at the end of a buffer SDL never asks for: keep it quiet.
    if (len > frames * 4) std::memset(stream + frames * 4, 0, static_cast<size_t>(len - frames * 4));
}

void AudioSystem::mixBlock(int16_t* out, int32_t frames) {
    if (frames < 1) return;
    const int32_t samples = frames * 2;

    // Synthesiser fade: a distance of 1.0 takes fadeSeconds, whatever the start.
    if (sequencer.fading) {
        const float step = static_cast<float>(frames) / 44100.0f / std::max(0.01f, sequencer.fadeSeconds);
        const float diff = sequencer.fadeTarget - synth.masterVolume;
        if (step >= std::fabs(diff)) {
            synth.masterVolume = sequencer.fadeTarget;
            sequencer.fading = false;
        } else {
            synth.masterVolume += diff > 0.0f ? step : -step;
        }
    }

    sequencer.tick(frames);
    synth.render(out, frames);

    // Music: gain, fade-out and ramp move once per sample.
    if (musicPlaying.load(std::memory_order_relaxed) && !musicPcm.empty()) {
        const int32_t size = static_cast<int32_t>(musicPcm.size());
        bool playing = true;
        bool fadingOut = musicFadingOut.load(std::memory_order_relaxed);
        bool ramping = musicRamping.load(std::memory_order_relaxed);
        int32_t pos = musicPos;
        float volume = musicVolume;
        for (int32_t i = 0; i < samples; ++i) {
            if (pos < 0 || pos >= size) {
                pos = musicLoopStart;
                if (pos < 0 || pos >= size) {
                    playing = false;
                    break;
                }
            }
            out[i] = saturate(out[i] + static_cast<int32_t>(musicPcm[pos] * volume));
            ++pos;
            if (fadingOut) {
                volume -= musicStep;
                if (volume <= 0.0f) {
                    volume = 0.0f;
                    playing = false;
                    fadingOut = false;
                    break;
                }
            } else if (ramping) {
                const float diff = musicTargetVolume - volume;
                if (musicStep >= std::fabs(diff)) {
                    volume = musicTargetVolume;
                    ramping = false;
                } else {
                    volume += diff > 0.0f ? musicStep : -musicStep;
                }
            }
        }
        musicPos = pos;
        musicVolume = volume;
        musicPlaying.store(playing, std::memory_order_relaxed);
        musicFadingOut.store(fadingOut, std::memory_order_relaxed);
        musicRamping.store(ramping, std::memory_order_relaxed);
    }

    // Demon stream, with its queued follow-up taking over at the end.
    if (demonPlaying.load(std::memory_order_relaxed) && !demonPcm.empty()) {
        for (int32_t i = 0; i < samples; ++i) {
            if (demonPos < 0 || demonPos >= static_cast<int32_t>(demonPcm.size())) {
                if (demonLoop) {
                    const bool inside = demonLoopStart >= 0 && demonLoopStart < static_cast<int32_t>(demonPcm.size());
                    demonPos = inside ? demonLoopStart : 0;
                } else if (demonQueuedPcm.empty()) {
                    demonPlaying.store(false, std::memory_order_relaxed);
                    break;
                } else {
                    // The finished buffer stays in the (now empty) queue's
                    // storage, so nothing is freed on this thread.
                    std::swap(demonPcm, demonQueuedPcm);
                    demonQueuedPcm.clear();
                    demonLoop = demonQueuedLoop;
                    demonLoopStart = 0;
                    demonPos = 0;
                }
            }
            out[i] = saturate(out[i] + static_cast<int32_t>(kDemonGain * demonPcm[demonPos]));
            ++demonPos;
        }
    }

    mixOneShot(out, samples, chimePcm, chimePos);
    mixOneShot(out, samples, jinglePcm, jinglePos);
}
