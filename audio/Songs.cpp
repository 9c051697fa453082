#include <SDL.h>

#include <utility>

#include "audio/AudioSystem.h"
#include "audio/SongFile.h"

namespace {

// The audio lock, when a device is open; without one the callback never runs.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_ != 0) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_ != 0) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

void AudioSystem::playSong(const std::string& name) { loadMusFile(name + ".mus"); }

bool AudioSystem::loadMusFile(const std::string& fileName) {
    Song song;
    if (!parseMusFile(findMusicDir() + fileName, song)) return false;
    startSong(std::move(song));
    return true;
}

void AudioSystem::startSong(Song song) {
    // Sorting and the release list are built here, outside the lock; the
    // callback only ever sees a finished song.
    ScheduledSong next = scheduleSong(std::move(song));
    {
        DeviceLock lock(device);
        sequencer.begin(next);
        // A death or a stage clear may have faded the synthesiser out: a new
        // song is heard at the MUSIC setting's level again.
        sequencer.fading = false;
        synth.masterVolume = synth.settingVolume;
    }
    // `next` now holds the old song, freed here outside the lock.
}
