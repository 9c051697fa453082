/*
 * Names the forty background themes in table order and maps any index, however far out of range,
 * to one of them.
 */
#include "render/BackgroundThemes.h"

#include <algorithm>
#include <iterator>

namespace {

// Row 4 * hell + stage: four rows per hell, so row 5 is "Lava Abyss II".
constexpr const char* kThemeNames[] = {
    "Infernal Caverns I", "Infernal Caverns II", "Infernal Caverns III", "Infernal Caverns IV",
    "Lava Abyss I",       "Lava Abyss II",       "Lava Abyss III",       "Lava Abyss IV",
    "Bone Cathedral I",   "Bone Cathedral II",   "Bone Cathedral III",   "Bone Cathedral IV",
    "Demon Citadel I",    "Demon Citadel II",    "Demon Citadel III",    "Demon Citadel IV",
    "Frozen Torment I",   "Frozen Torment II",   "Frozen Torment III",   "Frozen Torment IV",
    "Plague Marshes I",   "Plague Marshes II",   "Plague Marshes III",   "Plague Marshes IV",
    "Soul Furnace I",     "Soul Furnace II",     "Soul Furnace III",     "Soul Furnace IV",
    "Blood Wastes I",     "Blood Wastes II",     "Blood Wastes III",     "Blood Wastes IV",
    "Void Abyss I",       "Void Abyss II",       "Void Abyss III",       "Void Abyss IV",
    "Pandemonium I",      "Pandemonium II",      "Pandemonium III",      "Pandemonium IV",
};
// A theme added to the count without a name, or the other way round, fails to compile.
static_assert(std::size(kThemeNames) == kBackgroundThemeCount);

}  // namespace

const char* backgroundThemeName(int index) {
    // Out-of-range indices go to the nearest end: -3 gives "Infernal Caverns I" and 99 gives
    // "Pandemonium IV".
    return kThemeNames[std::clamp(index, 0, kBackgroundThemeCount - 1)];
}
