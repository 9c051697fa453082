// Placeholder until the synthesiser lands: instruments and songs do nothing
// yet, so the game runs without its synthesiser tracks.
#include "audio/AudioSystem.h"

void AudioSystem::loadDefaultInstruments() {}

void AudioSystem::setChannelInstrument(int32_t, const std::string&) {}

void AudioSystem::playSong(const std::string& name) { loadMusFile(name + ".mus"); }

bool AudioSystem::loadMusFile(const std::string&) { return false; }

void AudioSystem::startSong(Song song) {
    Lock lock(*this);
    sequencer.song = std::move(song);
    sequencer.time = 0.0f;
    sequencer.nextNote = 0;
    releaseAllVoices();
}
