#pragma once

#include <string>

#include "core/StageData.h"

// The editor's writer of the stage file format the game reads. Values are
// separated by one blank; floats use the stream's default format (at most six
// significant digits); some coordinates are written truncated to integers.

// The whole file as text.
std::string formatLevelFile(const StageData& stage);

// Writes the file so that it is either replaced whole or left as it was: a
// temporary file in the target's folder is written, flushed, synced and then
// renamed over the target. True only when every step succeeded.
bool writeLevelFile(const StageData& stage, const std::string& path);

// The same for any text; the building block of writeLevelFile.
bool writeFileAtomically(const std::string& path, const std::string& text);
