#pragma once

#include <istream>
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
};

// Reads a whole stage from text into `out`, which is reset to a default
// stage first. Never fails: unreadable values read as 0 (or keep their
// defaults where a record says so), unknown keys are ignored.
StageReadNotes readStage(std::istream& in, StageData& out);
StageReadNotes readStageText(std::string_view text, StageData& out);

// Opens and reads a stage file. False, with `out` untouched, only when the
// file cannot be opened.
bool loadStageFile(const std::string& path, StageData& out);

// "<data dir>/<level>-<stage>.dat".
std::string stagePath(int level, int stage);
