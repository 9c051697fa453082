/*
 * Holds the built-in stages' named zones and hint scrolls as fixed tables keyed by stage index,
 * and filters them for a given stage. stageZonesFor copies the zone rows of a layout;
 * tutorialHintsFor first decides from the difficulty flags whether a stage gets hints at all, then
 * copies the matching rows and turns each row's control into key or pad text. The GameState
 * methods store these results in the game state when a stage is built.
 */
#include "core/TutorialHints.h"

#include "core/GameState.h"

namespace {

// stage is a layout index that is compared with the index passed to stageZonesFor.
struct ZoneRow {
    int stage;
    const char* id;
    float x, y, w, h;  // world px
};

// Stages 1 and 2 share their layout's zones.
constexpr ZoneRow kZones[] = {
    {0, "P01", 120, 30, 220, 40},
    {0, "A01", 10, 60, 110, 70},
    {0, "A03", 10, 80, 460, 50},
    {1, "P02", 110, 40, 190, 50},
    {1, "A05", 10, 10, 100, 80},
    {1, "A07", 10, 100, 460, 30},
    {3, "P04", 10, 50, 220, 70},
    {3, "P05", 250, 50, 210, 70},
};

// Which control a scroll's third line names.
enum class Control { None, Move, Jump, Crouch, Crate };

struct HintRow {
    int stage;
    const char* id;
    float x, y;  // world px
    const char* line1;
    const char* line2;
    // line3 is stored as a control and not as text, so the wording can follow whether a pad is
    // open when the hints are built.
    Control line3;
    bool easyOnly;
};

constexpr HintRow kHints[] = {
    {0, "SC01", 40, 120, "MOVE LEFT AND RIGHT TO WALK.", "FIND THE PLATFORMS TO THE RIGHT.", Control::Move, false},
    {0, "SC02", 80, 120, "JUMP ONTO THE PLATFORM ABOVE.", "THEN JUMP AGAIN TO REACH HIGHER.", Control::Jump, false},
    {0, "SC03", 140, 60, "A CRATE SITS ON THE HIGH LEDGE.", "PUSH IT OFF \u2014 IT WILL FALL INTO THE GAP.",
     Control::Crate, false},
    {0, "SC04", 160, 120, "STEP ONTO THE CRATE IN THE GAP.", "SPRINT-JUMP FROM IT TO CLEAR THE GAP.", Control::Jump,
     false},
    {0, "SC05", 40, 60, "COVER OBJECTS WILL HIDE YOU", "FROM THE DEMON IN LATER STAGES.", Control::Crouch, false},
    {0, "SC06", 300, 70, "COLLECT ALL SOUL SHARDS", "TO OPEN THE EXIT PORTAL.", Control::None, false},
    {1, "SC07", 60, 80, "TWO CRATES MUST BRIDGE THE GAP.", "PUSH ONE FROM EACH SIDE.", Control::Crate, false},
    {1, "SC08", 30, 50, "RED GLOW MEANS THE DEMON NEARS.", "CROUCH IN A COVER ZONE TO HIDE.", Control::Crouch, false},
    {2, "SC09", 100, 40, "PUSH THE CRATE OFF THE LEDGE", "TO BRIDGE THE GAP BELOW.", Control::Crate, false},
    {2, "SC10", 40, 60, "THE DEMON EYE SWEEPS LEFT TO RIGHT.", "MOVE DURING THE SAFE WINDOW.", Control::None, false},
    {3, "SC11", 120, 40, "PLACE BOTH CRATES PRECISELY.", "PLACE THE RIGHT SIDE CRATE FIRST.", Control::Crate, true},
};
// Adding or removing a hint row means this count has to change as well.
static_assert(sizeof(kHints) / sizeof(kHints[0]) == 11);

// Each names only keys and buttons that do the thing: a pad crouches with the
// d-pad or the stick held down (its X button does nothing in play).
const char* controlText(Control control, bool pad) {
    switch (control) {
        case Control::None: return "";
        case Control::Move: return pad ? "ARROWS/WASD  OR  LEFT STICK" : "ARROW KEYS OR WASD";
        case Control::Jump: return pad ? "SPACE/UP  OR  A BUTTON" : "SPACE OR UP ARROW";
        case Control::Crouch: return pad ? "DOWN/S  OR  D-PAD DOWN" : "DOWN ARROW OR S";
        case Control::Crate: return "WALK INTO THE CRATE TO PUSH IT";
    }
    // This line is reached only for a value outside the named enumerators.
    return "";
}

}  // namespace

std::vector<StageZone> stageZonesFor(int stageIndex) {
    // Stage 2 reuses stage 1's zones.
    const int layout = stageIndex == 2 ? 1 : stageIndex;
    std::vector<StageZone> zones;
    for (const ZoneRow& z : kZones)
        if (z.stage == layout) zones.push_back({z.id, z.x, z.y, z.w, z.h});
    return zones;
}

std::vector<HintScroll> tutorialHintsFor(int stageIndex, const DifficultyPreset& difficulty, bool controllerOpen) {
    std::vector<HintScroll> hints;
    // flag0 allows hints on every stage, while flag1 alone allows them only on indices 0 and 1;
    // with flag1 only, index 3 returns an empty list.
    const bool allowed = difficulty.flag0 || (difficulty.flag1 && stageIndex < 2);
    if (!allowed) return hints;
    for (const HintRow& h : kHints) {
        if (h.stage != stageIndex || (h.easyOnly && !difficulty.flag0)) continue;
        // The fields follow HintScroll's order (x, y, id, line1, line2, line3, collected), and
        // each hint starts uncollected.
        hints.push_back({h.x, h.y, h.id, h.line1, h.line2, controlText(h.line3, controllerOpen), false});
    }
    return hints;
}

void GameState::buildStageZones(int index) { stageZones = stageZonesFor(index); }

void GameState::buildTutorialHints(int index) {
    // The pad check happens only here, so the control text stays as it is until the hints are
    // built again.
    hintScrolls = tutorialHintsFor(index, difficulty, input.controller != nullptr);
}
