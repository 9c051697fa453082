/*
 * Drives the Stage Settings dialog of the level editor with synthetic keys, typed text and clicks,
 * then reads the editor's buffers, the stage, the saved file or the drawn frame. The tests rely on
 * the dialog's focus numbering: 0 name, 1 music, 2 demon enabled, 3 demon scans, 4 demon wait, 5
 * shards needed, 6 to 9 fireball on, height, period and speed, 10 boss present, 11 to 14 boss
 * variant, entry mode, entry delay and hit points, and 15 background. Clicks use fixed screen
 * points, so moving a control means updating them here.
 */
#include "tests/DialogHarness.h"

#include <filesystem>

#include "core/StageFile.h"
#include "render/BackgroundThemes.h"

// The Stage Settings dialog driven by synthetic keys, text and clicks.

namespace {

struct StageSettings : DialogTest {
    // The Browse request names data/music, so the folder is made in the working directory before
    // the dialog is opened.
    StageSettings() { std::filesystem::create_directories("data/music"); }
    // As F2 opens it, from buffers already loaded.
    void open(bool boss = false) {
        ed.stageNameText = "Ash Road";
        ed.stageMusicText = "ash";
        ed.bossPresent = boss;
        ed.focus = 0;
        ed.dialog = DIALOG_STAGE_SETTINGS;
    }
};

}  // namespace

TEST_F(StageSettings, ChoosersWrapAtBothEnds) {
    struct Case {
        int focus;
        SDL_Keycode key;
        // A pointer to the editor member that the chooser at this focus edits, so one table covers
        // all three choosers.
        int32_t LevelEditor::*field;
        int32_t before, after;
    };
    // Background cycles 0 to 39, boss variant 0 to 9 and entry mode 0 to 5. Right or Space steps
    // up and Left steps down, wrapping at both ends, except that Space leaves the background
    // alone.
    const Case cases[] = {
        {15, SDLK_LEFT, &LevelEditor::backgroundValue, 0, 39},
        {15, SDLK_RIGHT, &LevelEditor::backgroundValue, 39, 0},
        {15, SDLK_SPACE, &LevelEditor::backgroundValue, 7, 7},  // Space does not step it
        {11, SDLK_RIGHT, &LevelEditor::bossVariant, 9, 0},
        {11, SDLK_LEFT, &LevelEditor::bossVariant, 0, 9},
        {11, SDLK_SPACE, &LevelEditor::bossVariant, 9, 0},
        {12, SDLK_SPACE, &LevelEditor::bossEntryMode, 5, 0},
        {12, SDLK_RIGHT, &LevelEditor::bossEntryMode, 5, 0},
        {12, SDLK_LEFT, &LevelEditor::bossEntryMode, 0, 5},
        {12, SDLK_LEFT, &LevelEditor::bossEntryMode, 3, 2},
    };
    for (const Case& c : cases) {
        // Reopened with a boss each time, so the boss choosers at 11 and 12 answer keys.
        open(true);
        ed.focus = c.focus;
        ed.*c.field = c.before;
        key(c.key);
        EXPECT_EQ(ed.*c.field, c.after) << c.focus << " " << c.before;
    }
}

TEST_F(StageSettings, TabSkipsWhatHasNoControlAndStopsAfterTheBackground) {
    for (bool boss : {false, true}) {
        open(boss);
        std::vector<int> order;
        // Tabs until focus passes 16, capped at twenty presses so a Tab that never leaves the
        // fields cannot loop forever.
        for (int i = 0; i < 20 && ed.focus <= 16; ++i) {
            key(SDLK_TAB);
            order.push_back(ed.focus);
        }
        std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        if (boss) expected.insert(expected.end(), {11, 12, 13, 14});
        expected.push_back(15);
        // The last focus reached lies past the fields and is checked on its own. Boss rows 11 to
        // 14 appear in the order only when a boss is present.
        ASSERT_EQ(std::vector<int>(order.begin(), order.end() - 1), expected) << boss;
        EXPECT_GT(order.back(), 16);
        const std::string name = ed.stageNameText, music = ed.stageMusicText;
        // At that focus, typing, Backspace and Left must reach no field. The background still
        // reading 0 shows Left did not step the chooser, which from 0 would wrap to 39.
        type("12");
        keys(SDLK_BACKSPACE, 2);
        keys(SDLK_LEFT, 1);
        EXPECT_EQ(ed.stageNameText, name);
        EXPECT_EQ(ed.stageMusicText, music);
        EXPECT_EQ(ed.backgroundValue, 0);
    }
}

TEST_F(StageSettings, SpaceAndArrowsSetTheFlags) {
    open();
    ed.focus = 2;
    // Space, Left, Up, Down and Right each move the flag, and the sequence here alternates it
    // between 1 and 0.
    key(SDLK_SPACE);
    EXPECT_EQ(ed.demonEnabledValue, 1);
    key(SDLK_LEFT);
    EXPECT_EQ(ed.demonEnabledValue, 0);
    key(SDLK_UP);
    EXPECT_EQ(ed.demonEnabledValue, 1);
    key(SDLK_DOWN);
    EXPECT_EQ(ed.demonEnabledValue, 0);
    key(SDLK_RIGHT);
    EXPECT_EQ(ed.demonEnabledValue, 1);
    ed.focus = 3;
    key(SDLK_RIGHT);
    EXPECT_EQ(ed.demonScansValue, 1);
    key(SDLK_SPACE);
    EXPECT_EQ(ed.demonScansValue, 0);
    ed.focus = 6;
    key(SDLK_SPACE);
    // Fireballs start enabled here, so one Space turns them off.
    EXPECT_FALSE(ed.fireballEnabled);
    // Focus 10 is the boss switch; open() left it off.
    ed.focus = 10;
    key(SDLK_SPACE);
    EXPECT_TRUE(ed.bossPresent);
    // Space is a blank in the name, typed as text.
    ed.focus = 0;
    // Space as a key press types nothing into the name. The blank comes only from the text event
    // that follows, and the boss switch set above stays on.
    key(SDLK_SPACE);
    textEvent(" ");
    EXPECT_EQ(ed.stageNameText, "Ash Road ");
    EXPECT_TRUE(ed.bossPresent);
    // A name is one line of the stage file.
    textEvent("|\r\n1");
    // The carriage return and line feed are dropped, the bar and the 1 are kept, and the refusal
    // text says why.
    EXPECT_EQ(ed.stageNameText, "Ash Road |1");
    EXPECT_EQ(ed.dialogRefusal, "One line only");
}

TEST_F(StageSettings, NumberFieldsTakeDigitsWithinTheirRange) {
    struct Case {
        int x, y;           // the field
        const char* typed;  // after the field was emptied
        double value;
    };
    // Each case clicks a field, empties it and types. The value is clamped to the field's range,
    // and whole-number fields drop the point, so 1.5 in height gives 15 and 1234 in shards needed
    // stops at 999.
    const Case cases[] = {
        {500, 180, "02", 2},                      // shards needed
        {500, 180, "1234", 999},
        {630, 240, "0", 1},                       // height
        {630, 240, "1.5", 15},                    // no point in a whole number
        {760, 240, "0", 0.1},                     // period
        {760, 240, "0.5", 0.5},
        {880, 240, "2.5", 2.5},                   // speed
        {880, 240, "99", 20},
        {520, 465, "45", 45},                     // appear after
        {670, 465, "0", 1},                       // boss hit points
        {670, 465, "12", 12},
        {880, 528, "0", 1},                       // demon wait
        {880, 528, "2.5", 2.5},
    };
    for (const Case& c : cases) {
        open(true);
        click(c.x, c.y);
        // The focus the click gave tells which member to read, and also shows that the click
        // landed on a number field.
        const int field = ed.focus;
        // Eight Backspaces empty any of these fields before typing.
        keys(SDLK_BACKSPACE, 8);
        type(c.typed);
        double got = 0;
        switch (field) {
            case 4: got = ed.demonWaitValue; break;
            case 5: got = ed.shardsNeededValue; break;
            case 7: got = ed.fireballHeight; break;
            case 8: got = ed.fireballPeriod; break;
            case 9: got = ed.fireballSpeed; break;
            case 13: got = ed.bossEntryDelay; break;
            case 14: got = ed.bossHitPoints; break;
            default: ADD_FAILURE() << "no number field at " << c.x << "," << c.y;
        }
        EXPECT_NEAR(got, c.value, 1e-6) << c.x << "," << c.y << " " << c.typed;
    }
}

TEST_F(StageSettings, TypingContinuesFromTheShownValue) {
    open(true);
    // The text is built from the value when the field takes focus, so typing appends to 5.
    ed.bossHitPoints = 5;
    click(670, 465);
    EXPECT_EQ(ed.bossHitPointsText, "5");
    type("0");
    EXPECT_EQ(ed.bossHitPoints, 50);
    type("00");  // past the top: the text becomes the top, so Backspace edits that
    // 5, then 0, then 00 would make 5000, which is over the top of 999.
    EXPECT_EQ(ed.bossHitPoints, 999);
    EXPECT_EQ(ed.bossHitPointsText, "999");
    // Backspace works on the clamped text 999, giving 99.
    key(SDLK_BACKSPACE);
    EXPECT_EQ(ed.bossHitPoints, 99);
    ed.fireballPeriod = 2.0f;
    // Two Tabs move focus away, so the click below enters the period field afresh and rebuilds its
    // text from 2.0f.
    key(SDLK_TAB);
    key(SDLK_TAB);
    click(760, 240);
    EXPECT_EQ(ed.fireballPeriodText, "2.0");
}

TEST_F(StageSettings, ClicksFocusAndWorkEveryControl) {
    open(false);
    // Clicking a text field only focuses it. Clicking a switch focuses it and flips it, and
    // clicking a chooser steps it up.
    click(600, 140);
    EXPECT_EQ(ed.focus, 1);
    click(600, 105);
    EXPECT_EQ(ed.focus, 0);
    click(400, 240);
    EXPECT_EQ(ed.focus, 6);
    EXPECT_FALSE(ed.fireballEnabled);
    click(400, 530);
    EXPECT_EQ(ed.focus, 2);
    EXPECT_EQ(ed.demonEnabledValue, 1);
    click(600, 530);
    EXPECT_EQ(ed.focus, 3);
    EXPECT_EQ(ed.demonScansValue, 1);
    ed.backgroundValue = 0;
    click(600, 320);
    EXPECT_EQ(ed.focus, 15);
    EXPECT_EQ(ed.backgroundValue, 1);
    // Two clicks on the background's back arrow: 1 goes to 0, then wraps to 39.
    click(898, 320);  // "<"
    click(898, 320);
    EXPECT_EQ(ed.backgroundValue, 39);

    // The boss fields answer only while they are shown.
    click(500, 400);
    // Neither this click nor the variant click before it moved focus off the background, so hidden
    // boss controls take no clicks.
    click(670, 465);
    EXPECT_EQ(ed.focus, 15);
    EXPECT_EQ(ed.bossVariant, 0);
    // The boss switch; the rows below it answer from now on.
    click(600, 375);
    EXPECT_TRUE(ed.bossPresent);
    EXPECT_EQ(ed.focus, 10);
    click(500, 400);
    EXPECT_EQ(ed.focus, 11);
    EXPECT_EQ(ed.bossVariant, 1);
    // From 1, back twice gives 0, then wraps to 9.
    click(560, 400);  // "<"
    click(560, 400);
    EXPECT_EQ(ed.bossVariant, 9);
    click(500, 430);
    EXPECT_EQ(ed.focus, 12);
    EXPECT_EQ(ed.bossEntryMode, 1);
    // This point steps the entry mode down, from 1 back to 0.
    click(630, 430);
    EXPECT_EQ(ed.bossEntryMode, 0);
    click(520, 465);
    EXPECT_EQ(ed.focus, 13);
}

TEST_F(StageSettings, MusicNameRefusesBlanksAndBrowseTakesTheFileStem) {
    open();
    click(600, 140);
    // Blanks are refused in the music name, so typing a blank and x adds only the x to ash.
    type(" x");
    EXPECT_EQ(ed.stageMusicText, "ashx");
    // ashx is four characters, so four Backspaces empty it.
    keys(SDLK_BACKSPACE, 4);
    EXPECT_EQ(ed.stageMusicText, "");
    type("a b");
    EXPECT_EQ(ed.stageMusicText, "ab");

    // The file prompt's answers are scripted through this variable, one per line: a music file, an
    // empty line for a cancel, then a name with a blank.
    setenv(kFilePromptScriptVar, "data/music/boss_theme.mp3\n\ndata/music/my song.mp3\n", 1);
    click(880, 140);
    EXPECT_EQ(lastFilePromptRequest().title, "Select Music File");
    EXPECT_EQ(lastFilePromptRequest().folder, "data/music");
    ASSERT_FALSE(lastFilePromptRequest().filters.empty());
    EXPECT_EQ(lastFilePromptRequest().filters[0].name, "Music Files");
    // Browse keeps only the file stem, without folder or extension, and the dialog stays open.
    EXPECT_EQ(ed.stageMusicText, "boss_theme");
    EXPECT_EQ(ed.dialog, DIALOG_STAGE_SETTINGS);
    click(880, 140);  // cancelled
    EXPECT_EQ(ed.stageMusicText, "boss_theme");
    click(880, 140);  // a name the stage file could not carry
    EXPECT_EQ(ed.stageMusicText, "boss_theme");
    EXPECT_EQ(ed.dialogRefusal, "No blanks in a music name");
    // None of the typing or browsing above set dirty.
    EXPECT_FALSE(ed.dirty);
}

TEST_F(StageSettings, EmptyMusicShowsHowToChooseOne) {
    open();
    ed.stageMusicText.clear();
    clear();
    ed.drawStageSettingsDialog();
    // With no music, the field shows a hint in the label colour instead of an empty box.
    // packColor(28, 12, 4) is the field's fill as showsText expects it.
    EXPECT_TRUE(showsText("(none \xE2\x80\x94 click Browse)", 474, 140, uicolor::kLabel, packColor(28, 12, 4)));
    ed.stageMusicText = "ash";
    ed.backgroundValue = 13;
    ed.drawStageSettingsDialog();
    EXPECT_TRUE(showsText("ash", 474, 140, uicolor::kText, packColor(28, 12, 4)));
    // The background chooser shows the theme's name from backgroundThemeName, not the number 13.
    EXPECT_TRUE(showsText(backgroundThemeName(13), 456, 317, uicolor::kText, uicolor::kIdleRow));
}

TEST_F(StageSettings, TheDemonsHintSaysTriggersCallItEitherWay) {
    open();
    clear();
    ed.drawStageSettingsDialog();
    // The game runs the demon on a stage with triggers whatever the switch says.
    EXPECT_TRUE(showsText("(triggers call it whether enabled or not)", 400, 502, uicolor::kLabel, uicolor::kPanel));
}

TEST_F(StageSettings, BossControlsShowOnlyForABossStage) {
    for (bool boss : {false, true}) {
        open(boss);
        ed.bossVariant = 4;
        clear();
        ed.drawStageSettingsDialog();
        // The variant row's idle fill is painted at this point only on a boss stage.
        EXPECT_EQ(at(480, 395) == uicolor::kIdleRow, boss);
        if (boss) {
            // The variant is labelled with its number and its name.
            EXPECT_TRUE(showsText("4:Hellfire", 476, 401, uicolor::kText, uicolor::kIdleRow));
        }
    }
}

TEST_F(StageSettings, ApplyToAllLavaSetsTheStageAtOnceAndCancelKeepsIt) {
    open();
    ed.fireballEnabled = false;
    ed.fireballHeight = 7;
    ed.fireballPeriod = 3.5f;
    ed.fireballSpeed = 1.5f;
    // Apply to all lava copies the four fireball buffers into the stage at once, with one undo
    // step and a success status, while the dialog stays open.
    click(850, 278);
    EXPECT_FALSE(ed.stage.fireballConfig.enabled);
    EXPECT_EQ(ed.stage.fireballConfig.height, 7);
    EXPECT_FLOAT_EQ(ed.stage.fireballConfig.period, 3.5f);
    EXPECT_FLOAT_EQ(ed.stage.fireballConfig.speed, 1.5f);
    EXPECT_TRUE(ed.dirty);
    EXPECT_EQ(ed.undoStack.size(), 1u);
    EXPECT_TRUE(ed.statusOk);
    EXPECT_FALSE(ed.statusText.empty());
    EXPECT_EQ(ed.dialog, DIALOG_STAGE_SETTINGS);
    // Cancel closes the dialog but does not take back what Apply already wrote.
    click(390, 630);  // Cancel
    EXPECT_EQ(ed.dialog, DIALOG_NONE);
    EXPECT_EQ(ed.stage.fireballConfig.height, 7);
}

TEST_F(StageSettings, EveryControlRoundTripsThroughTheStageFile) {
    ed.stage.demonRandom = 2;  // no control: kept
    // F2 opens the dialog on the stage with focus on the name; each Tab below moves one field on.
    key(SDLK_F2);
    ASSERT_EQ(ed.dialog, DIALOG_STAGE_SETTINGS);
    // Twenty Backspaces empty the existing name before typing.
    keys(SDLK_BACKSPACE, 20);
    type("Bone Road 2");
    key(SDLK_TAB);
    keys(SDLK_BACKSPACE, 20);
    type("boss_theme");
    key(SDLK_TAB);
    key(SDLK_SPACE);  // demon enabled
    key(SDLK_TAB);
    // Up on the scans flag takes it from 0 to 1.
    key(SDLK_UP);  // demon scans
    key(SDLK_TAB);
    keys(SDLK_BACKSPACE, 8);
    type("12.5");  // demon wait
    key(SDLK_TAB);
    keys(SDLK_BACKSPACE, 8);
    type("3");  // shards needed
    key(SDLK_TAB);
    key(SDLK_SPACE);  // fireballs off
    key(SDLK_TAB);
    keys(SDLK_BACKSPACE, 8);
    type("6");
    key(SDLK_TAB);
    keys(SDLK_BACKSPACE, 8);
    type("3.5");
    key(SDLK_TAB);
    keys(SDLK_BACKSPACE, 8);
    type("1.5");
    key(SDLK_TAB);
    key(SDLK_SPACE);  // a boss stage
    key(SDLK_TAB);
    // From variant 0, Left twice wraps to 9, then 8.
    keys(SDLK_LEFT, 2);  // variant 8
    key(SDLK_TAB);
    key(SDLK_SPACE);  // appear mode 1
    key(SDLK_TAB);
    keys(SDLK_BACKSPACE, 8);
    type("25");
    key(SDLK_TAB);
    keys(SDLK_BACKSPACE, 8);
    type("40");
    key(SDLK_TAB);
    // From background 0, three Lefts give 39, 38, then 37.
    keys(SDLK_LEFT, 3);  // background 37
    // OK copies the buffers into the stage and closes the dialog; the save below then has to carry
    // every value.
    click(880, 630);     // OK
    ASSERT_EQ(ed.dialog, DIALOG_NONE);

    ed.saveTo("data/rt.dat");
    StageData back;
    ASSERT_TRUE(loadStageFile("data/rt.dat", back));
    EXPECT_EQ(back.name, "Bone Road 2");
    EXPECT_EQ(back.music, "boss_theme");
    EXPECT_TRUE(back.demonEnabled);
    EXPECT_TRUE(back.demonScans);
    EXPECT_FLOAT_EQ(back.demonWait, 12.5f);
    EXPECT_EQ(back.shardsNeeded, 3);
    EXPECT_FALSE(back.fireballConfig.enabled);
    EXPECT_EQ(back.fireballConfig.height, 6);
    EXPECT_FLOAT_EQ(back.fireballConfig.period, 3.5f);
    EXPECT_FLOAT_EQ(back.fireballConfig.speed, 1.5f);
    EXPECT_TRUE(back.boss.present);
    EXPECT_EQ(back.boss.variant, 8);
    EXPECT_EQ(back.boss.entryMode, 1);
    EXPECT_FLOAT_EQ(back.boss.entryDelay, 25.0f);
    EXPECT_EQ(back.boss.hitPoints, 40);
    EXPECT_EQ(back.background, 37);
    EXPECT_EQ(ed.stage.demonRandom, 2);
}

TEST_F(StageSettings, ApplyingTheStagesOwnFireballsIsNoChange) {
    // Push, change and undo leave an empty undo stack and one redo step. Dirty is then cleared so
    // that any change Apply makes would show.
    ed.pushUndo();
    ed.stage.name = "Changed";
    ed.undo();  // one step to redo
    ed.dirty = false;
    key(SDLK_F2);
    click(850, 278);  // Apply to all lava, nothing edited
    EXPECT_EQ(ed.statusText, "Fireball settings applied to all lava");
    // Applying values equal to the stage's own gives the status but no undo step, keeps the redo
    // step and leaves dirty unset.
    EXPECT_TRUE(ed.undoStack.empty());
    EXPECT_EQ(ed.redoStack.size(), 1u);
    EXPECT_FALSE(ed.dirty);
}

TEST_F(StageSettings, UndoTakesBackAppliedFireballs) {
    // Toolbar action 6 is the way into the dialog here; the key and click below presume it is
    // open.
    ed.doToolbarAction(6);
    const FireballConfig before = ed.stage.fireballConfig;
    ed.focus = 6;
    key(SDLK_SPACE);
    click(850, 278);  // Apply to all lava
    EXPECT_FALSE(ed.stage.fireballConfig.enabled);
    // Escape closes without taking back the applied fireballs; only undo does that.
    key(SDLK_ESCAPE);
    EXPECT_FALSE(ed.stage.fireballConfig.enabled);
    ed.undo();
    EXPECT_EQ(ed.stage.fireballConfig.enabled, before.enabled);
}
