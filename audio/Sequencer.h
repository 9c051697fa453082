#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/Synth.h"

// Placeholder until the synthesiser lands: the song model and the sequencer
// fields the mixer reads; ticking does nothing yet.

struct Note {
    int32_t channel = 0;
    float frequencyHz = 440.0f;
    float velocity = 1.0f;
    float startSeconds = 0.0f;
    float endSeconds = -1.0f;
};

struct Song {
    std::string name;
    float loopLength = 4.0f;  // s
    std::vector<Note> notes;
};

class Sequencer {
public:
    explicit Sequencer(Synth* target = nullptr) : synth(target) {}
    void tick(int32_t) {}

    Synth* synth = nullptr;
    Song song;
    float time = 0.0f;
    int32_t nextNote = 0;
    float fadeTarget = 1.0f;
    float fadeSeconds = 1.0f;
    bool fading = false;
};
