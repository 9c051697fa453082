#pragma once

#include <SDL.h>

#include <string>

// Placeholder until the mixer lands: opens the device with a silent callback
// so the rest of the game can run against it.
class AudioSystem {
public:
    AudioSystem() = default;
    ~AudioSystem() { shutdown(); }
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool init();
    void shutdown();
    static void audioCallback(void* userdata, Uint8* stream, int len);

    void playSong(const std::string&) {}
    void playMusicOnce(const std::string&) {}
    void playTitleMusic() {}
    void stopAll() {}
    void fadeOutSynth() {}
    void fadeOutAll() {}
    void pauseMusic() {}
    void resumeMusic() {}
    void setSynthVolume(float) {}
    bool isMusicPlaying() const { return false; }
    bool playMusicLoop(const std::string&) { return false; }
    void playStageMusic(int, const std::string&) {}
    void rampMusicVolume(float, float) {}
    void stopDemonSound() {}

    SDL_AudioDeviceID device = 0;
    bool deviceOpen = false;
};

// Looks for data/music/<name>.mp3; empty when not found.
std::string findMusicPath(const std::string& name);
