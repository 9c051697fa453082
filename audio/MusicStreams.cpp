/*
 * Decodes an MP3 on the calling thread, then swaps the samples into the mixer's music state under
 * the lock, so the audio side only ever sees a finished buffer. The three play calls differ only
 * in the loop start they pass. Pause, resume, ramp, fade and stop change only flags, position and
 * volume step, which the mixer reads.
 */
#include <cmath>
#include <string>
#include <utility>

#include "audio/AudioSystem.h"
#include "audio/Mp3Decoder.h"

void AudioSystem::startMusic(std::vector<int16_t>& pcm, int32_t loopStart) {
    {
        Lock lock(*this);
        std::swap(musicPcm, pcm);
        musicPos = 0;
        musicLoopStart = loopStart;
        musicPlaying = true;
        musicVolume = 1.0f;
        releaseAllVoices();
    }
    // `pcm` now holds the previous buffer; it is freed by the caller, unlocked.
}

bool AudioSystem::playMusicLoop(const std::string& path) {
    std::vector<int16_t> pcm;
    if (!loadMp3(path, pcm)) return false;
    startMusic(pcm, 0);
    return true;
}

bool AudioSystem::playMusicLoopFrom(const std::string& path, float loopStartSeconds) {
    std::vector<int16_t> pcm;
    if (!loadMp3(path, pcm)) return false;
    // Samples, not frames; a loop point outside the file loops the whole file.
    const double frames = std::trunc(static_cast<double>(loopStartSeconds) * kMixRate);
    // Frames are truncated before doubling, so 1000.7 frames becomes 1000 frames, or 2000 samples,
    // and the loop always starts on a frame's first sample.
    const double samples = 2.0 * frames;
    int32_t loopStart = 0;
    if (samples >= 0.0 && samples < static_cast<double>(pcm.size())) loopStart = static_cast<int32_t>(samples);
    startMusic(pcm, loopStart);
    return true;
}

bool AudioSystem::playMusicOnce(const std::string& path) {
    std::vector<int16_t> pcm;
    if (!loadMp3(path, pcm)) return false;
    // -1 is passed here, where the looping calls pass 0 or a sample index.
    startMusic(pcm, -1);
    return true;
}

void AudioSystem::playTitleMusic() {
    // Names are tried in order and the first one findMusicPath locates is played; a file that is
    // found but fails to decode does not fall through to the next name.
    for (const char* name : {"drv-title", "drevin-title", "Drevin-title"}) {
        const std::string path = findMusicPath(name);
        if (!path.empty()) {
            playMusicLoop(path);
            return;
        }
    }
    // With no title file the current stream stops, but its buffer is kept.
    Lock lock(*this);
    musicPlaying = false;
}

void AudioSystem::playStageMusic(int32_t stageIndex, const std::string& customName) {
    std::string path;
    if (!customName.empty()) path = findMusicPath(customName);
    // stageIndex 0 looks for "stage1"; when neither name is found, whatever music is playing
    // carries on.
    if (path.empty()) path = findMusicPath("stage" + std::to_string(stageIndex + 1));
    if (!path.empty()) playMusicLoopFrom(path, 15.0f);
}

void AudioSystem::pauseMusic() {
    Lock lock(*this);
    if (!musicPlaying) return;
    // The position is saved because resumeMusic restores it rather than trusting the live
    // musicPos.
    musicSavedPos = musicPos;
    musicPlaying = false;
    musicPaused = true;
}

void AudioSystem::resumeMusic() {
    Lock lock(*this);
    // Only a stream stopped by pauseMusic comes back; stopAll clears musicPaused.
    if (!musicPaused || musicPcm.empty()) return;
    musicPos = musicSavedPos;
    musicPlaying = true;
    musicPaused = false;
    musicVolume = 1.0f;
}

void AudioSystem::rampMusicVolume(float target, float seconds) {
    Lock lock(*this);
    musicTargetVolume = target;
    if (!musicPlaying && !musicPaused) {
        musicVolume = target;
        musicRamping = false;
        return;
    }
    // Applied once per sample, so the ramp takes half the given seconds of sound.
    musicStep = seconds > 0.001f ? std::fabs(target - musicVolume) / (seconds * 44100.0f) : 999.0f;
    musicFadingOut = false;
    musicRamping = true;
}

void AudioSystem::fadeOutAll(float seconds) {
    fadeSynthTo(0.0f, seconds);
    if (!musicPlaying) return;
    Lock lock(*this);
    // The step is measured from full volume, 1 / (seconds x 44,100); 0 s or less gives a step of
    // 1.
    musicStep = seconds > 0.0f ? 1.0f / (seconds * 44100.0f) : 1.0f;
    musicFadingOut = true;
}

void AudioSystem::stopAll() {
    Lock lock(*this);
    releaseAllVoices();
    musicPlaying = false;
    musicFadingOut = false;
    musicVolume = 1.0f;
    musicLoopStart = 0;
    // Forget a paused stream too, so a later resume cannot bring back music
    // from before the stop.
    musicPaused = false;
}

bool AudioSystem::isMusicPlaying() const { return musicPlaying; }
