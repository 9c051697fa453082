/*
 * Checks LevelEditor's commit methods one by one on an EditorBench: what each copies from the
 * dialog's fields into the stage, how it numbers new objects, what it clamps and what it refuses.
 * The stage props, shard, scroll, platform and enemy commits are expected to push one undo step
 * and set dirty when they change the stage, and to add nothing when they don't. Refused text must
 * leave the stage, the undo stack and the dirty flag as they were, and report through statusText
 * with statusOk false. Many checks also read editor.log through logTexts and expect exactly one
 * [UX] line per commit.
 */
#include <gtest/gtest.h>

#include "tests/EditorBench.h"
#include "tests/EditorEvents.h"

using editortest::countLines;
using editortest::EditorBench;
using editortest::logTexts;

TEST(EditorCommits, StageSettingsLoadAndStoreEveryValueTheDialogShows) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    // s is a reference, so every check after a commit reads the stage the editor itself holds.
    StageData& s = ed.stage;
    s.name = "Bone Road";
    s.music = "1-3";
    // 57 lies past the theme list, which ends at 39, so the dialog opens showing 39.
    s.background = 57;
    s.demonEnabled = true;
    s.demonWait = 12.5f;
    s.shardsNeeded = 3;
    s.fireballConfig = {false, 6, 3.5f, 2.0f};
    s.boss = {true, 12, 7.0f, 9, 20};
    s.legacyTriggerX = 640.0f;
    s.demonRandom = 2;

    ed.openStageSettings();
    EXPECT_EQ(ed.dialog, DIALOG_STAGE_SETTINGS);
    EXPECT_EQ(ed.focus, 0);
    EXPECT_EQ(ed.stageNameText, "Bone Road");
    EXPECT_EQ(ed.stageMusicText, "1-3");
    EXPECT_EQ(ed.backgroundValue, 39);  // clamped into the theme list
    EXPECT_EQ(ed.demonEnabledValue, 1);
    EXPECT_EQ(ed.demonScansValue, 0);
    EXPECT_FLOAT_EQ(ed.demonWaitValue, 12.5f);
    EXPECT_EQ(ed.waitText, "12.5");
    EXPECT_EQ(ed.shardsNeededValue, 3);
    EXPECT_EQ(ed.shardsNeededText, "3");
    EXPECT_FALSE(ed.fireballEnabled);
    EXPECT_EQ(ed.fireballHeight, 6);
    EXPECT_FLOAT_EQ(ed.fireballPeriod, 3.5f);
    EXPECT_FLOAT_EQ(ed.fireballSpeed, 2.0f);
    EXPECT_TRUE(ed.bossPresent);
    EXPECT_EQ(ed.bossVariant, 9);
    EXPECT_FLOAT_EQ(ed.bossEntryDelay, 7.0f);
    // Whole numbers are shown without a decimal point, as 7 is here, while 12.5 keeps its
    // fraction.
    EXPECT_EQ(ed.bossEntryDelayText, "7");
    EXPECT_EQ(ed.bossEntryMode, 5);
    EXPECT_EQ(ed.bossHitPoints, 20);

    // The dialog's values go back whole; what it has no control for stays.
    ed.stageNameText = "Ash Road";
    // An empty music name is accepted and stored as empty; the log line checked below ends right
    // after music=.
    ed.stageMusicText = "";
    ed.demonScansValue = 1;
    ed.fireballHeight = 2;
    ed.bossHitPoints = 8;
    // Both are set to 0, yet the stage keeps legacyTriggerX 640 and demonRandom 2.
    ed.legacyTriggerOn = 0;
    ed.demonRandomValue = 0;
    ASSERT_TRUE(ed.commitStageProps());
    EXPECT_EQ(s.name, "Ash Road");
    EXPECT_EQ(s.music, "");
    // The clamped 39 the dialog showed is what goes back, not the 57 the stage held.
    EXPECT_EQ(s.background, 39);
    EXPECT_TRUE(s.demonScans);
    EXPECT_FLOAT_EQ(s.demonWait, 12.5f);
    EXPECT_EQ(s.shardsNeeded, 3);
    EXPECT_EQ(s.fireballConfig, (FireballConfig{false, 2, 3.5f, 2.0f}));
    EXPECT_EQ(s.boss, (BossConfig{true, 9, 7.0f, 5, 8}));
    EXPECT_FLOAT_EQ(s.legacyTriggerX, 640.0f);
    EXPECT_EQ(s.demonRandom, 2);
    EXPECT_TRUE(ed.dirty);
    EXPECT_EQ(ed.undoStack.size(), 1u);
    EXPECT_EQ(ed.statusText, "Stage properties saved");
    EXPECT_EQ(countLines(logTexts(), "[UX]   Stage props committed: name=Ash Road music="), 1);

    // OK on an untouched dialog is no change and no undo step.
    ed.dirty = false;
    // Reopening loads the values just stored, so OK finds no difference and adds no step.
    ed.openStageSettings();
    ASSERT_TRUE(ed.commitStageProps());
    EXPECT_FALSE(ed.dirty);
    EXPECT_EQ(ed.undoStack.size(), 1u);

    // The one undo step restores the stage from before the first commit, boss included.
    ed.undo();
    EXPECT_EQ(s.name, "Bone Road");
    EXPECT_EQ(s.boss, (BossConfig{true, 12, 7.0f, 9, 20}));
}

// The demon's two switches are set to opposite values, each the other way
// round from the stage's, so a commit that stored one from the other's
// control, or stored neither, shows.
TEST(EditorCommits, DemonSwitchesAreStoredEachFromItsOwnControl) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        EditorBench b;
        LevelEditor& ed = b.editor;
        ed.stage.demonEnabled = !enabled;
        ed.stage.demonScans = enabled;
        ed.openStageSettings();
        ed.demonEnabledValue = enabled ? 1 : 0;
        ed.demonScansValue = enabled ? 0 : 1;
        ASSERT_TRUE(ed.commitStageProps());
        EXPECT_EQ(ed.stage.demonEnabled, enabled);
        EXPECT_EQ(ed.stage.demonScans, !enabled);
    }
}

TEST(EditorCommits, BackgroundIsClampedToTheThemeList) {
    struct Case {
        int typed, stored;
    } cases[] = {{57, 39}, {40, 39}, {39, 39}, {0, 0}, {-3, 0}, {12, 12}};
    for (const Case& c : cases) {
        EditorBench b;
        b.editor.openStageSettings();
        b.editor.backgroundValue = c.typed;
        b.editor.commitStageProps();
        EXPECT_EQ(b.editor.stage.background, c.stored) << c.typed;
    }
}

TEST(EditorCommits, TextTheStageFileCannotCarryIsRefused) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.stage.name = "Kept";
    const StageData before = ed.stage;
    // The same check runs after each refusal: failing status, a stage equal to before, no undo
    // step, and dirty still unset.
    auto refused = [&](const char* status) {
        EXPECT_EQ(ed.statusText, status);
        EXPECT_FALSE(ed.statusOk);
        EXPECT_EQ(ed.stage, before);
        EXPECT_TRUE(ed.undoStack.empty());
        EXPECT_FALSE(ed.dirty);
    };

    ed.openStageSettings();
    ed.stageMusicText = "my song";
    EXPECT_FALSE(ed.commitStageProps());
    refused("Music name cannot contain blanks");
    ed.closeDialog();
    {
        // The script answers the file prompt with a path whose name has a blank, and browseMusic
        // refuses it with the same status as OK.
        editortest::PromptScript script("data/music/my song.mp3\n");  // OPEN MUSIC, by the same rule
        ed.browseMusic();
    }
    refused("Music name cannot contain blanks");
    // Clearing the music text keeps its blank from being what refuses the next commit, so the line
    // break in the name must cause the refusal.
    ed.stageMusicText = "";
    ed.stageNameText = "two\nlines";
    EXPECT_FALSE(ed.commitStageProps());
    refused("Stage name cannot contain line breaks");

    // -1 asks for a new scroll rather than an edit of an existing one.
    ed.scrollEditIndex = -1;
    ed.scrollIdText = "SC 1";
    EXPECT_FALSE(ed.commitScroll());
    refused("Scroll id cannot contain blanks");
    ed.scrollIdText = "SC01";
    // The id is valid again, so this refusal can only come from the text line.
    ed.scrollLine2Text = "left | right";
    EXPECT_FALSE(ed.commitScroll());
    refused("Scroll text cannot contain |");
    ed.scrollLine2Text = "a\nb";
    EXPECT_FALSE(ed.commitScroll());
    refused("Scroll text cannot contain line breaks");

    // A tab counts as a blank in an id.
    ed.shardIdText = "SH\t2";
    EXPECT_FALSE(ed.commitShard());
    refused("Shard id cannot contain blanks");
}

TEST(EditorCommits, AMusicNameWithAControlCharacterIsRefusedWhicheverWayItComes) {
    // A control character would be written raw into the MUSIC line, which
    // then reads back otherwise.
    for (const char* name : {"esc\x1bname", "del\x7fname", "\x01"}) {
        for (bool dirtyBefore : {false, true}) {
            SCOPED_TRACE(std::string(name) + (dirtyBefore ? " dirty" : " saved"));
            EditorBench b;
            LevelEditor& ed = b.editor;
            ed.stage.music = "kept";
            // One step is pushed first so the checks can see that no step is added or dropped and
            // that the redo stack stays empty.
            ed.pushUndo();
            ed.dirty = dirtyBefore;
            const StageData before = ed.stage;
            auto untouched = [&] {
                EXPECT_EQ(ed.statusText, "Music name cannot contain control characters");
                EXPECT_FALSE(ed.statusOk);
                EXPECT_TRUE(ed.stage == before);
                EXPECT_EQ(ed.undoStack.size(), 1u);
                EXPECT_TRUE(ed.redoStack.empty());
                EXPECT_EQ(ed.dirty, dirtyBefore);
            };
            // The newline ends the script's one answer line; the name sits under data/music with
            // an .mp3 ending.
            const std::string path = std::string("data/music/") + name + ".mp3\n";

            {
                editortest::PromptScript script(path);  // OPEN MUSIC
                ed.browseMusic();
            }
            untouched();

            ed.openStageSettings();
            // Resetting the status before each route keeps a refusal from the previous route from
            // passing the next check.
            ed.setStatus("", true);
            {
                editortest::PromptScript script(path);  // Stage Settings' Browse
                // Browse inside the dialog refuses too: the field keeps the loaded kept, and the
                // dialog shows its own refusal text.
                ed.browseStageMusic();
            }
            untouched();
            EXPECT_EQ(ed.stageMusicText, "kept");
            EXPECT_EQ(ed.dialogRefusal, "No control characters in a music name");

            ed.setStatus("", true);
            ed.stageMusicText = name;  // however it got there, OK refuses it too
            EXPECT_FALSE(ed.commitStageProps());
            untouched();
        }
    }
}

TEST(EditorCommits, EmptyIdsTakeTheNextFreeId) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    // With SH4 and SC02 present, new ids go one past the highest number even though lower ones are
    // free, giving SH5 and SC03.
    ed.stage.shards.push_back({"SH4", 0, 0});
    ed.stage.scrolls.push_back({"SC02", "", "", "", 0, 0});
    ed.pendingCol = 3;
    ed.pendingRow = 4;
    ed.shardIdText.clear();
    ASSERT_TRUE(ed.commitShard());
    // A shard goes to its cell's centre, so column 3, row 4 gives (35, 45); the scroll below takes
    // that cell's corner (30, 40).
    EXPECT_EQ(ed.stage.shards.back(), (ShardDef{"SH5", 35.0f, 45.0f}));
    EXPECT_EQ(ed.statusText, "Shard SH5 placed");
    ed.scrollIdText.clear();
    ed.scrollLine1Text = "one";
    ed.scrollLine3Text = "three";
    ASSERT_TRUE(ed.commitScroll());
    EXPECT_EQ(ed.stage.scrolls.back(), (ScrollDef{"SC03", "one", "", "three", 30.0f, 40.0f}));
    EXPECT_EQ(ed.undoStack.size(), 2u);
    EXPECT_EQ(countLines(logTexts(), "[UX]   Scroll placed: SC03"), 1);
}

TEST(EditorCommits, ScrollEditsInPlaceAndAStaleIndexAddsANewOne) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.stage.scrolls.push_back({"SC01", "a", "b", "c", 100, 200});
    ed.scrollEditIndex = 0;
    ed.scrollIdText = "SC01";
    ed.scrollLine1Text = "a";
    ed.scrollLine2Text = "b";
    ed.scrollLine3Text = "c";
    // Identical values add no undo step, and the commit resets the edit index to -1.
    ASSERT_TRUE(ed.commitScroll());  // unchanged: no step
    EXPECT_TRUE(ed.undoStack.empty());
    EXPECT_EQ(ed.scrollEditIndex, -1);

    ed.scrollEditIndex = 0;
    ed.scrollIdText = "HINT";
    ed.scrollLine2Text = "B";
    // The edit replaces the id and text but keeps the scroll's position (100, 200).
    ASSERT_TRUE(ed.commitScroll());
    EXPECT_EQ(ed.stage.scrolls[0], (ScrollDef{"HINT", "a", "B", "c", 100, 200}));
    EXPECT_EQ(ed.statusText, "Scroll HINT updated");
    EXPECT_EQ(countLines(logTexts(), "[UX]   Scroll edited: HINT"), 1);
    EXPECT_EQ(ed.undoStack.size(), 1u);

    // Only one scroll exists, so index 5 is stale and the commit appends a new scroll at the
    // pending cell's corner (10, 20).
    ed.scrollEditIndex = 5;  // the scroll is gone
    ed.pendingCol = 1;
    ed.pendingRow = 2;
    ASSERT_TRUE(ed.commitScroll());
    ASSERT_EQ(ed.stage.scrolls.size(), 2u);
    EXPECT_FLOAT_EQ(ed.stage.scrolls[1].x, 10.0f);
    EXPECT_FLOAT_EQ(ed.stage.scrolls[1].y, 20.0f);
}

TEST(EditorCommits, MovingPlatformsTakeTheNextIdOrKeepTheirOwn) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    MovingPlatformDef two;
    two.id = 2;
    two.startAtPointA = false;
    MovingPlatformDef seven;
    seven.id = 7;
    // The ids 2 and 7 leave a gap, yet a new platform gets 8, one past the highest.
    ed.stage.movingPlatforms = {two, seven};

    ed.platformEditIndex = -1;
    // The commit must clear endpointPending and leave the edit index at -1.
    ed.endpointPending = true;
    ed.pointAX = 10;
    ed.pointAY = 20;
    ed.pointBX = 90;
    ed.pointBY = 20;
    ed.platformSpeed = 45.0f;
    ed.platformWidth = 4;
    ASSERT_TRUE(ed.commitMovingPlatform());
    ASSERT_EQ(ed.stage.movingPlatforms.size(), 3u);
    EXPECT_EQ(ed.stage.movingPlatforms[2], (MovingPlatformDef{10, 20, 90, 20, 45.0f, 4, true, 8}));
    EXPECT_EQ(ed.statusText, "Platform added");
    EXPECT_FALSE(ed.endpointPending);
    EXPECT_EQ(ed.platformEditIndex, -1);
    EXPECT_EQ(ed.undoStack.size(), 1u);
    EXPECT_EQ(countLines(logTexts(), "[UX]   MovingPlatform committed id=8"), 1);

    // Editing keeps the id and where the platform starts.
    ed.platformEditIndex = 0;
    ASSERT_TRUE(ed.commitMovingPlatform());
    EXPECT_EQ(ed.stage.movingPlatforms[0], (MovingPlatformDef{10, 20, 90, 20, 45.0f, 4, false, 2}));
    EXPECT_EQ(ed.statusText, "Platform updated");
    EXPECT_EQ(ed.undoStack.size(), 2u);
    ed.platformEditIndex = 0;
    ASSERT_TRUE(ed.commitMovingPlatform());  // the same again: no step
    EXPECT_EQ(ed.undoStack.size(), 2u);

    // Index 9 is past the three platforms, so a fourth is added with id 9, one past the highest,
    // 8.
    ed.platformEditIndex = 9;  // stale: a new platform
    ASSERT_TRUE(ed.commitMovingPlatform());
    EXPECT_EQ(ed.stage.movingPlatforms.size(), 4u);
    EXPECT_EQ(ed.stage.movingPlatforms[3].id, 9);

    // The first platform of a stage is number 1.
    EditorBench fresh;
    // The fields are at their defaults on an empty stage; only the new id is checked, not the
    // return value.
    fresh.editor.commitMovingPlatform();
    EXPECT_EQ(fresh.editor.stage.movingPlatforms.at(0).id, 1);
}

TEST(EditorCommits, DemonTriggerStoresModeTimerAndLevel) {
    // 39 nines are past the largest float, 400 past the largest double.
    const std::string nines39(39, '9'), nines400(400, '9');
    // Each case traces one rule. Random is kept only in mode 0, so mode 1 with random set stores
    // false. Seconds below 1, unreadable or empty become 1, and anything above 99999 becomes
    // 99999. 12.7 is stored whole but logged as 12s. The level is held between 0 and 4, so 7
    // becomes 4 and -2 becomes 0.
    struct Case {
        int mode;
        bool random;
        const char* seconds;
        int level;
        bool storedRandom;
        float storedSeconds;
        int storedLevel;
        const char* log;
    } cases[] = {
        {1, true, "45", 2, false, 45.0f, 2, "mode=1 timer=45s random=0"},
        {0, true, "12.7", 0, true, 12.7f, 0, "mode=0 timer=12s random=1"},
        {0, false, "0", 7, false, 1.0f, 4, "mode=0 timer=1s random=0"},
        {1, false, "abc", -2, false, 1.0f, 0, "mode=1 timer=1s random=0"},
        {1, false, "", 4, false, 1.0f, 4, "mode=1 timer=1s random=0"},
        // The dialog's field holds at most what a stage file keeps.
        {1, false, "99998", 1, false, 99998.0f, 1, "mode=1 timer=99998s random=0"},
        {1, false, "99999", 1, false, 99999.0f, 1, "mode=1 timer=99999s random=0"},
        {1, false, "100000", 1, false, 99999.0f, 1, "mode=1 timer=99999s random=0"},
        {1, false, "9999999", 1, false, 99999.0f, 1, "mode=1 timer=99999s random=0"},
        {1, false, nines39.c_str(), 1, false, 99999.0f, 1, "mode=1 timer=99999s random=0"},
        {1, false, nines400.c_str(), 1, false, 99999.0f, 1, "mode=1 timer=99999s random=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        EditorBench b;
        LevelEditor& ed = b.editor;
        // The trigger's position (150, 290) must come through every commit unchanged.
        ed.stage.demonTriggers.push_back({150, 290});
        ed.triggerEditIndex = 0;
        ed.triggerMode = c.mode;
        ed.triggerRandom = c.random;
        ed.secondsText = c.seconds;
        ed.triggerLevel = c.level;
        ASSERT_TRUE(ed.commitDemonTrigger());
        const DemonTrigger& t = ed.stage.demonTriggers[0];
        EXPECT_EQ(t.mode, c.mode);
        EXPECT_EQ(t.random, c.storedRandom);
        EXPECT_FLOAT_EQ(t.seconds, c.storedSeconds);
        EXPECT_EQ(t.level, c.storedLevel);
        EXPECT_FLOAT_EQ(t.x, 150.0f);
        EXPECT_FLOAT_EQ(t.y, 290.0f);
        // The status numbers triggers from 1, so index 0 reads #1.
        EXPECT_EQ(ed.statusText, "Demon trigger #1 saved");
        EXPECT_EQ(countLines(logTexts(), std::string("[UX]   Demon trigger committed: ") + c.log), 1);
    }
}

TEST(EditorCommits, EnemyStoresItsOptionsAndClampsTheFiringRate) {
    // The firing rate is held between 1 and 10: 0 becomes 1, and 11 becomes 10.
    for (auto [typed, stored] : {std::pair{0, 1}, {1, 1}, {10, 10}, {11, 10}}) {
        EditorBench b;
        LevelEditor& ed = b.editor;
        ed.stage.enemies.push_back({45, 3, 120.0f, 80.0f, 64.0f});
        ed.enemyEditIndex = 0;
        ed.enemyReverseAtEdge = false;
        ed.enemyFiresFireballs = true;
        ed.enemyFireballSpeedClass = 2;
        ed.enemyFireballsPerSecond = typed;
        ed.enemyFireballDirection = 4;
        ed.enemyFireballSize = 1;
        ed.enemyHoundDuration = 8.0f;
        ed.enemyHoundCycles = 5;
        ASSERT_TRUE(ed.commitEnemy());
        // The first five values come from the existing spawn; the rest are the dialog's options in
        // the order they were set.
        EXPECT_EQ(ed.stage.enemies[0],
                  (EnemySpawn{45, 3, 120.0f, 80.0f, 64.0f, false, true, 2, stored, 4, 1, 8.0f, 5}))
            << typed;
        EXPECT_EQ(ed.statusText, "Enemy #1 settings saved");
        EXPECT_EQ(ed.undoStack.size(), 1u);
    }
}

TEST(EditorCommits, EnemyAndTriggerCommitsWithAStaleIndexDoNothing) {
    EditorBench b;
    LevelEditor& ed = b.editor;
    ed.stage.enemies.emplace_back();
    ed.stage.demonTriggers.emplace_back();
    const StageData before = ed.stage;
    // -1, 1 and 5 all miss the single enemy and trigger at index 0, so both commits return false
    // and change nothing.
    for (int stale : {-1, 1, 5}) {
        ed.enemyEditIndex = stale;
        ed.triggerEditIndex = stale;
        ed.enemyFireballsPerSecond = 7;
        ed.triggerMode = 1;
        EXPECT_FALSE(ed.commitEnemy());
        EXPECT_FALSE(ed.commitDemonTrigger());
    }
    EXPECT_EQ(ed.stage, before);
    EXPECT_TRUE(ed.undoStack.empty());
    EXPECT_FALSE(ed.dirty);
}
