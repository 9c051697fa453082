/*
 * Gives the stage-settings dialog one set of layout tables that key handling, clicks and drawing
 * all read, keyed by focus position. A typed number lives in the editor as two things: the text
 * being typed and the value behind it. slotOf pairs them, rereadNumber updates the value after
 * each keystroke, and setStageSettingsFocus rewrites the text from the value when the field gains
 * focus. While bossPresent is false, the boss fields are skipped by Tab, ignore clicks and are not
 * drawn. Apply to all lava copies the fireball values into the stage with an undo step.
 */
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

#include "core/Boss.h"
#include "core/DataDir.h"
#include "editor/DialogParts.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"
#include "render/BackgroundThemes.h"

// The Stage Settings dialog: the stage's name, music, shards, lava
// fireballs, background, boss and demon. Every control answers Tab and its
// keys as well as the mouse; the numbers are typed into their fields.

namespace {

// Focus positions, in Tab order.
enum StageField : int {
    kName = 0,
    kMusic = 1,
    kDemonEnabled = 2,
    kDemonScans = 3,
    kDemonWait = 4,
    kShardsNeeded = 5,
    kFireballsActive = 6,
    kFireballHeight = 7,
    kFireballPeriod = 8,
    kFireballSpeed = 9,
    kBossStage = 10,
    // kBossVariant through kBossHitPoints must stay consecutive, because isBossField tests the
    // range 11 to 14; a field put among them would be hidden with the boss.
    kBossVariant = 11,
    kAppearMode = 12,
    kAppearAfter = 13,
    kBossHitPoints = 14,
    kBackground = 15,
    kLegacyTriggerX = 16,  // kept in the buffers, but has no control
};

// Drawing indexes these names by the stored value, so their order must follow the variant numbers.
constexpr const char* kVariantNames[] = {"0:Purple", "1:Plague",   "2:Blood", "3:Ice",   "4:Hellfire",
                                         "5:Void",   "6:Toxic",    "7:Stone", "8:Lava",  "9:Indigo"};
constexpr const char* kAppearModeNames[] = {"Fall from sky",   "Rise from ground", "Portal (left)",
                                            "Portal (right)",  "Teleport centre",  "Walk on"};
constexpr int kVariantCount = static_cast<int>(std::size(kVariantNames));
constexpr int kAppearModeCount = static_cast<int>(std::size(kAppearModeNames));
// Ties the name lists to the variant count and to the six entry modes, so a list that falls out of
// step fails to build.
static_assert(kVariantCount == kBossVariants && kAppearModeCount == 6);

constexpr uint32_t kRuleColour = packColor(153, 85, 34);

// Click areas; the mouse handler tests them in the order written and the first hit wins.
constexpr DialogBox kNameField{468, 94, 452, 26};
constexpr DialogBox kMusicBox{468, 130, 366, 28};
constexpr DialogBox kBrowse{842, 130, 84, 28};
constexpr DialogBox kFireballRow{350, 230, 190, 28};
constexpr DialogBox kApplyLava{788, 266, 138, 26};
constexpr DialogBox kBossRow{350, 362, 580, 28};
constexpr DialogBox kDemonEnabledRow{350, 516, 200, 28};
constexpr DialogBox kDemonScansRow{560, 516, 200, 28};
constexpr DialogBox kCancel{350, 618, 90, 32};
constexpr DialogBox kOk{830, 618, 100, 32};

// A chooser steps through a list: "<" steps back, anywhere else forward.
struct Chooser {
    int focus;
    DialogBox box;
    int arrowsX;  // where "< >" is drawn
    int count;
};
// The background's arrows sit inside the box's right end.
constexpr Chooser kBackgroundChooser{kBackground, {450, 308, 470, 26}, 896, kBackgroundThemeCount};
constexpr Chooser kVariantChooser{kBossVariant, {470, 392, 120, 26}, 558, kVariantCount};
constexpr Chooser kAppearModeChooser{kAppearMode, {470, 422, 180, 26}, 628, kAppearModeCount};

// The back area runs from arrowsX-4 up to arrowsX+8; for the variant chooser, x 554 to 566 steps
// back and any other x in the box steps forward.
int chooserStep(const Chooser& c, int x) { return x < c.arrowsX + 9 && x >= c.arrowsX - 4 ? -1 : 1; }

// Adding count before the second modulo keeps a negative step in range: value 0, step -1, count 10
// gives (-1 % 10 + 10) % 10 = 9. count must be above zero.
int wrapStep(int value, int step, int count) { return ((value + step) % count + count) % count; }

// A number typed into a field: the text being typed, the value it sets, the
// value's range and how the field shows it.
struct TypedNumber {
    int focus;
    DialogBox box;
    bool decimal;        // takes "." as well as digits
    double min, max;
    const char* format;  // printf format of the shown value
};
// Listed by position on screen, not in Tab order; typedNumberAt searches it by focus, and min and
// max are the clamp applied as each character is typed.
constexpr TypedNumber kTypedNumbers[] = {
    {kDemonWait, {832, 516, 98, 26}, true, 1.0, 99999.0, "%g"},          // s
    {kShardsNeeded, {468, 170, 80, 26}, false, 0.0, 999.0, "%.0f"},
    {kFireballHeight, {602, 230, 66, 26}, false, 1.0, 99.0, "%.0f"},    // tiles
    {kFireballPeriod, {728, 230, 72, 26}, true, 0.1, 60.0, "%.1f"},     // s
    {kFireballSpeed, {854, 230, 76, 26}, true, 0.1, 20.0, "%.1f"},
    {kAppearAfter, {480, 454, 80, 26}, false, 0.0, 999.0, "%.0f"},      // s
    {kBossHitPoints, {640, 454, 60, 26}, false, 1.0, 999.0, "%.0f"},
};

// Null for any focus without a typed number, which is how the event handler tells typed fields
// from the rest.
const TypedNumber* typedNumberAt(int focus) {
    for (const TypedNumber& n : kTypedNumbers)
        if (n.focus == focus) return &n;
    return nullptr;
}

bool isBossField(int focus) { return focus >= kBossVariant && focus <= kBossHitPoints; }

// The editor's text and value behind a typed number.
struct NumberSlot {
    std::string* text = nullptr;
    float* real = nullptr;
    int32_t* whole = nullptr;
    // slotOf fills exactly one of real and whole for each typed focus; get reads whichever is set.
    double get() const { return real ? *real : *whole; }
    void set(double v) {
        // Whole fields take only digits and are clamped first, so the cast here drops no fraction
        // a user typed.
        if (real)
            *real = static_cast<float>(v);
        else
            *whole = static_cast<int32_t>(v);
    }
};

// Covers the same seven focuses as kTypedNumbers; any other focus yields an empty slot. The boss
// entry delay is a float even though its field takes only digits.
NumberSlot slotOf(LevelEditor& ed, int focus) {
    switch (focus) {
        case kDemonWait: return {&ed.waitText, &ed.demonWaitValue, nullptr};
        case kShardsNeeded: return {&ed.shardsNeededText, nullptr, &ed.shardsNeededValue};
        case kFireballHeight: return {&ed.fireballHeightText, nullptr, &ed.fireballHeight};
        case kFireballPeriod: return {&ed.fireballPeriodText, &ed.fireballPeriod, nullptr};
        case kFireballSpeed: return {&ed.fireballSpeedText, &ed.fireballSpeed, nullptr};
        case kAppearAfter: return {&ed.bossEntryDelayText, &ed.bossEntryDelay, nullptr};
        case kBossHitPoints: return {&ed.bossHitPointsText, nullptr, &ed.bossHitPoints};
        default: return {};
    }
}

// For example, a period of 2.5 under "%.1f" shows as "2.5", and 3 hit points under "%.0f" as "3".
std::string shownNumber(LevelEditor& ed, const TypedNumber& n) {
    return formatNumber(n.format, slotOf(ed, n.focus).get());
}

// Re-reads the typed text: a number sets the value within its range; one
// past the top is shown as the top, so the next Backspace edits that.
void rereadNumber(LevelEditor& ed, const TypedNumber& n) {
    // If the text does not start with a number, such as after Backspace empties it, the value
    // keeps what it had.
    NumberSlot slot = slotOf(ed, n.focus);
    double v = 0.0;
    if (!readLeadingNumber(*slot.text, v)) return;
    // A value below the minimum is raised but its text is left, so typing "0" into Height sets 1
    // while still showing "0" until focus returns.
    slot.set(std::clamp(v, n.min, n.max));
    // Typing "9999" into Boss HP clamps the value to 999 and replaces the text with "999".
    if (v > n.max) *slot.text = shownNumber(ed, n);
}

}  // namespace

// With no boss, Tab from kBossStage (10) skips 11 to 14 and lands on 15; from kBackground (15) it
// skips 16 and returns 17, one past the last field.
int nextStageSettingsField(int field, bool bossPresent) {
    // Tab skips what has no control, and the boss fields while they are hidden.
    int next = field + 1;
    while (next == kLegacyTriggerX || (!bossPresent && isBossField(next))) ++next;
    return next;
}

void LevelEditor::setStageSettingsFocus(int field) {
    // Set directly, not through setStageSettingsFocus, would leave the old refusal and stale text
    // showing.
    focus = field;
    dialogRefusal.clear();
    // Typing continues from what the field shows.
    if (const TypedNumber* n = typedNumberAt(field)) *slotOf(*this, field).text = shownNumber(*this, *n);
}

// Like a commit: an undo step and an unsaved change only when the stage changed.
void LevelEditor::applyFireballsToAllLava() {
    // The copy is what pushUndoIfChanged compares against, so an apply that changes nothing leaves
    // no undo step.
    StageData before = stage;
    stage.fireballConfig = {fireballEnabled, fireballHeight, fireballPeriod, fireballSpeed};
    if (pushUndoIfChanged(std::move(before))) dirty = true;
    setStatus("Fireball settings applied to all lava", true);
    logUX("Fireballs applied: active=" + std::to_string(fireballEnabled ? 1 : 0) +
          " height=" + std::to_string(fireballHeight) + " period=" + formatNumber("%g", fireballPeriod) +
          " speed=" + formatNumber("%g", fireballSpeed));
}

void LevelEditor::browseStageMusic() {
    const std::string dataDir = findDataDir();
    // With no data directory the dialog opens without a starting folder.
    const std::string path = openFileDialog("Select Music File", "Music Files|*.mp3|All Files|*.*",
                                            dataDir.empty() ? std::string() : dataDir + "/music");
    if (path.empty()) return;
    // Only the file's stem, without folder or extension, becomes the music name.
    const std::string stem = std::filesystem::path(path).stem().string();
    // Focus moves to the music field even on a refusal, since the refusal text is drawn only while
    // the name or music field has focus.
    focus = kMusic;
    if (!acceptMusicName(stem)) {
        dialogRefusal = holdsAny(stem, isBlank) ? kRefusedBlankInMusic : kRefusedControlInMusic;
        return;
    }
    dialogRefusal.clear();
    stageMusicText = stem;
}

void LevelEditor::stageSettingsDialogEvent(const SDL_Event& e) {
    // Looked up once at the start; only the keyboard branches use it.
    const TypedNumber* typed = typedNumberAt(focus);
    if (e.type == SDL_TEXTINPUT) {
        if (focus == kName) {
            // A name may hold anything but a line break.
            dialogRefusal = appendAllowed(stageNameText, e.text.text, isLineBreak) ? "" : kRefusedLineBreak;
        } else if (focus == kMusic) {
            // A blank in the text raises the music refusal; the same refusal is shown for a chosen
            // file.
            const bool whole = appendAllowed(stageMusicText, e.text.text, isBlank);
            dialogRefusal = whole ? "" : kRefusedBlankInMusic;
        } else if (typed) {
            std::string& text = *slotOf(*this, focus).text;
            // Characters are filtered one at a time and others dropped without a refusal;
            // rereading after each digit clamps partway through, which is what makes "9999" stop
            // at the maximum.
            for (const char* p = e.text.text; *p; ++p)
                if ((*p >= '0' && *p <= '9') || (typed->decimal && *p == '.')) {
                    text += *p;
                    rereadNumber(*this, *typed);
                }
        }
        return;
    }

    if (e.type == SDL_KEYDOWN) {
        const SDL_Keycode key = e.key.keysym.sym;
        // Backspace clears any refusal whichever field has focus.
        if (key == SDLK_BACKSPACE) {
            dialogRefusal.clear();
            if (focus == kName) dropLastByte(stageNameText);
            if (focus == kMusic) dropLastByte(stageMusicText);
            if (typed) {
                dropLastByte(*slotOf(*this, focus).text);
                rereadNumber(*this, *typed);
            }
            return;
        }
        const bool forward = key == SDLK_RIGHT || key == SDLK_SPACE;
        // Left steps back, Right and Space forward, and any other key not at all.
        const int step = key == SDLK_LEFT ? -1 : forward ? 1 : 0;
        switch (focus) {
            case kDemonEnabled:
            case kDemonScans: {
                // Both flags are stored as 0 or 1: Space flips, Left or Down clears, Right or Up
                // sets.
                int32_t& flag = focus == kDemonEnabled ? demonEnabledValue : demonScansValue;
                if (key == SDLK_SPACE) flag = flag ? 0 : 1;
                if (key == SDLK_LEFT || key == SDLK_DOWN) flag = 0;
                if (key == SDLK_RIGHT || key == SDLK_UP) flag = 1;
                break;
            }
            // These toggles answer Space only; arrow keys leave them as they are.
            case kFireballsActive:
                if (key == SDLK_SPACE) fireballEnabled = !fireballEnabled;
                break;
            case kBossStage:
                if (key == SDLK_SPACE) bossPresent = !bossPresent;
                break;
            case kBossVariant:
                // Space steps the variant and the entry mode forward, as Right does.
                if (step) bossVariant = wrapStep(bossVariant, step, kVariantCount);
                break;
            case kAppearMode:
                if (step) bossEntryMode = wrapStep(bossEntryMode, step, kAppearModeCount);
                break;
            case kBackground:
                // Space does not step the background; only the arrows do.
                if (key == SDLK_LEFT || key == SDLK_RIGHT)
                    backgroundValue = wrapStep(backgroundValue, step, kBackgroundThemeCount);
                break;
            default: break;
        }
        return;
    }

    // Only a left press reaches the click tests; other events end here.
    if (!isLeftPress(e)) return;
    const int x = e.button.x, y = e.button.y;
    if (kNameField.contains(x, y)) {
        setStageSettingsFocus(kName);
    } else if (kMusicBox.contains(x, y)) {
        setStageSettingsFocus(kMusic);
    } else if (kBrowse.contains(x, y)) {
        browseStageMusic();
    } else if (kFireballRow.contains(x, y)) {
        setStageSettingsFocus(kFireballsActive);
        // A click on a toggle row both focuses it and flips it.
        fireballEnabled = !fireballEnabled;
    } else if (kApplyLava.contains(x, y)) {
        applyFireballsToAllLava();
    } else if (kBossRow.contains(x, y)) {
        setStageSettingsFocus(kBossStage);
        bossPresent = !bossPresent;
    } else if (kDemonEnabledRow.contains(x, y)) {
        setStageSettingsFocus(kDemonEnabled);
        demonEnabledValue = demonEnabledValue ? 0 : 1;
    } else if (kDemonScansRow.contains(x, y)) {
        setStageSettingsFocus(kDemonScans);
        demonScansValue = demonScansValue ? 0 : 1;
    } else if (kCancel.contains(x, y)) {
        closeDialog();
    } else if (kOk.contains(x, y)) {
        confirmDialog();
    } else if (kBackgroundChooser.box.contains(x, y)) {
        setStageSettingsFocus(kBackground);
        backgroundValue = wrapStep(backgroundValue, chooserStep(kBackgroundChooser, x), kBackgroundThemeCount);
    } else if (bossPresent && kVariantChooser.box.contains(x, y)) {
        setStageSettingsFocus(kBossVariant);
        bossVariant = wrapStep(bossVariant, chooserStep(kVariantChooser, x), kVariantCount);
    } else if (bossPresent && kAppearModeChooser.box.contains(x, y)) {
        setStageSettingsFocus(kAppearMode);
        bossEntryMode = wrapStep(bossEntryMode, chooserStep(kAppearModeChooser, x), kAppearModeCount);
    } else {
        // A click in a typed box only focuses it; boss boxes count only while shown. A click that
        // hits nothing leaves focus where it was.
        for (const TypedNumber& n : kTypedNumbers)
            if (n.box.contains(x, y) && (bossPresent || !isBossField(n.focus))) setStageSettingsFocus(n.focus);
    }
}

void LevelEditor::drawStageSettingsDialog() {
    drawDialogFrame(renderer, 340, 60, 600, 600, "Stage Settings");
    // A filled line one pixel high that separates the dialog's sections.
    auto rule = [&](int x, int y, int w) { drawRect(x, y, w, 1, kRuleColour, true); };
    auto typedField = [&](int field) {
        // Dereferences the look-up, so it may be called only with the focus of a typed number.
        const TypedNumber& n = *typedNumberAt(field);
        drawTextField(renderer, n.box.x, n.box.y, n.box.w, "", shownNumber(*this, n), focus == field);
    };
    auto chooser = [&](const Chooser& c, const std::string& name) {
        const bool focused = focus == c.focus;
        // A focused chooser is drawn raised with an accent outline, the rest idle.
        drawRect(c.box.x, c.box.y, c.box.w, c.box.h, focused ? uicolor::kRaised : uicolor::kIdleRow, true);
        drawRectOutline(c.box.x, c.box.y, c.box.w, c.box.h, focused ? uicolor::kAccent : uicolor::kEdge);
        drawText(name, c.box.x + 6, c.box.y + 9, uicolor::kText);
        drawText("< >", c.arrowsX, c.box.y + 9, uicolor::kAccent);
    };

    drawText("Stage name:", 354, 104, uicolor::kLabel);
    drawTextField(renderer, kNameField.x, kNameField.y, kNameField.w, "", stageNameText, focus == kName);

    drawText("Music file:", 354, 140, uicolor::kLabel);
    const bool musicFocused = focus == kMusic;
    // Drawn here rather than as a text field, in its own colours, with "_" after the text while
    // focused.
    drawRect(kMusicBox.x, kMusicBox.y, kMusicBox.w, kMusicBox.h,
             musicFocused ? packColor(42, 20, 8) : packColor(28, 12, 4), true);
    drawRectOutline(kMusicBox.x, kMusicBox.y, kMusicBox.w, kMusicBox.h,
                    musicFocused ? packColor(255, 204, 68) : packColor(85, 51, 17));
    // The placeholder shows only when the name is empty and the box lacks focus.
    if (!stageMusicText.empty() || musicFocused)
        drawText(stageMusicText + (musicFocused ? "_" : ""), kMusicBox.x + 6, 140, uicolor::kText);
    else
        drawText("(none \xE2\x80\x94 click Browse)", kMusicBox.x + 6, 140, uicolor::kLabel);
    // The refusal sits right-aligned in the refusing field, vertically centred; for the name field
    // that is y = 94 + (26 - 7) / 2 = 103.
    if (!dialogRefusal.empty() && (focus == kName || focus == kMusic)) {
        // Inside the right end of the field that refused it.
        const DialogBox& box = focus == kName ? kNameField : kMusicBox;
        drawText(dialogRefusal, box.x + box.w - 6 - uiTextWidth(dialogRefusal), box.y + (box.h - 7) / 2,
                 uicolor::kWarn);
    }
    drawButton(kBrowse.x, kBrowse.y, kBrowse.w, kBrowse.h, "Browse...", kBrowse.contains(mouseX, mouseY),
               uicolor::kAccent);

    drawText("Shards needed:", 354, 180, uicolor::kLabel);
    typedField(kShardsNeeded);

    rule(350, 206, 580);
    drawText("Fireballs", 352, 214, uicolor::kLabel);
    drawText("(applied to all lava tiles)", 420, 214, uicolor::kLabel);
    // The row is too short for its label and the word 80 px from its end:
    // the word goes right after the label.
    drawToggleRow(renderer, mouseX, mouseY, kFireballRow.x, kFireballRow.y, kFireballRow.w, "Fireballs active",
                  fireballEnabled, focus == kFireballsActive, 484);
    drawText("Height:", 550, 240, uicolor::kLabel);
    typedField(kFireballHeight);
    drawText("Period:", 676, 240, uicolor::kLabel);
    typedField(kFireballPeriod);
    drawText("Speed:", 808, 240, uicolor::kLabel);
    typedField(kFireballSpeed);
    drawButton(kApplyLava.x, kApplyLava.y, kApplyLava.w, kApplyLava.h, "Apply to all lava",
               kApplyLava.contains(mouseX, mouseY), uicolor::kAccent);

    rule(350, 300, 580);
    drawText("Background:", 352, 317, uicolor::kLabel);
    chooser(kBackgroundChooser, backgroundThemeName(backgroundValue));

    rule(350, 338, 580);
    drawText("Boss Stage", 352, 346, uicolor::kLabel);
    drawText("(leave disabled for normal stages)", 430, 346, uicolor::kLabel);
    drawToggleRow(renderer, mouseX, mouseY, kBossRow.x, kBossRow.y, kBossRow.w, "This is a boss stage", bossPresent,
                  focus == kBossStage, 860);
    // Hiding these rows matches Tab skipping the boss fields and clicks ignoring them.
    if (bossPresent) {
        drawText("Demon variant:", 352, 402, uicolor::kLabel);
        // The clamp keeps an out-of-range stored value from indexing past the names.
        chooser(kVariantChooser, kVariantNames[std::clamp(bossVariant, 0, kVariantCount - 1)]);
        drawText("Appear mode:", 352, 432, uicolor::kLabel);
        chooser(kAppearModeChooser, kAppearModeNames[std::clamp(bossEntryMode, 0, kAppearModeCount - 1)]);
        drawText("Appear after (s):", 352, 463, uicolor::kLabel);
        typedField(kAppearAfter);
        drawText("Boss HP:", 580, 463, uicolor::kLabel);
        typedField(kBossHitPoints);
    }

    rule(350, 494, 580);
    drawText("Demon", 352, 502, uicolor::kLabel);
    drawText("(triggers call it whether enabled or not)", 400, 502, uicolor::kLabel);
    drawToggleRow(renderer, mouseX, mouseY, kDemonEnabledRow.x, kDemonEnabledRow.y, kDemonEnabledRow.w,
                  "Demon enabled", demonEnabledValue != 0, focus == kDemonEnabled);
    drawToggleRow(renderer, mouseX, mouseY, kDemonScansRow.x, kDemonScansRow.y, kDemonScansRow.w, "Demon scans",
                  demonScansValue != 0, focus == kDemonScans);
    drawText("Wait (s):", 772, 526, uicolor::kLabel);
    typedField(kDemonWait);

    rule(340, 610, 600);
    // The key help sits just above the rule at 610 that separates it from the buttons.
    drawText("Tab = next field    Space = toggle checkbox    Enter = OK    Esc = Cancel", 352, 592,
             uicolor::kLabel);
    drawButton(kCancel.x, kCancel.y, kCancel.w, kCancel.h, "Cancel", kCancel.contains(mouseX, mouseY),
               packColor(255, 85, 68));
    drawButton(kOk.x, kOk.y, kOk.w, kOk.h, "OK", kOk.contains(mouseX, mouseY), packColor(85, 255, 136));
}
