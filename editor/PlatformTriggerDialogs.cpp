/*
 * Draws and handles the moving-platform dialog and the demon-trigger dialog. Each dialog has a
 * draw method and an event method, and both use the same DialogBox constants, so a box is clicked
 * where it is drawn. The event methods edit the editor's dialog fields in place as the user types
 * or clicks. They leave saving to confirmDialog and cancelling to closeDialog, and removal goes
 * through deleteEdited followed by finishDialogDelete.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "editor/DialogParts.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"

// The moving-platform dialog (speed, width and a preview of the path) and
// the demon-trigger dialog (how the trigger fires and how fast the beam sweeps).

namespace {

// Moving platform dialog.
constexpr DialogBox kPlatformFields[4] = {
    {400, 258, 235, 26}, {645, 258, 235, 26}, {400, 290, 235, 26}, {645, 290, 235, 26}};
constexpr DialogBox kPlatformCancel{400, 454, 70, 28};
constexpr DialogBox kPlatformDelete{480, 454, 80, 28};
constexpr DialogBox kPlatformSave{800, 454, 76, 28};
// Field indices double as focus values. Fields 0 and 1 are the points, which take no typing in
// this handler; 2 is the speed and 3 the width.
constexpr int kSpeedField = 2, kWidthField = 3;
constexpr float kMinPlatformSpeed = 1.0f, kMaxPlatformSpeed = 500.0f;  // px/s
constexpr int kMinPlatformWidth = 1, kMaxPlatformWidth = 20;            // tiles
constexpr DialogBox kPreview{400, 322, 480, 60};

constexpr uint32_t kPathBlue = packColor(68, 204, 255);
constexpr uint32_t kPointAColour = packColor(255, 255, 68);
constexpr uint32_t kPointBColour = packColor(255, 136, 34);

// Demon trigger dialog.
constexpr uint32_t kTriggerRed = packColor(255, 68, 68);
constexpr DialogBox kZoneRow{440, 244, 400, 26};
constexpr DialogBox kRandomRow{460, 274, 380, 26};
constexpr DialogBox kTimerRow{440, 316, 400, 26};
constexpr DialogBox kSecondsField{570, 346, 70, 26};
constexpr DialogBox kDeleteTrigger{440, 488, 110, 32};
constexpr DialogBox kTriggerCancel{630, 488, 96, 32};
constexpr DialogBox kTriggerOk{732, 488, 108, 32};
constexpr int kSecondsFocus = 1;

struct SweepOption {
    const char* label;
    uint32_t colour;
};
constexpr SweepOption kSweepOptions[] = {
    {"None", packColor(102, 102, 102)},  {"Slow", packColor(68, 204, 255)},
    {"Med", packColor(255, 170, 34)},    {"Fast", packColor(255, 68, 34)},
    {"V.Fast", packColor(255, 0, 68)},
};
constexpr int kSweepCount = static_cast<int>(std::size(kSweepOptions));
static_assert(kSweepCount == 5);

// Sweep buttons sit 58 px apart and are 56 px wide, leaving a 2 px gap; k = 2 gives x 656 to 712.
DialogBox sweepBox(int k) { return {540 + 58 * k, 390, 56, 26}; }

// A box drawn the way these two dialogs draw their plain buttons.
void drawPlainBox(SDL_Renderer* r, const DialogBox& b, const std::string& label, int labelX) {
    uiFillRect(r, b.x, b.y, b.w, b.h, uicolor::kPanel);
    uiDrawRectOutline(r, b.x, b.y, b.w, b.h, uicolor::kEdge);
    uiDrawText(r, label, labelX, b.y + 10, uicolor::kText);
}

}  // namespace

void LevelEditor::drawMovingPlatformDialog() {
    const bool editing = platformEditIndex >= 0;
    drawDialogFrame(renderer, 390, 230, 500, 260, editing ? "EDIT MOVING PLATFORM" : "NEW MOVING PLATFORM");

    char a[64], b[64];
    // %.0f rounds the coordinates only for display; the stored floats keep their fractions.
    std::snprintf(a, sizeof a, "%.0f, %.0f", pointAX, pointAY);
    std::snprintf(b, sizeof b, "%.0f, %.0f", pointBX, pointBY);
    const std::string values[4] = {a, b, formatNumber("%.0f", platformSpeed), std::to_string(platformWidth)};
    const char* labels[4] = {"POINT A (px):", "POINT B (px):", "SPEED (px/s):", "WIDTH (tiles):"};
    for (int i = 0; i < 4; ++i)
        drawTextField(renderer, kPlatformFields[i].x, kPlatformFields[i].y, kPlatformFields[i].w, labels[i],
                      values[i], focus == i);

    // The path scaled into the preview box, 4 px of margin each side.
    drawRect(kPreview.x, kPreview.y, kPreview.w, kPreview.h, packColor(16, 6, 2), true);
    drawRectOutline(kPreview.x, kPreview.y, kPreview.w, kPreview.h, uicolor::kEdge);
    // Example: A (100, 200) and B (300, 200) give minX 100 and spanX 210, so A maps to x 415 and B
    // to x 864. spanY is 10, so both land at y 352, the middle of the box.
    const float minX = std::min(pointAX, pointBX), minY = std::min(pointAY, pointBY);
    // The 10 added to each span leaves 5 px of map space around both endpoints, so neither sits on
    // the box's edge. It also keeps the divisor above zero when A and B share a coordinate.
    const float spanX = std::max(1.0f, std::fabs(pointBX - pointAX) + 10.0f);
    const float spanY = std::max(1.0f, std::fabs(pointBY - pointAY) + 10.0f);
    auto mapX = [&](float x) { return 404 + static_cast<int>((x - minX + 5.0f) / spanX * 472.0f); };
    auto mapY = [&](float y) { return 326 + static_cast<int>((y - minY + 5.0f) / spanY * 52.0f); };
    const int ax = mapX(pointAX), ay = mapY(pointAY), bx = mapX(pointBX), by = mapY(pointBY);
    uiDrawLine(renderer, ax, ay, bx, by, kPathBlue);
    const int midX = (ax + bx) / 2, midY = (ay + by) / 2;
    // The platform is drawn at 4 px per tile at the path's midpoint: width 3 gives a 12 px bar
    // from midX - 6 to midX + 6.
    drawRect(midX - 2 * platformWidth, midY - 2, 4 * platformWidth, 4, kPathBlue, true);
    drawRect(ax - 3, ay - 3, 7, 7, kPointAColour, true);
    drawRect(bx - 3, by - 3, 7, 7, kPointBColour, true);
    drawText("A", ax - 4, ay + 5, kPointAColour);
    drawText("B", bx - 4, by + 5, kPointBColour);

    drawText("TAB:NEXT  ENTER:SAVE  ESC:CANCEL", 400, 390, uicolor::kLabel);
    drawText("TIP: In map, drag endpoints A/B to reposition", 400, 400, packColor(102, 68, 34));

    drawPlainBox(renderer, kPlatformCancel, "CANCEL", 417);
    // Delete appears only for an existing platform, the same test the event handler applies before
    // acting on a click there.
    if (editing)
        drawPlainBox(renderer, kPlatformDelete, "DELETE",
                     kPlatformDelete.x + (kPlatformDelete.w - uiTextWidth("DELETE")) / 2);
    drawPlainBox(renderer, kPlatformSave, "  SAVE", 820);
}

namespace {

// Re-reads a typed speed: only a value in range becomes the speed.
void readPlatformSpeed(const std::string& text, float& speed) {
    double v = 0.0;
    // Example: typing 6, 0, 0 sets the speed to 6, then 60. 600 is past kMaxPlatformSpeed, so the
    // speed stays 60 while the field shows 600.
    if (readLeadingNumber(text, v) && v >= kMinPlatformSpeed && v <= kMaxPlatformSpeed)
        speed = static_cast<float>(v);
}

void readPlatformWidth(const std::string& text, int32_t& width) {
    double v = 0.0;
    // Same rule for the width: typing 2, 0, 0 leaves it at 20 while the field shows 200.
    if (readLeadingNumber(text, v) && v >= kMinPlatformWidth && v <= kMaxPlatformWidth)
        width = static_cast<int32_t>(v);
}

}  // namespace

void LevelEditor::movingPlatformDialogEvent(const SDL_Event& e) {
    if (e.type == SDL_TEXTINPUT) {
        for (const char* p = e.text.text; *p; ++p) {
            const char c = *p;
            // Only digits and dots reach the speed text, and the text is read again after each
            // character, so platformSpeed follows the field as it is typed.
            if (focus == kSpeedField && ((c >= '0' && c <= '9') || c == '.')) {
                speedText += c;
                readPlatformSpeed(speedText, platformSpeed);
            } else if (focus == kWidthField && c >= '0' && c <= '9' && (c != '0' || !widthText.empty())) {
                // A leading zero is no width; after a digit it makes 10 and 20.
                widthText += c;
                readPlatformWidth(widthText, platformWidth);
            }
        }
        return;
    }
    if (isKey(e, SDLK_BACKSPACE)) {
        if (focus == kSpeedField) {
            // After Backspace the shortened text is read again; if it gives no value in range, the
            // speed or width keeps its last accepted value.
            dropLastByte(speedText);
            readPlatformSpeed(speedText, platformSpeed);
        } else if (focus == kWidthField) {
            dropLastByte(widthText);
            readPlatformWidth(widthText, platformWidth);
        }
        return;
    }
    if (!isLeftPress(e)) return;
    const int x = e.button.x, y = e.button.y;
    // Fields are tested before the buttons, so a click on a field only moves the focus.
    for (int i = 0; i < 4; ++i)
        if (kPlatformFields[i].contains(x, y)) {
            focus = i;
            return;
        }
    if (kPlatformCancel.contains(x, y)) {
        closeDialog();
    } else if (platformEditIndex >= 0 && kPlatformDelete.contains(x, y)) {
        finishDialogDelete(deleteEdited(*this, stage.movingPlatforms, platformEditIndex), "Platform deleted");
    } else if (kPlatformSave.contains(x, y)) {
        confirmDialog();
    }
}

void LevelEditor::drawDemonTriggerDialog() {
    // triggerMode 0 is the zone trigger and 1 is the timer; the draw and event code test only
    // these two values.
    const bool zoneMode = triggerMode == 0;
    const bool timerMode = triggerMode == 1;

    drawRect(430, 190, 420, 340, uicolor::kPanel, true);
    drawRect(430, 190, 420, 22, uicolor::kRaised, true);
    drawRectOutline(430, 190, 420, 340, kTriggerRed);
    drawRect(430, 190, 420, 3, kTriggerRed, true);
    drawText("DEMON TRIGGER SETTINGS", 440, 197, packColor(255, 102, 68));
    // Shown 1-based: triggerEditIndex 0 reads as Trigger #1.
    drawText("Trigger #" + std::to_string(triggerEditIndex + 1), 770, 197, uicolor::kLabel);
    // Rules separating the mode, timer, sweep and button sections.
    for (int lineY : {222, 308, 382, 480}) uiDrawLine(renderer, 440, lineY, 839, lineY, packColor(153, 85, 34));

    drawText("Trigger mode", 442, 230, packColor(255, 170, 68));
    auto row = [&](const DialogBox& b) {
        const bool hovered = b.contains(mouseX, mouseY);
        drawRect(b.x, b.y, b.w, b.h, hovered ? uicolor::kRaised : uicolor::kIdleRow, true);
        drawRectOutline(b.x, b.y, b.w, b.h, uicolor::kEdge);
    };
    row(kZoneRow);
    drawCheckbox(renderer, 448, 249, zoneMode, zoneMode);
    drawText("Player walks into trigger zone", 466, 253, zoneMode ? uicolor::kAccent : uicolor::kText);
    drawText("(default)", 780, 253, uicolor::kLabel);

    row(kRandomRow);
    drawCheckbox(renderer, 468, 279, triggerRandom, triggerRandom && zoneMode);
    // The random option applies only to the zone mode, so its text is greyed in timer mode, and a
    // click on it does nothing there.
    drawText("Plus or minus 5 seconds at random", 486, 283, zoneMode ? uicolor::kText : uicolor::kLabel);
    if (timerMode) drawText("(inactive)", 780, 283, uicolor::kLabel);

    row(kTimerRow);
    drawCheckbox(renderer, 448, 321, timerMode, timerMode);
    drawText("Timer from start of stage", 466, 325, timerMode ? uicolor::kAccent : uicolor::kText);

    drawText("Seconds:", 466, 355, uicolor::kLabel);
    // The seconds field shows focus only in timer mode, matching the event handler, which accepts
    // typing there only then.
    drawTextField(renderer, kSecondsField.x, kSecondsField.y, kSecondsField.w, "", secondsText,
                  timerMode && focus == kSecondsFocus);
    drawText("s  (player cannot trigger it)", 646, 355, uicolor::kLabel);

    drawText("Sweep speed:", 442, 399, uicolor::kLabel);
    for (int k = 0; k < kSweepCount; ++k) {
        const DialogBox b = sweepBox(k);
        const SweepOption& o = kSweepOptions[k];
        // triggerLevel indexes kSweepOptions, with 0 as None. The chosen option uses its own
        // colour for the outline, the top stripe and the label.
        const bool chosen = triggerLevel == k;
        drawRect(b.x, b.y, b.w, b.h, chosen || b.contains(mouseX, mouseY) ? uicolor::kRaised : uicolor::kIdleRow,
                 true);
        drawRectOutline(b.x, b.y, b.w, b.h, chosen ? o.colour : uicolor::kEdge);
        if (chosen) drawRect(b.x, b.y, b.w, 3, o.colour, true);
        const std::string label = o.label;
        // 568 + 58k is the centre of sweepBox(k), so subtracting half the text width centres the
        // label.
        drawText(label, 568 + 58 * k - uiTextWidth(label) / 2, 399, chosen ? o.colour : uicolor::kLabel);
    }

    auto button = [&](const DialogBox& b, const char* label, uint32_t colour) {
        drawButton(b.x, b.y, b.w, b.h, label, b.contains(mouseX, mouseY), colour);
    };
    button(kDeleteTrigger, "Delete Trigger", kTriggerRed);
    button(kTriggerCancel, "Cancel", packColor(255, 85, 68));
    button(kTriggerOk, "OK", packColor(68, 255, 136));
}

void LevelEditor::demonTriggerDialogEvent(const SDL_Event& e) {
    // Typing counts only with the timer mode on and the seconds field focused; otherwise text and
    // Backspace are dropped.
    const bool typing = triggerMode == 1 && focus == kSecondsFocus;
    // A number past the cap shows as the cap, so the next Backspace edits that.
    auto rereadSeconds = [&] {
        double v = 0.0;
        if (!readLeadingNumber(secondsText, v)) return;
        triggerSeconds = triggerSecondsWithin(v);
        if (v > kMaxTriggerSeconds) secondsText = formatNumber("%.0f", triggerSeconds);
    };
    if (e.type == SDL_TEXTINPUT) {
        if (!typing) return;
        for (const char* p = e.text.text; *p; ++p)
            if (*p >= '0' && *p <= '9') {
                secondsText += *p;
                rereadSeconds();
            }
        return;
    }
    if (isKey(e, SDLK_BACKSPACE)) {
        if (!typing) return;
        dropLastByte(secondsText);
        rereadSeconds();
        return;
    }
    if (!isLeftPress(e)) return;
    const int x = e.button.x, y = e.button.y;
    // The mode rows, the seconds field and the buttons are tested first; the sweep boxes are tried
    // only when none of those was hit.
    if (kZoneRow.contains(x, y)) {
        triggerMode = 0;
    } else if (kRandomRow.contains(x, y)) {
        if (triggerMode == 0) triggerRandom = !triggerRandom;
    } else if (kTimerRow.contains(x, y)) {
        triggerMode = 1;
    } else if (kSecondsField.contains(x, y)) {
        // Clicking the seconds field in zone mode leaves the focus where it was.
        if (triggerMode == 1) focus = kSecondsFocus;
    } else if (kDeleteTrigger.contains(x, y)) {
        finishDialogDelete(deleteEdited(*this, stage.demonTriggers, triggerEditIndex), "Demon trigger deleted");
    } else if (kTriggerCancel.contains(x, y)) {
        closeDialog();
    } else if (kTriggerOk.contains(x, y)) {
        confirmDialog();
    } else {
        for (int k = 0; k < kSweepCount; ++k)
            if (sweepBox(k).contains(x, y)) triggerLevel = k;
    }
}
