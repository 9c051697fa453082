#pragma once

#include <string>
#include <string_view>

#include "core/StageData.h"

// The stage file: text, one record a line ("KEY values..."), a map block of
// tile characters between "MAP" and "END_MAP". The game and the editor both
// read stages through here.

// What a read noticed without failing; each is also logged.
struct StageReadNotes {
    bool mapNotClosed = false;  // the map block ran to the end of the file
    int rowsIgnored = 0;        // map rows beyond the grid's last row
    // Lines the reader knew: records with a known key, the map block's lines
    // and the header "# Drevin Level File v1". None at all: not a stage file.
    int recordsRecognised = 0;
    int scrollsNamed = 0;        // SCROLL lines without an id, given the editor's next ids
    int shardsNamed = 0;         // SHARD lines without an id, likewise
    int decorationsDropped = 0;  // DECO lines without a kind
};

// Reads a whole stage from text into `out`, which is reset to a default
// stage first. Never fails: unreadable values read as 0 (or keep their
// defaults where a record says so), unknown keys are ignored. Outside the map
// block a tab, vertical tab or form feed is a blank and other control
// characters are dropped, so no value holds one; what the editor writes back
// from a stage read here reads back the same.
StageReadNotes readStageText(std::string_view text, StageData& out);

// Opens and reads a stage file. False, with `out` untouched, only when the
// file cannot be opened or read (a directory, say). `notes`, when given,
// receives what the read noticed.
bool loadStageFile(const std::string& path, StageData& out, StageReadNotes* notes = nullptr);

// "<data dir>/<level>-<stage>.dat".
std::string stagePath(int level, int stage);
