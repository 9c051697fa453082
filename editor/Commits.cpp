#include <algorithm>

#include "core/Boss.h"
#include "editor/DialogParts.h"
#include "editor/LevelEditor.h"
#include "render/BackgroundThemes.h"

// The property dialogs' commits: each stores its dialog's buffers into the
// stage. Text that the stage file cannot carry is refused here, whatever
// path it came by, by the rules the typing filters use (DialogParts.h): ids
// are single words, the scroll text is split at "|", and every record ends at
// a line break. A commit that changes the stage is one undo step; one that
// changes nothing is none.

namespace {

constexpr int kBossEntryModes = 6;    // fall, rise, portal left, portal right, teleport, walk on
constexpr int kFireballRateMin = 1;   // per second
constexpr int kFireballRateMax = 10;
constexpr int kTriggerLevelMax = 4;   // beam sweep levels 0..4

// The leading number of typed seconds; 0 when there is none. Read as a
// double, where a long row of digits overflows to infinity at the earliest
// (which the clamp then holds at the cap), never to a float's infinity.
double readSeconds(const std::string& text) {
    double v = 0.0;
    return readLeadingNumber(text, v) ? v : 0.0;
}

}  // namespace

bool LevelEditor::commitScroll() {
    const std::string id = scrollIdText.empty() ? nextScrollId() : scrollIdText;
    if (holdsAny(id, isBlank)) {
        setStatus("Scroll id cannot contain blanks", false);
        return false;
    }
    for (const std::string* line : {&scrollLine1Text, &scrollLine2Text, &scrollLine3Text}) {
        if (line->find('|') != std::string::npos) {
            setStatus("Scroll text cannot contain |", false);
            return false;
        }
        if (holdsAny(*line, isLineBreak)) {
            setStatus("Scroll text cannot contain line breaks", false);
            return false;
        }
    }

    StageData before = stage;
    const bool editing = validIndex(stage.scrolls, scrollEditIndex);
    ScrollDef& scroll = editing ? stage.scrolls[scrollEditIndex] : stage.scrolls.emplace_back();
    if (!editing) {
        scroll.x = static_cast<float>(pendingCol * kTileSize);
        scroll.y = static_cast<float>(pendingRow * kTileSize);
    }
    scroll.id = id;
    scroll.line1 = scrollLine1Text;
    scroll.line2 = scrollLine2Text;
    scroll.line3 = scrollLine3Text;
    if (editing) {
        setStatus("Scroll " + id + " updated", true);
        logUX("Scroll edited: " + id);
    } else {
        setStatus("Scroll " + id + " placed", true);
        logUX("Scroll placed: " + id);
    }
    scrollEditIndex = -1;
    if (pushUndoIfChanged(std::move(before))) dirty = true;
    return true;
}

bool LevelEditor::commitShard() {
    const std::string id = shardIdText.empty() ? nextShardId() : shardIdText;
    if (holdsAny(id, isBlank)) {
        setStatus("Shard id cannot contain blanks", false);
        return false;
    }
    pushUndo();
    ShardDef& shard = stage.shards.emplace_back();
    shard.id = id;
    shard.x = static_cast<float>(pendingCol * kTileSize) + kTileSize / 2.0f;
    shard.y = static_cast<float>(pendingRow * kTileSize) + kTileSize / 2.0f;
    dirty = true;
    setStatus("Shard " + id + " placed", true);
    return true;
}

bool LevelEditor::commitMovingPlatform() {
    StageData before = stage;
    const bool editing = validIndex(stage.movingPlatforms, platformEditIndex);
    MovingPlatformDef record;
    record.x0 = pointAX;
    record.y0 = pointAY;
    record.x1 = pointBX;
    record.y1 = pointBY;
    record.speed = platformSpeed;
    record.widthTiles = std::clamp(platformWidth, 1, kStageCols);
    if (editing) {
        // The dialog has no control for where the platform starts; an edit
        // keeps the stage's choice.
        MovingPlatformDef& platform = stage.movingPlatforms[platformEditIndex];
        record.id = platform.id;
        record.startAtPointA = platform.startAtPointA;
        platform = record;
        setStatus("Platform updated", true);
    } else {
        int greatest = 0;
        for (const MovingPlatformDef& p : stage.movingPlatforms) greatest = std::max(greatest, p.id);
        record.id = greatest + 1;
        stage.movingPlatforms.push_back(record);
        setStatus("Platform added", true);
    }
    platformEditIndex = -1;
    endpointPending = false;
    if (pushUndoIfChanged(std::move(before))) {
        dirty = true;
        minimapDirty = true;
    }
    logUX("MovingPlatform committed id=" + std::to_string(record.id));
    return true;
}

bool LevelEditor::commitEnemy() {
    if (!validIndex(stage.enemies, enemyEditIndex)) return false;
    StageData before = stage;
    EnemySpawn& spawn = stage.enemies[enemyEditIndex];  // type, pattern, place and range stay
    spawn.reverseAtEdge = enemyReverseAtEdge;
    spawn.firesFireballs = enemyFiresFireballs;
    spawn.fireballSpeedClass = enemyFireballSpeedClass;
    spawn.fireballsPerSecond = std::clamp(enemyFireballsPerSecond, kFireballRateMin, kFireballRateMax);
    spawn.fireballDirection = enemyFireballDirection;
    spawn.fireballSize = enemyFireballSize;
    spawn.houndDuration = enemyHoundDuration;
    spawn.houndCycles = enemyHoundCycles;
    if (pushUndoIfChanged(std::move(before))) dirty = true;
    setStatus("Enemy #" + std::to_string(enemyEditIndex + 1) + " settings saved", true);
    return true;
}

bool LevelEditor::commitDemonTrigger() {
    if (!validIndex(stage.demonTriggers, triggerEditIndex)) return false;
    StageData before = stage;
    DemonTrigger& trigger = stage.demonTriggers[triggerEditIndex];  // its place stays
    trigger.mode = triggerMode;
    trigger.random = triggerRandom && triggerMode == 0;
    trigger.seconds = triggerSecondsWithin(readSeconds(secondsText));
    trigger.level = std::clamp(triggerLevel, 0, kTriggerLevelMax);
    if (pushUndoIfChanged(std::move(before))) dirty = true;
    setStatus("Demon trigger #" + std::to_string(triggerEditIndex + 1) + " saved", true);
    logUX("Demon trigger committed: mode=" + std::to_string(trigger.mode) +
          " timer=" + std::to_string(static_cast<long long>(trigger.seconds)) +
          "s random=" + (trigger.random ? "1" : "0"));
    return true;
}

void LevelEditor::openStageSettings() {
    stageNameText = stage.name;
    stageMusicText = stage.music;
    backgroundValue = std::clamp(stage.background, 0, kBackgroundThemeCount - 1);
    demonEnabledValue = stage.demonEnabled ? 1 : 0;
    demonScansValue = stage.demonScans ? 1 : 0;
    demonWaitValue = stage.demonWait;
    waitText = formatNumber("%g", stage.demonWait);  // as the dialog's field shows it
    shardsNeededValue = stage.shardsNeeded;
    shardsNeededText = std::to_string(stage.shardsNeeded);
    fireballEnabled = stage.fireballConfig.enabled;
    fireballHeight = stage.fireballConfig.height;
    fireballPeriod = stage.fireballConfig.period;
    fireballSpeed = stage.fireballConfig.speed;
    bossPresent = stage.boss.present;
    bossVariant = std::clamp(stage.boss.variant, 0, kBossVariants - 1);
    bossEntryDelay = stage.boss.entryDelay;
    bossEntryDelayText = formatNumber("%.0f", stage.boss.entryDelay);
    bossEntryMode = std::clamp(stage.boss.entryMode, 0, kBossEntryModes - 1);
    bossHitPoints = stage.boss.hitPoints;
    focus = 0;
    dialog = DIALOG_STAGE_SETTINGS;
}

// A music name is one word of the stage file's MUSIC line, and no line of
// it holds a control character (the reader would drop it, so the name
// would not read back as written).
bool LevelEditor::acceptMusicName(const std::string& name) {
    if (holdsAny(name, isBlank)) {
        setStatus("Music name cannot contain blanks", false);
        return false;
    }
    if (holdsAny(name, isControl)) {
        setStatus("Music name cannot contain control characters", false);
        return false;
    }
    return true;
}

// Stores exactly what openStageSettings loads; the demon's wait mode and
// random setting have no control in the dialog and keep the stage's values.
bool LevelEditor::commitStageProps() {
    if (!acceptMusicName(stageMusicText)) return false;
    if (holdsAny(stageNameText, isLineBreak)) {
        setStatus("Stage name cannot contain line breaks", false);
        return false;
    }
    StageData before = stage;
    stage.name = stageNameText;
    stage.music = stageMusicText;
    stage.background = std::clamp(backgroundValue, 0, kBackgroundThemeCount - 1);
    stage.demonEnabled = demonEnabledValue != 0;
    stage.demonScans = demonScansValue != 0;
    stage.demonWait = demonWaitValue;
    stage.shardsNeeded = shardsNeededValue;
    stage.fireballConfig.enabled = fireballEnabled;
    stage.fireballConfig.height = fireballHeight;
    stage.fireballConfig.period = fireballPeriod;
    stage.fireballConfig.speed = fireballSpeed;
    stage.boss.present = bossPresent;
    stage.boss.variant = std::clamp(bossVariant, 0, kBossVariants - 1);
    stage.boss.entryDelay = bossEntryDelay;
    stage.boss.entryMode = std::clamp(bossEntryMode, 0, kBossEntryModes - 1);
    stage.boss.hitPoints = bossHitPoints;
    if (pushUndoIfChanged(std::move(before))) dirty = true;
    setStatus("Stage properties saved", true);
    logUX("Stage props committed: name=" + stage.name + " music=" + stage.music);
    return true;
}
