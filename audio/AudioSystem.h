#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "audio/MusicFiles.h"
#include "audio/Sequencer.h"
#include "audio/Synth.h"

constexpr int32_t kMixRate = 44100;  // frames per second of everything the mixer plays

// The game's one audio object: the SDL device and everything mixed into it.
// All PCM buffers hold interleaved stereo 16-bit at 44,100 Hz, and every
// position counts samples (two per frame), not frames.
//
// Threads: SDL's audio thread runs `audioCallback` under the device lock; the
// game thread changes the fields below only inside `Lock` (which locks only
// while a device is open). Decoding, file searches and building buffers
// happen before taking the lock; only the finished vectors are swapped in
// under it and old buffers are freed after it is released. Flags that the
// game thread reads without the lock are atomic.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Holds the device lock for its lifetime when a device is open.
    class Lock {
    public:
        explicit Lock(const AudioSystem& audio);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device;
    };

    // AudioSystem.cpp: device, master volume and the synthesiser fade.
    bool init();
    void shutdown();
    void setSynthVolume(float volume);
    void fadeSynthTo(float target, float seconds);
    void fadeOutSynth();

    // Mixer.cpp: SDL's callback and the block it mixes.
    static void audioCallback(void* userdata, Uint8* stream, int len);
    void mixBlock(int16_t* out, int32_t frames);

    // MusicStreams.cpp: the music stream.
    bool playMusicLoop(const std::string& path);
    bool playMusicLoopFrom(const std::string& path, float loopStartSeconds);
    bool playMusicOnce(const std::string& path);
    void playTitleMusic();
    void playStageMusic(int32_t stageIndex, const std::string& customName);
    void pauseMusic();
    void resumeMusic();
    void rampMusicVolume(float target, float seconds);
    void fadeOutAll(float seconds);
    void stopAll();
    bool isMusicPlaying() const;

    // Effects.cpp: jingle, chime and the demon stream.
    void playStageClearJingle();
    void playShardChime();
    bool playDemonSound(const std::string& path, bool loop);
    bool playDemonSoundChain(const std::string& firstPath, const std::string& loopPath);
    void stopDemonSound();
    // Decodes the demon's sounds d1..d6 that exist, so no phase change has to.
    void preloadDemonSounds();

    // Presets.cpp: the channels' instruments (no lock: they run before the device opens).
    void loadDefaultInstruments();
    void setChannelInstrument(int32_t channel, const std::string& presetName);

    // Songs.cpp: songs.
    void playSong(const std::string& name);
    bool loadMusFile(const std::string& fileName);
    void startSong(Song song);

    // --- members, in declaration order ---
    Synth synth;
    Sequencer sequencer{&synth};  // plays on `synth`
    SDL_AudioDeviceID device = 0;
    bool deviceOpen = false;
    std::vector<int16_t> chimePcm;
    std::vector<int16_t> musicPcm;
    int32_t musicPos = 0;
    int32_t musicSavedPos = 0;
    std::atomic<bool> musicPaused{false};
    int32_t musicLoopStart = 0;  // -1: the stream stops at its end
    std::atomic<bool> musicPlaying{false};
    std::atomic<bool> musicFadingOut{false};
    float musicVolume = 1.0f;
    float musicStep = 0.0f;  // volume change per sample of the fade-out or the ramp
    float musicTargetVolume = 1.0f;
    std::atomic<bool> musicRamping{false};
    std::vector<int16_t> demonPcm;
    int32_t demonPos = -1;
    std::atomic<bool> demonPlaying{false};
    bool demonLoop = false;
    int32_t demonLoopStart = 0;
    std::vector<int16_t> demonQueuedPcm;
    bool demonQueuedLoop = false;
    int32_t chimePos = -1;
    std::vector<int16_t> jinglePcm;
    int32_t jinglePos = -1;
    // Demon sounds decoded once for the run, by path; game thread only.
    std::map<std::string, std::vector<int16_t>> demonSoundCache;

private:
    // Starts the music stream from a decoded file; loopStart as in musicLoopStart.
    void startMusic(std::vector<int16_t>& pcm, int32_t loopStart);
    // Sends every sounding envelope of every voice to release.
    void releaseAllVoices();
    // The decoded samples of a demon sound, from the cache or decoded now.
    const std::vector<int16_t>* demonSound(const std::string& path);
};
