#include <utility>

#include "audio/AudioSystem.h"
#include "audio/SongFile.h"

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
        Lock lock(*this);
        sequencer.begin(next);
        // A death or a stage clear may have faded the synthesiser out: a new
        // song is heard at the MUSIC setting's level again.
        sequencer.fading = false;
        synth.masterVolume = synth.settingVolume;
    }
    // `next` now holds the old song, freed here outside the lock.
}
