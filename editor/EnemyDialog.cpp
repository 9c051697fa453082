/*
 * Draws and handles clicks for the dialog that edits one placed enemy, whose working values live
 * in LevelEditor's enemy* members. The OptionRow table describes each row of choice boxes once, so
 * drawing and hit testing share the same geometry. drawEnemyDialog reads the spawn's type only for
 * its name, its colour and whether the hound rows appear. enemyDialogEvent maps a left click onto
 * a checkbox toggle, a button, or one row's index k. Delete, Cancel and OK hand off to
 * finishDialogDelete, closeDialog and confirmDialog.
 */
#include <algorithm>
#include <iterator>

#include "core/Enemies.h"
#include "editor/DialogParts.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"

// The enemy dialog: a placed enemy's behaviour options. The fireball rows
// act only while the enemy fires fireballs; the hell hound rows show only
// for the hell hound.

namespace {

constexpr int kHellHoundType = 19;
constexpr uint32_t kDimmed = packColor(68, 56, 46);

// One row of option boxes: k = 0..count-1 at (x + step*k, y), w by 26.
struct OptionRow {
    const char* label;
    // x is the first box's left edge and step the distance between left edges. w is less than
    // step, which leaves a gap: Speed boxes start at 510, 574 and 638, each 60 wide.
    int x, step, y, w, count;
    // names must hold at least count entries, since names[k] is read for every k below count.
    const char* const* names;
    DialogBox box(int k) const { return {x + step * k, y, w, 26}; }
};

constexpr const char* kSpeedNames[] = {"Slow", "Med", "Fast"};
constexpr const char* kFreqNames[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
// The arrows are UTF-8; the editor's text draws each as one glyph.
constexpr const char* kDirNames[] = {"\xE2\x86\x92", "\xE2\x86\x90", "\xE2\x86\x91", "\xE2\x86\x93",
                                     "\xE2\x86\x95", "\xE2\x86\x94", "Rnd"};
constexpr const char* kSizeNames[] = {"Small", "Med", "Large"};
constexpr const char* kDurationNames[] = {"1s", "2s", "3s", "4s", "5s", "8s"};
// kDurations[k] is the value written when hound duration box k is clicked, and durationIndex maps
// a value back to its box.
constexpr float kDurations[] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 8.0f};  // s
constexpr const char* kCycleNames[] = {"0", "1", "2", "3", "4", "5"};
static_assert(std::size(kDurations) == std::size(kDurationNames));

constexpr OptionRow kSpeedRow{"Speed:", 510, 64, 282, 60, 3, kSpeedNames};
// Ten boxes 30 px wide at x = 510 + 32k, so the last one spans x 798 to 827.
constexpr OptionRow kFreqRow{"Freq/s:", 510, 32, 312, 30, 10, kFreqNames};
constexpr OptionRow kDirRow{"Dir:", 498, 52, 342, 48, 7, kDirNames};
constexpr OptionRow kSizeRow{"Size:", 498, 76, 372, 72, 3, kSizeNames};
constexpr OptionRow kDurationRow{"(Legacy dur):", 526, 50, 430, 46, 6, kDurationNames};
constexpr OptionRow kCyclesRow{"Cycles:", 526, 48, 460, 44, 6, kCycleNames};

// Full-width clickable rows for the two checkboxes, followed by the three buttons along the
// bottom.
constexpr DialogBox kReverseRow{430, 222, 420, 26};
constexpr DialogBox kFiresRow{430, 252, 420, 26};
constexpr DialogBox kDelete{430, 488, 110, 32};
constexpr DialogBox kCancel{640, 488, 96, 32};
constexpr DialogBox kOk{742, 488, 108, 32};

// An inactive row is drawn dimmed with no box picked. A chosen value outside 0..count-1, such as
// -1 from durationIndex, highlights no box.
void drawOptionRow(SDL_Renderer* r, const OptionRow& row, int chosen, bool active) {
    uiDrawText(r, row.label, 446, row.y + 9, active ? uicolor::kLabel : kDimmed);
    for (int k = 0; k < row.count; ++k) {
        const DialogBox b = row.box(k);
        const bool picked = active && k == chosen;
        uiFillRect(r, b.x, b.y, b.w, b.h, picked ? uicolor::kRaised : uicolor::kIdleRow);
        uiDrawRectOutline(r, b.x, b.y, b.w, b.h, uicolor::kEdge);
        const std::string name = row.names[k];
        const uint32_t colour = !active ? kDimmed : picked ? uicolor::kText : uicolor::kLabel;
        // Each name is centred in its box: the box's centre minus half the text width.
        uiDrawText(r, name, b.x + b.w / 2 - uiTextWidth(name) / 2, row.y + 9, colour);
    }
}

// The box of `row` under (x, y), or -1.
int optionAt(const OptionRow& row, int x, int y) {
    for (int k = 0; k < row.count; ++k)
        if (row.box(k).contains(x, y)) return k;
    return -1;
}

// The type the dialog shows: the edited spawn's, kept within the table.
int shownType(const StageData& stage, int index) {
    // An out-of-range spawn index falls back to type 0. The clamp keeps any stored type inside
    // enemyType's table.
    const int type = validIndex(stage.enemies, index) ? stage.enemies[static_cast<size_t>(index)].type : 0;
    return std::clamp(type, 0, kEnemyTypeCount - 1);
}

int durationIndex(float seconds) {
    for (int k = 0; k < static_cast<int>(std::size(kDurations)); ++k)
        if (kDurations[k] == seconds) return k;
    return -1;
}

}  // namespace

void LevelEditor::drawEnemyDialog() {
    const int type = shownType(stage, enemyEditIndex);
    const EnemyType& row = enemyType(type);
    const uint32_t colour = packColor(row.colour.r, row.colour.g, row.colour.b);

    drawRect(420, 190, 440, 340, uicolor::kPanel, true);
    drawRect(420, 190, 440, 22, uicolor::kRaised, true);
    drawRectOutline(420, 190, 440, 340, colour);
    drawRect(420, 190, 440, 3, colour, true);
    drawText(std::string("ENEMY: ") + row.name, 430, 197, colour);
    // Appended, not "#" + string: GCC 12 warns falsely (-Wrestrict) on that form.
    drawText(std::string("#").append(std::to_string(enemyEditIndex + 1)), 824, 197, uicolor::kLabel);

    const DialogColumn column{renderer, 420, 440, 0, mouseX, mouseY};
    column.drawCheckboxRow(kReverseRow.y, enemyReverseAtEdge, true, "Reverse at edge of platform (default: on)");
    column.drawCheckboxRow(kFiresRow.y, enemyFiresFireballs, true, "Fires fireballs");

    drawOptionRow(renderer, kSpeedRow, enemyFireballSpeedClass, enemyFiresFireballs);
    // Frequency is stored as 1..10, so its box index is one less.
    drawOptionRow(renderer, kFreqRow, enemyFireballsPerSecond - 1, enemyFiresFireballs);
    drawOptionRow(renderer, kDirRow, enemyFireballDirection, enemyFiresFireballs);
    drawOptionRow(renderer, kSizeRow, enemyFireballSize, enemyFiresFireballs);
    // The hound rows appear only for type 19 and are always active there.
    if (type == kHellHoundType) {
        drawText("HELL HOUND SETTINGS", 432, 416, uicolor::kOrange);
        drawOptionRow(renderer, kDurationRow, durationIndex(enemyHoundDuration), true);
        drawOptionRow(renderer, kCyclesRow, enemyHoundCycles, true);
    }

    auto button = [&](const DialogBox& b, const char* label, uint32_t c) {
        drawButton(b.x, b.y, b.w, b.h, label, b.contains(mouseX, mouseY), c);
    };
    button(kDelete, "Delete", packColor(255, 68, 68));
    button(kCancel, "Cancel", packColor(255, 85, 68));
    button(kOk, "OK", packColor(68, 255, 136));
}

void LevelEditor::enemyDialogEvent(const SDL_Event& e) {
    // Beyond Esc, Enter and Tab this dialog is driven by the mouse.
    if (!isLeftPress(e)) return;
    const int x = e.button.x, y = e.button.y;
    // The hound check is recomputed from the stage on every click, so the hound boxes' area does
    // nothing for other types.
    const bool hound = shownType(stage, enemyEditIndex) == kHellHoundType;
    // The fixed boxes are tested first, then every row is tried. None of these areas overlap, so
    // one click hits at most one target.
    if (kReverseRow.contains(x, y)) {
        enemyReverseAtEdge = !enemyReverseAtEdge;
    } else if (kFiresRow.contains(x, y)) {
        enemyFiresFireballs = !enemyFiresFireballs;
    } else if (kDelete.contains(x, y)) {
        finishDialogDelete(deleteEdited(*this, stage.enemies, enemyEditIndex), "Enemy deleted");
    } else if (kCancel.contains(x, y)) {
        closeDialog();
    } else if (kOk.contains(x, y)) {
        confirmDialog();
    } else {
        // A box of a row that acts sets that row's value from its index k.
        auto pick = [&](const OptionRow& row, bool acts, auto set) {
            // A row that does not act yields -1, so clicks on dimmed or hidden boxes change
            // nothing.
            const int k = acts ? optionAt(row, x, y) : -1;
            if (k >= 0) set(k);
        };
        pick(kSpeedRow, enemyFiresFireballs, [&](int k) { enemyFireballSpeedClass = k; });
        pick(kFreqRow, enemyFiresFireballs, [&](int k) { enemyFireballsPerSecond = k + 1; });
        pick(kDirRow, enemyFiresFireballs, [&](int k) { enemyFireballDirection = k; });
        pick(kSizeRow, enemyFiresFireballs, [&](int k) { enemyFireballSize = k; });
        pick(kDurationRow, hound, [&](int k) { enemyHoundDuration = kDurations[k]; });
        pick(kCyclesRow, hound, [&](int k) { enemyHoundCycles = k; });
    }
}
