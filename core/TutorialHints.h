#pragma once

#include <vector>

#include "core/Progress.h"
#include "core/StageRuntime.h"

// The named areas of the first four stages, shown on the captured map.
std::vector<StageZone> stageZonesFor(int stageIndex);

// The built-in stages' hint scrolls as the difficulty allows them: every one
// on EASY, the first two stages' on MEDIUM, none on HARD. The control texts
// name the pad's buttons when a controller is open.
std::vector<HintScroll> tutorialHintsFor(int stageIndex, const DifficultyPreset& difficulty, bool controllerOpen);
