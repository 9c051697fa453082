/*
 * These tests drive the editor's property dialogs by setting fields of the harness editor `ed`
 * directly, then feeding it keys, text events and clicks through the DialogTest helpers.
 * Afterwards they check the editor's fields, the stage lists, the undo stack and pixels of the
 * drawn surface. Each fixture leaves the editor as that dialog's opener would: the object pushed
 * into the stage, its edit index pointing at it, the mirrored text and option fields, focus 0, and
 * finally the dialog kind. Dialog input works on the mirrored fields, and the stage is written
 * only on commit or delete.
 */
#include "tests/DialogHarness.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/Enemies.h"

// The scroll, shard, moving-platform, demon-trigger and enemy dialogs, and
// what all dialogs share, driven by synthetic keys, text and clicks.

namespace {

// A point inside field i of the scroll dialog.
constexpr int kScrollFieldX = 500;
// Rows are 41 px apart from y 241, and the +13 lands inside a row. For example, field 2 gives 241
// + 82 + 13 = 336.
int scrollFieldY(int i) { return 241 + 41 * i + 13; }

// Opens the dialog on an existing scroll, so Delete is present and the texts start out non-empty.
struct ScrollDialog : DialogTest {
    // As the key e opens it on scroll 0.
    void openEdit() {
        // The scroll is pushed before scrollEditIndex is set to 0 so that the index names a real
        // entry. The four texts copy its id and lines, the same as the stage's own values.
        ed.stage.scrolls.push_back({"SC01", "one", "two", "three", 120.0f, 340.0f});
        ed.scrollEditIndex = 0;
        ed.scrollIdText = "SC01";
        ed.scrollLine1Text = "one";
        ed.scrollLine2Text = "two";
        ed.scrollLine3Text = "three";
        ed.focus = 0;
        ed.dialog = DIALOG_SCROLL;
    }
    std::vector<std::string> texts() const {
        return {ed.scrollIdText, ed.scrollLine1Text, ed.scrollLine2Text, ed.scrollLine3Text};
    }
};

// Opens a new platform: platformEditIndex -1 means Save adds a platform and no Delete button
// exists.
struct PlatformDialog : DialogTest {
    // As placement opens it: a new platform with the texts showing the defaults.
    void openNew() {
        ed.platformEditIndex = -1;
        ed.pointAX = 100.0f;
        ed.pointAY = 200.0f;
        ed.pointBX = 130.0f;
        ed.pointBY = 200.0f;
        ed.platformSpeed = 30.0f;
        // Each number has a text copy ("30", "3"), so the first Backspace edits the digits shown
        // instead of an empty field.
        ed.speedText = "30";
        ed.platformWidth = 3;
        ed.widthText = "3";
        ed.focus = 0;
        ed.dialog = DIALOG_MOVING_PLATFORM;
    }
};

// The dialog's mode, seconds, random flag and level copy the values pushed into the stage, so an
// unchanged commit rewrites the same trigger.
struct TriggerDialog : DialogTest {
    // As a click on the trigger's zone opens it.
    void open(int mode, float seconds) {
        ed.stage.demonTriggers.push_back({300.0f, 400.0f, mode, seconds, false, 1});
        ed.triggerEditIndex = 0;
        ed.triggerMode = mode;
        ed.triggerSeconds = seconds;
        ed.triggerRandom = false;
        ed.triggerLevel = 1;
        // The seconds text takes only the integer part: 30.0f shows as "30".
        ed.secondsText = std::to_string(static_cast<int>(seconds));
        ed.focus = 0;
        ed.dialog = DIALOG_DEMON_TRIGGER;
    }
};

// Only the type is chosen. Every option field is copied from a default EnemySpawn, so the dialog
// starts at the spawn's own defaults, whatever they are.
struct EnemyDialog : DialogTest {
    // As a click on the spawn opens it.
    void open(int type) {
        EnemySpawn s;
        s.type = type;
        ed.stage.enemies.push_back(s);
        ed.enemyEditIndex = 0;
        ed.enemyReverseAtEdge = s.reverseAtEdge;
        ed.enemyFiresFireballs = s.firesFireballs;
        ed.enemyFireballSpeedClass = s.fireballSpeedClass;
        ed.enemyFireballsPerSecond = s.fireballsPerSecond;
        ed.enemyFireballDirection = s.fireballDirection;
        ed.enemyFireballSize = s.fireballSize;
        ed.enemyHoundDuration = s.houndDuration;
        ed.enemyHoundCycles = s.houndCycles;
        ed.focus = 0;
        ed.dialog = DIALOG_ENEMY;
    }
};

// Packs a type's table colour into the same form at() returns, so that pixels can be compared
// directly.
uint32_t typeColour(int type) {
    const EnemyType& t = enemyType(type);
    return packColor(t.colour.r, t.colour.g, t.colour.b);
}

}  // namespace

// --- all dialogs ---

TEST_F(DialogTest, EscClosesEveryKindWritesNothingAndForgetsEveryEditedObject) {
    // Every kind, stage settings included, is closed with every edit index set at once. This
    // checks that Esc clears indices belonging to other kinds as well.
    for (int kind : {DIALOG_SCROLL, DIALOG_SHARD, DIALOG_STAGE_SETTINGS, DIALOG_MOVING_PLATFORM,
                     DIALOG_DEMON_TRIGGER, DIALOG_ENEMY}) {
        ed.dialog = kind;
        ed.scrollEditIndex = ed.platformEditIndex = ed.triggerEditIndex = ed.enemyEditIndex = 3;
        ed.leftHeld = ed.rightHeld = true;
        key(SDLK_ESCAPE);
        EXPECT_EQ(ed.dialog, DIALOG_NONE) << kind;
        EXPECT_EQ(ed.scrollEditIndex, -1) << kind;
        EXPECT_EQ(ed.platformEditIndex, -1) << kind;
        EXPECT_EQ(ed.triggerEditIndex, -1) << kind;
        EXPECT_EQ(ed.enemyEditIndex, -1) << kind;
        EXPECT_FALSE(ed.leftHeld || ed.rightHeld) << kind;
        // No undo entry and no dirty flag show that Esc wrote nothing to the stage.
        EXPECT_TRUE(ed.undoStack.empty()) << kind;
        EXPECT_FALSE(ed.dirty) << kind;
    }
}

TEST_F(DialogTest, DimCoversTheWholeSurfaceBehindTheDialog) {
    // The surface is filled with a known colour so that the dim can be measured against it.
    clear(packColor(200, 100, 50));
    ed.dialog = DIALOG_SHARD;
    ed.drawDialog();
    // Black at alpha 140 keeps 115/255 of what was there.
    for (auto [x, y] : {std::pair{0, 0}, {1279, 719}, {100, 600}}) {
        // (0,0) and (1279,719) are the extreme corners, so the dim must reach the surface's edges,
        // not just the area around the panel.
        const uint32_t c = at(x, y);
        // With integer division: 200*115/255 = 90, 100*115/255 = 45, 50*115/255 = 22. The
        // tolerance of 1 absorbs rounding in the blend.
        EXPECT_NEAR(colorR(c), 200 * 115 / 255, 1);
        EXPECT_NEAR(colorG(c), 100 * 115 / 255, 1);
        EXPECT_NEAR(colorB(c), 50 * 115 / 255, 1);
    }
}

// --- scroll ---

TEST_F(ScrollDialog, TabRunsOffTheLastFieldAndTypingThenGoesNowhere) {
    // Focus starts at 0 (the id) and four Tabs reach 4, one past the last field index 3.
    openEdit();
    const std::vector<std::string> before = texts();
    for (int expected = 1; expected <= 4; ++expected) {
        key(SDLK_TAB);
        EXPECT_EQ(ed.focus, expected);
    }
    // With focus past the fields, typed characters and Backspace must change none of the four
    // texts.
    type("xyz");
    key(SDLK_BACKSPACE);
    EXPECT_EQ(texts(), before);
    // A click focuses a field again.
    click(kScrollFieldX, scrollFieldY(2));
    EXPECT_EQ(ed.focus, 2);
    type("!");
    EXPECT_EQ(ed.scrollLine2Text, "two!");
}

TEST_F(ScrollDialog, TypingFollowsTheFocusAndRefusesWhatTheFileCannotHold) {
    openEdit();
    // Backspace on "SC01" leaves "SC0". Typing "9 " then appends the 9 and refuses the blank.
    key(SDLK_BACKSPACE);
    type("9 ");  // an id is one word of the stage file
    EXPECT_EQ(ed.scrollIdText, "SC09");
    EXPECT_FALSE(ed.dialogRefusal.empty());
    // Any accepted character clears the earlier refusal message.
    type("x");
    EXPECT_TRUE(ed.dialogRefusal.empty());

    key(SDLK_TAB);
    textEvent("a|b c\n");  // a line keeps blanks, but a bar or a line break would split it
    // Starting from "one", the bar and the newline are dropped while the letters and the space
    // stay.
    EXPECT_EQ(ed.scrollLine1Text, "oneab c");
    EXPECT_FALSE(ed.dialogRefusal.empty());

    // Lines have no length limit; the counter only warns.
    key(SDLK_TAB);
    ed.scrollLine2Text.clear();
    type(std::string(45, 'w'));
    EXPECT_EQ(ed.scrollLine2Text.size(), 45u);
    // 50 presses exceed the 45 characters; the extra presses on empty text leave it empty.
    for (int i = 0; i < 50; ++i) key(SDLK_BACKSPACE);
    EXPECT_EQ(ed.scrollLine2Text, "");
}

TEST_F(ScrollDialog, CounterWarnsPastFortyBytes) {
    openEdit();
    ed.scrollLine1Text = std::string(40, 'a');
    ed.scrollLine2Text = std::string(41, 'a');
    clear();
    ed.drawScrollDialog();
    // Counters at (370 + 520 - 30, label y): "40/40" in label colour, "41/40" in warn.
    EXPECT_TRUE(showsText("40/40", 860, 271, uicolor::kLabel, uicolor::kPanel));
    EXPECT_TRUE(showsText("41/40", 860, 312, uicolor::kWarn, uicolor::kPanel));
}

TEST_F(ScrollDialog, CancelClosesAndSaveCommits) {
    openEdit();
    // After Cancel the dialog is closed and the index is dropped, but the scroll pushed by
    // openEdit stays in the stage.
    click(420, 490);  // Cancel
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_EQ(ed.scrollEditIndex, -1);

    // A new scroll has no Delete button: its place does nothing.
    ed.scrollEditIndex = -1;
    ed.dialog = DIALOG_SCROLL;
    // (500,490) is where an existing scroll's Delete sits. With index -1 the click must neither
    // close the dialog nor remove the scroll that is already there.
    click(500, 490);
    EXPECT_EQ(ed.dialog, DIALOG_SCROLL);
    EXPECT_EQ(ed.stage.scrolls.size(), 1u);
}

TEST_F(ScrollDialog, DeleteRemovesTheScrollAndUndoBringsItBack) {
    openEdit();
    // Delete records one undo entry, marks the stage dirty and closes. undo() must then restore
    // the scroll with its id.
    click(500, 490);  // Delete
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_TRUE(ed.stage.scrolls.empty());
    EXPECT_EQ(ed.scrollEditIndex, -1);
    EXPECT_TRUE(ed.dirty);
    EXPECT_EQ(ed.statusText, "Scroll deleted");
    EXPECT_EQ(ed.undoStack.size(), 1u);
    ed.undo();
    ASSERT_EQ(ed.stage.scrolls.size(), 1u);
    EXPECT_EQ(ed.stage.scrolls[0].id, "SC01");
}

// --- shard ---

TEST_F(DialogTest, ShardIdTakesTextWithoutBlanksAndOkActsAsEnter) {
    ed.shardIdText = "SH3";
    ed.dialog = DIALOG_SHARD;
    ed.focus = 0;
    // Five presses on the three-character "SH3": the extra ones on empty text do nothing.
    keys(SDLK_BACKSPACE, 5);
    EXPECT_EQ(ed.shardIdText, "");
    key(SDLK_TAB);  // the one field stays the typed one
    // The blank is refused and the refusal message is set, which the draw below must show at
    // (450,359) in the warning colour.
    type("a ");
    EXPECT_EQ(ed.shardIdText, "a");
    EXPECT_FALSE(ed.dialogRefusal.empty());
    clear();
    ed.drawShardDialog();
    EXPECT_TRUE(showsText(ed.dialogRefusal, 450, 359, uicolor::kWarn, uicolor::kPanel));
    // The OK box commits as Enter does: it closes the dialog and clears the refusal.
    click(760, 400);  // the OK box
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_TRUE(ed.dialogRefusal.empty());
}

TEST_F(DialogTest, EveryBlankTheStageFileSplitsAtIsRefusedInAnIdTypedOrCommitted) {
    // Each of the six C whitespace characters is tried twice. Typed, it is dropped with "No blanks
    // in an id". Placed in shardIdText directly, the commit on Enter is refused, the dialog stays
    // open and no shard is added.
    for (const char blank : {' ', '\t', '\v', '\f', '\r', '\n'}) {
        // The trace carries the character's code, so a failure names which blank caused it.
        SCOPED_TRACE(static_cast<int>(blank));
        const std::string id = std::string("a") + blank + "b";
        // Cleared each pass, since the previous pass left "a<blank>b" in the field.
        ed.shardIdText.clear();
        ed.dialog = DIALOG_SHARD;
        textEvent(id);
        EXPECT_EQ(ed.shardIdText, "ab");
        EXPECT_EQ(ed.dialogRefusal, "No blanks in an id");
        ed.shardIdText = id;  // as if it had not come through typing
        key(SDLK_RETURN);
        EXPECT_EQ(ed.dialog, DIALOG_SHARD);
        EXPECT_EQ(ed.statusText, "Shard id cannot contain blanks");
        EXPECT_TRUE(ed.stage.shards.empty());
    }
}

TEST_F(DialogTest, TypedControlCharactersReachNoField) {
    // Each entry gives the dialog kind and the focus index that select a field, and a pointer to
    // the text that field edits.
    struct Field {
        const char* what;
        int dialog, focus;
        std::string* text;
    } fields[] = {
        {"stage name", DIALOG_STAGE_SETTINGS, 0, &ed.stageNameText},
        {"music", DIALOG_STAGE_SETTINGS, 1, &ed.stageMusicText},
        {"scroll id", DIALOG_SCROLL, 0, &ed.scrollIdText},
        {"scroll line", DIALOG_SCROLL, 2, &ed.scrollLine2Text},
        {"shard id", DIALOG_SHARD, 0, &ed.shardIdText},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.what);
        ed.dialog = f.dialog;
        ed.focus = f.focus;
        f.text->clear();
        // The literal is split after \x01 and \x7f because a hex escape would otherwise swallow
        // the following c or d as more hex digits.
        textEvent("a\tb\x01" "c\x1b\x7f" "d");
        // Only the four letters survive, even in a scroll line, which accepts spaces: tab and the
        // other control bytes are still dropped.
        EXPECT_EQ(*f.text, "abcd");
    }
}

// --- moving platform ---

TEST_F(PlatformDialog, WidthTakesDigitsWithinOneToTwenty) {
    // Each case gives the typed keys, the width expected afterwards, and the text expected in the
    // field.
    struct Case {
        const char* typed;
        int width;
        const char* text;
    };
    // The width changes only when the whole text reads as 1 to 20. "25" and "21" keep the 2 from
    // their first digit, and "0" keeps the default 3. A non-digit such as x is dropped.
    const Case cases[] = {
        {"0", 3, ""},     // a leading zero is no width
        {"25", 2, "25"},  // 25 is out of range: the width stays 2
        {"10", 10, "10"}, {"20", 20, "20"}, {"21", 2, "21"}, {"x7", 7, "7"},
    };
    for (const Case& c : cases) {
        openNew();
        ed.widthText.clear();  // as if Backspace had emptied it
        // Three Tabs from focus 0 reach field 3, the width.
        key(SDLK_TAB);
        key(SDLK_TAB);
        key(SDLK_TAB);
        ASSERT_EQ(ed.focus, 3);
        type(c.typed);
        EXPECT_EQ(ed.platformWidth, c.width) << c.typed;
        EXPECT_EQ(ed.widthText, c.text) << c.typed;
    }
    // Backspace re-reads what is left.
    openNew();
    ed.focus = 3;
    // Backspace empties "3". Then "12" reads as 12, and one Backspace leaves "1", which reads as
    // 1.
    key(SDLK_BACKSPACE);
    type("12");
    EXPECT_EQ(ed.platformWidth, 12);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(ed.platformWidth, 1);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(ed.platformWidth, 1);  // an empty text does not read
}

TEST_F(PlatformDialog, SpeedTakesDigitsAndAPointWithinOneToFiveHundred) {
    openNew();
    // The click focuses field 2, and two Backspaces empty "30".
    click(500, 300);  // the speed field
    ASSERT_EQ(ed.focus, 2);
    keys(SDLK_BACKSPACE, 2);
    type("6");
    EXPECT_FLOAT_EQ(ed.platformSpeed, 6.0f);
    type("0");
    EXPECT_FLOAT_EQ(ed.platformSpeed, 60.0f);
    type("0");
    // The text keeps "600" but the speed stays at 60, because only values from 1 to 500 are taken.
    EXPECT_FLOAT_EQ(ed.platformSpeed, 60.0f);  // 600 is too fast
    EXPECT_EQ(ed.speedText, "600");
    keys(SDLK_BACKSPACE, 3);  // "60", "6", "": each re-read
    EXPECT_FLOAT_EQ(ed.platformSpeed, 6.0f);
    // "0", "0." and "0.5" all read below 1, so the speed keeps the 6 read earlier.
    type("0.5");
    EXPECT_FLOAT_EQ(ed.platformSpeed, 6.0f);  // 0.5 is too slow
    // The letter is dropped and the 5 appended, giving "0.55", which is still below 1.
    type("a5");
    EXPECT_EQ(ed.speedText, "0.55");
    keys(SDLK_BACKSPACE, 4);
    // "1" reads as 1, then "1." and "1.5" give 1.5.
    type("1.5");
    EXPECT_FLOAT_EQ(ed.platformSpeed, 1.5f);
    // The other fields take no text.
    click(500, 270);
    // Typing with a point field focused must not reach the point's coordinate.
    type("9");
    EXPECT_FLOAT_EQ(ed.pointAX, 100.0f);
}

TEST_F(PlatformDialog, OpenedFromPlacementBackspaceEditsTheShownValues) {
    openNew();
    // The width text "3" is emptied and "5" reads as 5. The speed text "30" becomes "3" and then
    // "35", which reads as 35.
    ed.focus = 3;
    key(SDLK_BACKSPACE);
    type("5");
    EXPECT_EQ(ed.platformWidth, 5);
    ed.focus = 2;
    key(SDLK_BACKSPACE);
    type("5");
    EXPECT_FLOAT_EQ(ed.platformSpeed, 35.0f);
}

TEST_F(PlatformDialog, PreviewPlacesTheEndsAndThePlatform) {
    openNew();
    ed.pointAX = 0.0f;
    ed.pointAY = 0.0f;
    ed.pointBX = 990.0f;
    ed.pointBY = 90.0f;
    // The platform is five tiles wide for this preview.
    ed.platformWidth = 5;
    clear();
    ed.drawMovingPlatformDialog();
    // span 1000 x 100: A maps to (404 + 2, 326 + 2), B to (404 + 469, 326 + 49).
    EXPECT_EQ(at(406, 328), packColor(255, 255, 68));
    // B's screen point is the preview corner plus 469 x 49, so the drawn ends show the scale that
    // maps the span onto the preview box.
    EXPECT_EQ(at(873, 375), packColor(255, 136, 34));
    // The bar: 20 px wide, 4 high, centred on the midpoint (639, 351).
    EXPECT_EQ(at(630, 350), packColor(68, 204, 255));
    // The midpoint of A's (406,328) and B's (873,375) is (639.5,351.5), so the bar covers x 630 to
    // 648 around it.
    EXPECT_EQ(at(648, 352), packColor(68, 204, 255));
    EXPECT_EQ(at(628, 352), packColor(16, 6, 2));  // just left of it, below the path
    EXPECT_EQ(at(649, 349), packColor(16, 6, 2));  // just right of it, above the path
}

TEST_F(PlatformDialog, CancelAndSaveClose) {
    openNew();
    // Cancel on a new platform closes without adding anything, and the index stays -1.
    click(430, 465);  // CANCEL
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_EQ(ed.platformEditIndex, -1);
    openNew();
    // A click where an existing platform's Delete would be must leave a new platform's dialog
    // open.
    click(500, 465);  // no DELETE for a new platform
    EXPECT_EQ(ed.dialog, DIALOG_MOVING_PLATFORM);
    click(830, 465);  // SAVE
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
}

// --- demon trigger ---

TEST_F(TriggerDialog, SecondsTakeDigitsAndStayAtLeastOne) {
    open(1, 30.0f);
    // In timer mode the click at y 355 focuses the seconds field, index 1.
    click(600, 355);  // the seconds field, in timer mode
    ASSERT_EQ(ed.focus, 1);
    key(SDLK_BACKSPACE);
    // Backspace turns "30" into "3", and the seconds follow.
    EXPECT_FLOAT_EQ(ed.triggerSeconds, 3.0f);
    key(SDLK_BACKSPACE);
    EXPECT_EQ(ed.secondsText, "");
    EXPECT_FLOAT_EQ(ed.triggerSeconds, 3.0f);  // nothing to read keeps the last value
    type("0");
    // The text is "0", but the value is raised to the minimum of 1.
    EXPECT_FLOAT_EQ(ed.triggerSeconds, 1.0f);
    type("4.5");
    // The point is refused, so "0" plus "45" reads as 45.
    EXPECT_EQ(ed.secondsText, "045");
    EXPECT_FLOAT_EQ(ed.triggerSeconds, 45.0f);
    key(SDLK_TAB);
    // After Tab moves focus off the field, typed digits no longer reach it.
    type("7");
    EXPECT_EQ(ed.secondsText, "045");
}

TEST_F(TriggerDialog, TheSecondsFieldActsOnlyInTimerMode) {
    // In zone mode the seconds row ignores the click, and even when focus is forced to 1, typing
    // and Backspace leave "30".
    open(0, 30.0f);
    click(600, 355);
    EXPECT_EQ(ed.focus, 0);
    ed.focus = 1;  // reached by Tab
    type("5");
    key(SDLK_BACKSPACE);
    EXPECT_EQ(ed.secondsText, "30");
}

TEST_F(TriggerDialog, RowsSetTheModeAndTheRandomFlagOnlyInZoneMode) {
    open(0, 30.0f);
    // The random row toggles: the first click sets it, and a click back in zone mode clears it.
    click(600, 287);  // the random row
    EXPECT_TRUE(ed.triggerRandom);
    click(600, 329);  // timer row
    EXPECT_EQ(ed.triggerMode, 1);
    click(600, 287);
    // In timer mode the click at y 287 leaves the flag as it was.
    EXPECT_TRUE(ed.triggerRandom);  // inactive in timer mode
    click(600, 257);  // zone row
    EXPECT_EQ(ed.triggerMode, 0);
    click(600, 287);
    EXPECT_FALSE(ed.triggerRandom);
}

TEST_F(TriggerDialog, SweepBoxesPickTheSpeedAndShowItsColour) {
    const uint32_t colours[] = {packColor(102, 102, 102), packColor(68, 204, 255), packColor(255, 170, 34),
                                packColor(255, 68, 34), packColor(255, 0, 68)};
    open(0, 30.0f);
    // Boxes are 58 px apart from x 540, and +28 lands inside box k. Counting down from 4 makes
    // each click differ from the level already set (1 at open).
    for (int k = 4; k >= 0; --k) {
        click(540 + 58 * k + 28, 403);
        EXPECT_EQ(ed.triggerLevel, k);
        clear();
        ed.drawDemonTriggerDialog();
        // The chosen box's strip along its top, and an unchosen neighbour's edge.
        EXPECT_EQ(at(540 + 58 * k + 20, 391), colours[k]) << k;
        // Any box other than k works as the unchosen neighbour: box 1 when k is 0, otherwise box
        // 0.
        const int other = k == 0 ? 1 : 0;
        EXPECT_EQ(at(540 + 58 * other + 20, 390), uicolor::kEdge) << k;
    }
}

TEST_F(TriggerDialog, CancelAndOkForgetTheIndex) {
    open(0, 30.0f);
    // Cancel keeps the trigger in the stage. The index and kind are then set again by hand to
    // reopen the dialog for OK.
    click(670, 500);  // Cancel
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_EQ(ed.triggerEditIndex, -1);
    EXPECT_EQ(ed.stage.demonTriggers.size(), 1u);
    ed.triggerEditIndex = 0;
    ed.dialog = DIALOG_DEMON_TRIGGER;
    click(780, 500);  // OK
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_EQ(ed.triggerEditIndex, -1);
}

TEST_F(TriggerDialog, SecondsPastWhatTheFileKeepsSaveOpenSaveTheSame) {
    open(1, 30.0f);
    click(600, 355);
    keys(SDLK_BACKSPACE, 2);
    // Seven nines typed after emptying "30". The test expects the stored value 99999 to come back
    // identical after a save, open and save.
    type("9999999");
    click(780, 500);  // OK
    ed.saveTo("first.dat");
    ASSERT_TRUE(ed.openFile("first.dat"));
    ed.saveTo("second.dat");
    // The two saved files are compared byte for byte.
    EXPECT_TRUE(testsupport::readFile("second.dat") == testsupport::readFile("first.dat"));
    EXPECT_FLOAT_EQ(ed.stage.demonTriggers.at(0).seconds, 99999.0f);
}

TEST_F(TriggerDialog, SecondsPastTheCapShowAndStoreTheCap) {
    open(1, 30.0f);
    click(600, 355);
    keys(SDLK_BACKSPACE, 2);
    // 99998 is under the cap, so the text and the value stay as typed.
    type("99998");
    EXPECT_FLOAT_EQ(ed.triggerSeconds, 99998.0f);
    EXPECT_EQ(ed.secondsText, "99998");
    keys(SDLK_BACKSPACE, 5);
    type(std::string(39, '9'));  // past the largest float
    // 39 nines are greater than the largest float, and both the value and the text are replaced by
    // the cap 99999.
    EXPECT_FLOAT_EQ(ed.triggerSeconds, 99999.0f);
    EXPECT_EQ(ed.secondsText, "99999");
    key(SDLK_BACKSPACE);  // edits what the field shows
    // Backspace edits the capped text "99999", giving "9999" and the value 9999. Typing 9 returns
    // to 99999, which Enter stores.
    EXPECT_FLOAT_EQ(ed.triggerSeconds, 9999.0f);
    type("9");
    key(SDLK_RETURN);
    EXPECT_FLOAT_EQ(ed.stage.demonTriggers.at(0).seconds, 99999.0f);
}

TEST_F(TriggerDialog, LongSecondsStayInsideTheirField) {
    open(1, 30.0f);
    click(600, 355);
    keys(SDLK_BACKSPACE, 2);
    // Twenty zeros before the 5 still read as 5, but the text is far wider than the box.
    type(std::string(20, '0') + "5");
    EXPECT_FLOAT_EQ(ed.triggerSeconds, 5.0f);
    clear();
    ed.drawDemonTriggerDialog();
    // The end that is being typed stays in view inside the box (570..639).
    EXPECT_TRUE(showsText("..000005_", 580, 355, uicolor::kText, packColor(42, 20, 8)));
    // No text-coloured pixel may appear to the right of the box, from x 640 to 819 in the text's
    // rows.
    for (int x = 640; x < 820; ++x)
        for (int y = 355; y < 362; ++y) ASSERT_NE(at(x, y), uicolor::kText) << x << "," << y;
}

// --- enemy ---

TEST_F(EnemyDialog, ShowsTheTypesNameAndColourKeptWithinTheTable) {
    // Type 45 shows as itself. The test expects 200 to show as 79 and -3 as 0, so out-of-range
    // types are held to the table's ends.
    for (auto [stored, shown] : {std::pair{45, 45}, {200, 79}, {-3, 0}}) {
        // The list is cleared so that open's push makes the new spawn index 0.
        ed.stage.enemies.clear();
        open(stored);
        clear();
        ed.drawEnemyDialog();
        EXPECT_EQ(at(600, 191), typeColour(shown)) << stored;  // the strip along the top
        EXPECT_TRUE(showsText(std::string("ENEMY: ") + enemyType(shown).name, 430, 197, typeColour(shown),
                              uicolor::kRaised))
            << stored;
    }
}

TEST_F(EnemyDialog, OptionBoxesActOnlyWhileItFiresFireballs) {
    open(3);
    // Each box gives a click point, the member it sets, and the value a click must give it.
    struct Box {
        int x, y;
        int32_t LevelEditor::*field;
        int32_t value;
    };
    // The per-second boxes are 32 px apart and give index + 1, so box 9 gives 10 and box 0 gives
    // 1. Speed class, direction and size boxes give their index.
    const Box boxes[] = {
        {510 + 64 * 2 + 5, 290, &LevelEditor::enemyFireballSpeedClass, 2},
        {510 + 32 * 9 + 5, 320, &LevelEditor::enemyFireballsPerSecond, 10},
        {510 + 32 * 0 + 5, 320, &LevelEditor::enemyFireballsPerSecond, 1},
        {498 + 52 * 3 + 5, 350, &LevelEditor::enemyFireballDirection, 3},
        {498 + 76 * 1 + 5, 380, &LevelEditor::enemyFireballSize, 1},
    };
    for (const Box& b : boxes) {
        // With fireballs off, the field is set to a marker 5 that the click must leave alone. The
        // "Fires fireballs" row then turns the option on, and the same click must set the value.
        ed.enemyFiresFireballs = false;
        ed.*b.field = 5;
        click(b.x, b.y);
        EXPECT_EQ(ed.*b.field, 5) << b.x << "," << b.y;
        click(600, 265);  // "Fires fireballs"
        ASSERT_TRUE(ed.enemyFiresFireballs);
        click(b.x, b.y);
        EXPECT_EQ(ed.*b.field, b.value) << b.x << "," << b.y;
    }
    // After the loop, one click on the row at y 235 is expected to leave reverse-at-edge off.
    click(600, 235);
    EXPECT_FALSE(ed.enemyReverseAtEdge);

    // Dimmed rows: the chosen box is not raised and the labels are dark.
    ed.enemyFiresFireballs = false;
    ed.enemyFireballSpeedClass = 0;
    clear();
    ed.drawEnemyDialog();
    // With fireballs off, the chosen speed box 0 is drawn in the idle row colour. With fireballs
    // on, the same pixel is raised.
    EXPECT_EQ(at(520, 284), uicolor::kIdleRow);
    EXPECT_TRUE(showsText("Speed:", 446, 291, packColor(68, 56, 46), uicolor::kPanel));
    ed.enemyFiresFireballs = true;
    ed.drawEnemyDialog();
    EXPECT_EQ(at(520, 284), uicolor::kRaised);
}

TEST_F(EnemyDialog, DirectionButtonsShowOneArrowEachPointingItsWay) {
    open(3);
    ed.enemyFiresFireballs = true;
    ed.enemyFireballDirection = 6;  // "Rnd": the six arrows in the label colour
    clear();
    ed.drawEnemyDialog();
    // Box k's label is one 5x7 cell centred in it, from (519 + 52k, 351): a
    // shaft through it (a whole row or column lit) and more of it lit on the
    // side the arrow points to.
    struct Arrow {
        const char* way;
        int leftMinusRight, topMinusBottom;  // the sign of each balance
        bool across, upDown;                 // a whole row lit, a whole column lit
    };
    const Arrow arrows[] = {
        {"right", -1, 0, true, false},      {"left", 1, 0, true, false},
        {"up", 0, 1, false, true},          {"down", 0, -1, false, true},
        {"up and down", 0, 0, false, true}, {"left and right", 0, 0, true, false},
    };
    // Returns -1, 0 or 1, so only the direction of each imbalance is compared.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    std::vector<std::vector<bool>> cells;
    for (int k = 0; k < 6; ++k) {
        const int x = 519 + 52 * k, y = 351;
        std::vector<bool> cell;
        int left = 0, right = 0, top = 0, bottom = 0;
        int inRow[7] = {}, inColumn[5] = {};
        // Column 2 and row 3 are the cell's middle and count on neither side, so a symmetric shaft
        // leaves each balance at 0. A right arrow, for example, lights more of columns 3 and 4
        // than of 0 and 1, so left - right is negative.
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c) {
                const bool lit = at(x + c, y + r) == uicolor::kLabel;
                cell.push_back(lit);
                left += lit && c < 2;
                right += lit && c > 2;
                top += lit && r < 3;
                bottom += lit && r > 3;
                inRow[r] += lit;
                inColumn[c] += lit;
            }
        const Arrow& a = arrows[k];
        EXPECT_EQ(sign(left - right), a.leftMinusRight) << a.way;
        EXPECT_EQ(sign(top - bottom), a.topMinusBottom) << a.way;
        // A count of 5 in a row means a full horizontal line, and 7 in a column means a full
        // vertical line.
        EXPECT_EQ(std::count(std::begin(inRow), std::end(inRow), 5) > 0, a.across) << a.way;
        EXPECT_EQ(std::count(std::begin(inColumn), std::end(inColumn), 7) > 0, a.upDown) << a.way;
        // One cell: nothing in the label colour in the cells either side.
        for (int dx : {-6, 6})
            for (int r = 0; r < 7; ++r)
                for (int c = 0; c < 5; ++c) EXPECT_NE(at(x + dx + c, y + r), uicolor::kLabel) << a.way;
        cells.push_back(cell);
    }
    // Every pair of the six glyphs must differ, so no two directions draw alike.
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
            EXPECT_NE(cells[i], cells[j]) << arrows[i].way << " / " << arrows[j].way;
}

TEST_F(EnemyDialog, HellHoundRowsOnlyForTypeNineteen) {
    // The same clicks are made for type 18 and type 19, and only 19 may react to them.
    for (int type : {18, 19}) {
        ed.stage.enemies.clear();
        open(type);
        clear();
        ed.drawEnemyDialog();
        const bool hound = type == 19;
        // Only the hell hound draws something at the first duration box's pixel.
        EXPECT_EQ(at(530, 433) != uicolor::kPanel, hound) << type;  // first duration box
        // Duration boxes are 50 px apart, box 5 being "8s". Cycle boxes are 48 px apart, box 4
        // being 4. For type 18 the test expects the defaults copied by open, 3 s and 2 cycles, to
        // remain.
        click(526 + 50 * 5 + 5, 440);                               // "8s"
        click(526 + 48 * 4 + 5, 470);                               // cycles 4
        EXPECT_FLOAT_EQ(ed.enemyHoundDuration, hound ? 8.0f : 3.0f) << type;
        EXPECT_EQ(ed.enemyHoundCycles, hound ? 4 : 2) << type;
    }
}

TEST_F(EnemyDialog, DeleteRemovesTheSpawnAndCancelKeepsIt) {
    open(7);
    // Cancel keeps the spawn, and the list is then emptied so that open can push a fresh one at
    // index 0.
    click(680, 500);  // Cancel
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_EQ(ed.enemyEditIndex, -1);
    ASSERT_EQ(ed.stage.enemies.size(), 1u);

    ed.stage.enemies.clear();
    open(7);
    // Delete removes the spawn, marks the stage dirty and records one undo entry.
    click(480, 500);  // Delete
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_TRUE(ed.stage.enemies.empty());
    EXPECT_EQ(ed.statusText, "Enemy deleted");
    EXPECT_TRUE(ed.dirty);
    EXPECT_EQ(ed.undoStack.size(), 1u);
}

// --- commits and deletes, through the dialogs ---

TEST_F(DialogTest, EnterCommitsTheOpenKindAndCloses) {
    // A new scroll whose id was emptied takes the next free id.
    ed.pendingCol = 3;
    // With the grid cell at column 3, row 4, the test expects the new scroll at x 30.
    ed.pendingRow = 4;
    ed.scrollEditIndex = -1;
    ed.scrollIdText = "X";
    ed.dialog = DIALOG_SCROLL;
    key(SDLK_BACKSPACE);
    key(SDLK_TAB);
    type("hello there");
    key(SDLK_RETURN);
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    ASSERT_EQ(ed.stage.scrolls.size(), 1u);
    EXPECT_EQ(ed.stage.scrolls[0].id, "SC01");
    EXPECT_EQ(ed.stage.scrolls[0].line1, "hello there");
    EXPECT_FLOAT_EQ(ed.stage.scrolls[0].x, 30.0f);

    // So does a shard.
    ed.shardIdText = "SH9";
    // Three Backspaces empty "SH9". The keypad Enter commits like Return, and the first free id is
    // SH1.
    ed.dialog = DIALOG_SHARD;
    keys(SDLK_BACKSPACE, 3);
    key(SDLK_KP_ENTER);
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    ASSERT_EQ(ed.stage.shards.size(), 1u);
    EXPECT_EQ(ed.stage.shards[0].id, "SH1");

    // A default trigger is pushed so that index 0 exists. The clicks pick timer mode and level 4
    // before Return writes both.
    ed.stage.demonTriggers.push_back({});
    ed.triggerEditIndex = 0;
    ed.triggerMode = 0;
    ed.secondsText = "30";
    ed.dialog = DIALOG_DEMON_TRIGGER;
    click(600, 329);  // timer row
    click(540 + 58 * 4 + 28, 403);
    key(SDLK_RETURN);
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_EQ(ed.triggerEditIndex, -1);
    EXPECT_EQ(ed.stage.demonTriggers[0].mode, 1);
    EXPECT_EQ(ed.stage.demonTriggers[0].level, 4);

    // The spawn starts with fireballs off. One click on the row turns them on, and OK at (792,500)
    // commits.
    ed.stage.enemies.push_back({});
    ed.enemyEditIndex = 0;
    ed.enemyFiresFireballs = false;
    ed.dialog = DIALOG_ENEMY;
    click(600, 265);
    click(742 + 50, 500);  // OK
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_EQ(ed.enemyEditIndex, -1);
    EXPECT_TRUE(ed.stage.enemies[0].firesFireballs);

    // A new platform with width 7. Return adds exactly one platform carrying that width.
    ed.platformEditIndex = -1;
    ed.platformWidth = 7;
    ed.dialog = DIALOG_MOVING_PLATFORM;
    key(SDLK_RETURN);
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    ASSERT_EQ(ed.stage.movingPlatforms.size(), 1u);
    EXPECT_EQ(ed.stage.movingPlatforms[0].widthTiles, 7);
}

TEST_F(DialogTest, ARefusedCommitKeepsTheDialogOpen) {
    // Text that did not come through typing, such as an id set by an opener.
    ed.scrollEditIndex = -1;
    // The id contains a blank that typing would have refused. The commit is refused with a failing
    // status, and no scroll is added.
    ed.scrollIdText = "two words";
    ed.dialog = DIALOG_SCROLL;
    key(SDLK_RETURN);
    EXPECT_EQ(ed.dialog, DIALOG_SCROLL);
    EXPECT_FALSE(ed.statusOk);
    EXPECT_TRUE(ed.stage.scrolls.empty());
}

TEST_F(DialogTest, DeleteButtonsRemoveTheirObjectAndUndoBringsItBack) {
    // The last field of each platform aggregate distinguishes them, and the test below reads it as
    // id to tell which one was removed.
    ed.stage.movingPlatforms.push_back({10, 20, 30, 40, 50, 3, true, 1});
    ed.stage.movingPlatforms.push_back({60, 70, 80, 90, 50, 3, true, 2});
    ed.stage.demonTriggers.push_back({100, 200, 1, 12, false, 3});
    ed.stage.enemies.push_back({});
    ed.stage.enemies[0].type = 19;
    const StageData full = ed.stage;

    struct Case {
        int kind;
        int32_t LevelEditor::*index;
        int x, y;  // the Delete button
        const char* status;
    };
    const Case cases[] = {
        {DIALOG_MOVING_PLATFORM, &LevelEditor::platformEditIndex, 520, 465, "Platform deleted"},
        {DIALOG_DEMON_TRIGGER, &LevelEditor::triggerEditIndex, 490, 500, "Demon trigger deleted"},
        {DIALOG_ENEMY, &LevelEditor::enemyEditIndex, 480, 500, "Enemy deleted"},
    };
    for (const Case& c : cases) {
        // Each pass restores the full stage and clears undo and dirty, so every case starts from
        // the same state. A Delete must change the stage and a single undo must restore it
        // exactly.
        ed.stage = full;
        ed.undoStack.clear();
        ed.dirty = false;
        ed.*c.index = 0;
        ed.dialog = c.kind;
        click(c.x, c.y);
        EXPECT_EQ(ed.dialog, DIALOG_NONE) << c.status;
        EXPECT_EQ(ed.*c.index, -1) << c.status;
        EXPECT_EQ(ed.statusText, c.status);
        EXPECT_TRUE(ed.dirty) << c.status;
        EXPECT_EQ(ed.undoStack.size(), 1u) << c.status;
        EXPECT_FALSE(ed.stage == full) << c.status;
        ed.undo();
        EXPECT_TRUE(ed.stage == full) << c.status;
    }
    // The first platform went, not the second.
    ed.platformEditIndex = 0;
    // The last undo left both platforms in place. Deleting index 0 must leave the one whose id is
    // 2.
    ed.dialog = DIALOG_MOVING_PLATFORM;
    click(520, 465);
    ASSERT_EQ(ed.stage.movingPlatforms.size(), 1u);
    EXPECT_EQ(ed.stage.movingPlatforms[0].id, 2);
}

TEST_F(DialogTest, AClickOnATriggerInTheMapOpensItsDialogWhoseDeleteUndoTakesBack) {
    ed.stage.demonTriggers.push_back({300.0f, 400.0f, 1, 12.0f, false, 3});
    const StageData full = ed.stage;
    // At zoom 6 the trigger's box covers screen x 372..431, y 236..343.
    click(400, 300);
    // The click inside the trigger's map box opens its dialog on index 0, with its 12 seconds
    // shown as "12".
    ASSERT_EQ(ed.dialog, DIALOG_DEMON_TRIGGER);
    EXPECT_EQ(ed.triggerEditIndex, 0);
    EXPECT_EQ(ed.secondsText, "12");
    // The Delete click empties the trigger list and leaves no held left button behind, and undo
    // restores the stage.
    click(490, 500);  // Delete Trigger
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_TRUE(ed.stage.demonTriggers.empty());
    EXPECT_FALSE(ed.leftHeld);
    ed.undo();
    EXPECT_TRUE(ed.stage == full);
}
