#pragma once

#include <SDL.h>

#include <string>

#include "audio/Sequencer.h"
#include "audio/Synth.h"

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

    // Instruments (Presets.cpp) and songs (Songs.cpp).
    void loadDefaultInstruments();
    void setChannelInstrument(int channel, const std::string& presetName);
    void playSong(const std::string& name);
    bool loadMusFile(const std::string& fileName);
    void startSong(Song song);

    void playMusicOnce(const std::string&) {}
    void playTitleMusic() {}
    void stopAll() {}
    void fadeOutSynth() {}
    void fadeOutAll() {}
    void pauseMusic() {}
    void resumeMusic() {}
    void setSynthVolume(float volume) { synth.setSettingVolume(volume); }
    bool isMusicPlaying() const { return false; }

    Synth synth;
    Sequencer sequencer{&synth};
    SDL_AudioDeviceID device = 0;
    bool deviceOpen = false;
};

// Looks for data/music/<name>.mp3; empty when not found.
std::string findMusicPath(const std::string& name);
// The directory of the song files, ending in '/'.
std::string findMusicDir();
