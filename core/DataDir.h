#pragma once

#include <string>

// The directory that holds the stage files: "data" under the working
// directory when it is a directory; else the first "data" directory holding a
// .dat file in the program's directory or one of its five nearest parents;
// else "data". Searched afresh on every call; never fails.
std::string findDataDir();

// The search above the working directory, starting at `programDir` (the
// program's directory, a trailing separator allowed); "data" when none matches.
std::string findDataDirFrom(const std::string& programDir);
