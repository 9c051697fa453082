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
    // Placeholder until the mixer lands: what the editor's audio bridge calls.
    bool playMusicLoopFrom(const std::string&, float) { return false; }
    bool loadMusFile(const std::string&) { return false; }

    SDL_AudioDeviceID device = 0;
    bool deviceOpen = false;
};

// Looks for data/music/<name>.mp3; empty when not found.
std::string findMusicPath(const std::string& name);
