#pragma once

#include <string>

#include "core/StageData.h"

// Placeholder until the stage file reader lands (bodies in PlaceholdersPlay.cpp).
std::string stagePath(int level, int stage);
bool loadStageFile(const std::string& path, StageData& out);
