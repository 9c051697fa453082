#include <utility>

#include "audio/AudioSystem.h"
#include "audio/SongFile.h"
#include "core/FileText.h"
#include "core/Log.h"

void AudioSystem::playSong(const std::string& name) { loadMusFile(name + ".mus"); }

bool AudioSystem::loadMusFile(const std::string& fileName) {
    const std::string path = findMusicDir() + fileName;
    std::string text;
    switch (readFileText(path, text)) {
        case FileText::Read: break;
        // No song file is usual: the game asks for one that may not exist.
        case FileText::Missing: return false;
        // One that is there but does not read is worth a word.
        case FileText::Unreadable: gameLog("Audio: song file %s cannot be read, skipped", path.c_str()); return false;
    }
    Song song;
    parseMusText(text, song);
    if (song.notes.empty()) gameLog("Audio: song file %s holds no notes; it plays as silence", path.c_str());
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
