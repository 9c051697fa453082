#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Synth;

struct Note {
    int32_t channel = 0;       // voice 0..15; other channels are carried but never sound
    float frequencyHz = 440.0f;
    float velocity = 1.0f;
    float startSeconds = 0.0f; // within the loop
    float endSeconds = -1.0f;  // the channel's release; negative: never released by the sequencer
};

struct Song {
    std::string name;
    float loopLength = 4.0f;  // s
    std::vector<Note> notes;
};

// A note end as the sequencer looks for it: the release list is kept sorted by
// time so a block costs the notes it touches, not the whole song per sample.
struct NoteRelease {
    float endSeconds = 0.0f;
    int32_t channel = 0;
};

// A song made ready to play: notes sorted by start, note ends sorted by time.
// Built on the game thread, outside the audio lock.
struct ScheduledSong {
    Song song;
    std::vector<NoteRelease> releases;
};
ScheduledSong scheduleSong(Song song);

// Plays one looping song on the synthesiser, sample-accurately, from the mix callback.
struct Sequencer {
    Sequencer() = default;
    explicit Sequencer(Synth* target) : synth(target) {}

    // Starts and releases the notes of the next `frames` samples (audio thread,
    // once per block, before the synthesiser renders it).
    void tick(int frames);
    // Swaps the scheduled song in and starts it from its beginning; the old
    // song is left in `next` so the caller can free it outside the lock.
    // Every sounding voice is released.
    void begin(ScheduledSong& next);

    Synth* synth = nullptr;  // not owned
    Song song;
    // s within the loop; double so that long loops keep their tempo and still wrap
    double time = 0.0;
    int32_t nextNote = 0;
    float fadeTarget = 1.0f;   // the master volume fade run by the mix callback
    float fadeSeconds = 1.0f;  // s per unit of volume
    bool fading = false;

    std::vector<NoteRelease> releases;
    size_t releaseFirst = 0;  // releases[releaseFirst, releaseEnd) lie within the last two samples
    size_t releaseEnd = 0;
};
