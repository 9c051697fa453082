// The PLAYING step: one fixed step of the whole stage in a fixed order, and
// the events that end a stage: the player's death and the stage clear.

#include <algorithm>
#include <array>
#include <string>

#include "core/Cover.h"
#include "core/GameState.h"
#include "core/LevelRegistry.h"
#include "core/Log.h"

namespace {

constexpr float kFallOffY = 2200.0f;         // world px below which the player is lost
constexpr float kTriggerHalfW = 50.0f;       // px around a position trigger
constexpr float kTriggerHalfH = 90.0f;
constexpr std::array<float, 5> kSweepSpeeds = {0.0f, 22.0f, 45.0f, 90.0f, 180.0f};  // px/s by trigger level
constexpr float kBossStompBand = 10.0f;      // px below the boss's top that count as its head
constexpr float kBossStompLift = 8.0f;       // px the player bounces off
constexpr float kBossInsetX = 2.0f;          // px off each side of the sprite that do not touch
constexpr float kBossContactInterval = 2.0f; // s between two hurts from touching the boss
constexpr float kDemonDuckVolume = 0.25f;
constexpr float kDemonDuckSeconds = 4.0f;
constexpr float kDemonRestoreSeconds = 8.0f;
constexpr float kStageClearFade = 0.8f;      // alpha per second

}  // namespace

void GameState::updatePlaying(float dt) {
    updateMovingPlatforms(dt);
    updateLavaZones(dt);
    updateEnemies(dt);
    updateEnemyFireballs(dt);
    updateBossStep(dt);
    if (countdownActive) updateCountdown(dt);
    updatePortal(dt);
    updatePortalPull(dt);
    updateHintPopup(dt);
    stageClock += dt;
    if (popupOpen) return;  // the world stands still while a hint is read

    const PlayerInput input = countdownActive ? PlayerInput{} : frameInput;
    player.update(dt, input, tileMap);
    // The player's collision knows only tiles: a platform rider stays on it.
    holdRiderOnPlatforms(movingPlatforms, player, input, tileMap);

    // Falling out of the world is fatal whatever the invulnerability says.
    if (player.y > kFallOffY && player.health > 0) {
        gameLog("FALL-OFF at y=%.0f", static_cast<double>(player.y));
        player.health = 0;
    }
    if (player.health <= 0 && mode == PLAYING && !fadingOut) onPlayerDeath();

    if (demonTakesPart()) updateDemonStep(dt);

    collectibles.update(dt, player.getHitbox(), [this](const CollectedEvent& e) { onCollected(e); });
    checkHintPickup();
    updateLavaFireballs(dt);
    camera.follow(dt, {player.x + 5.0f, player.y + 9.0f});

    const Rect portal{portalX - 8.0f, portalY - 10.0f, 16.0f, 20.0f};
    if (portalState == kPortalOpen && player.getHitbox().intersects(portal)) stageComplete();
}

void GameState::updateBossStep(float dt) {
    if (!boss.placed || boss.state == BOSS_GONE) return;
    boss.update(dt, player.x, player.y);
    if (boss.state != BOSS_ACTIVE) return;

    const Rect bossBox{boss.x + kBossInsetX, boss.y, kBossBodyW - 2.0f * kBossInsetX, kBossBodyH};
    if (!player.getBodyBox().intersects(bossBox)) return;

    const float feet = player.y + kPlayerHeight;
    if (feet >= boss.y && feet <= boss.y + kBossStompBand && player.vy > 0.0f) {
        boss.takeHit();
        player.y -= kBossStompLift;
        player.vx = 0.0f;
        player.vy = 0.0f;
        return;
    }
    float& cooldown = bossContactTimer();
    cooldown -= dt;
    if (cooldown <= 0.0f) {
        player.takeDamage();
        cooldown = kBossContactInterval;
    }
}

bool GameState::demonTakesPart() const {
    if (demonEnabled || !demonTriggers.empty()) return true;
    // The built-in level's own demon stages, as the registry stands now.
    const Level* level = LevelRegistry::instance().findLevel(1);
    return level && level->hasStage(stageIndex) && level->stages[static_cast<size_t>(stageIndex)].demonEnabled;
}

void GameState::updateDemonStep(float dt) {
    const DemonPhase before = demon.phase;
    demonPhaseSeen = static_cast<uint32_t>(before);

    if (before == DEMON_IDLE) fireDemonTriggers(dt);

    playerHidden = player.isCrouching() && coverDecorationIndex(decorations, player.getBodyBox()) >= 0;

    demon.playerHidden = playerHidden;
    demon.cameraX = camera.x;
    demon.update(dt, player, tileMap);

    if (demon.phase != before) onDemonPhaseChange(before, demon.phase);
}

void GameState::fireDemonTriggers(float dt) {
    const float cx = player.x + 5.0f, cy = player.y + 9.0f;
    for (DemonTriggerState& t : demonTriggers) {
        if (t.fired) continue;
        bool fire = false;
        if (t.mode != 0) {
            t.countdown -= dt;
            fire = t.countdown <= 0.0f;
        } else {
            fire = cx >= t.x - kTriggerHalfW && cx <= t.x + kTriggerHalfW && cy >= t.y - kTriggerHalfH &&
                   cy <= t.y + kTriggerHalfH;
        }
        if (!fire) continue;
        // Several can fire in one step; the last one's speed stays.
        const int level = std::clamp(t.level, 0, 4);
        demon.setScanSpeed(kSweepSpeeds[static_cast<size_t>(level)]);
        demon.scans = level > 0;
        demon.trigger();
        t.fired = true;
    }
}

void GameState::onDemonPhaseChange(DemonPhase from, DemonPhase to) {
    switch (to) {
        case DEMON_WARNING:
            gameLog("Demon \u2192 WARNING: ducking music to %.0f%%", 25.0);
            audio.rampMusicVolume(kDemonDuckVolume, kDemonDuckSeconds);
            playDemonSfx("d1", false);
            demonMusicDucked = true;
            break;
        case DEMON_ARRIVAL:
            gameLog("Demon \u2192 ARRIVAL");
            playDemonSfx("d2", false);
            break;
        case DEMON_SCANNING: {
            gameLog("Demon \u2192 SCANNING: d3 (scan announce) then d4 loop (RED LIGHT)");
            const std::string d3 = findMusicPath("d3");
            const std::string d4 = findMusicPath("d4");
            if (!d3.empty() && !d4.empty()) {
                audio.playDemonSoundChain(d3, d4);
                gameLog("DemonSFX chained: d3 \u2192 d4 loop");
            } else if (!d3.empty()) {
                audio.playDemonSound(d3, false);
                gameLog("DemonSFX d3 only (no d4 found)");
            } else if (!d4.empty()) {
                audio.playDemonSound(d4, true);
                gameLog("DemonSFX d4 loop (no d3 found)");
            } else {
                gameLog("DemonSFX SCANNING: neither d3 nor d4 found in data/music/");
            }
            break;
        }
        case DEMON_DEPARTING:
            gameLog("Demon \u2192 DEPARTING: restoring music");
            audio.stopDemonSound();
            playDemonSfx("d5", false);
            audio.rampMusicVolume(1.0f, kDemonRestoreSeconds);
            demonMusicDucked = false;
            break;
        case DEMON_IDLE:
            if (from != DEMON_DEPARTING && from != DEMON_POST) break;
            gameLog("Demon \u2192 IDLE (post-demon)");
            audio.stopDemonSound();
            playDemonSfx("d6", false);
            if (demonMusicDucked) {
                audio.rampMusicVolume(1.0f, kDemonRestoreSeconds);
                demonMusicDucked = false;
            }
            break;
        case DEMON_POST: break;
    }
}

void GameState::onPlayerDeath() {
    ++deaths;
    audio.fadeOutSynth();
    // The demon's loop must not play on over the continue prompt or the menus.
    audio.stopDemonSound();
    gameLog("Death #%d (continues=%d)", deaths, continues);
    mode = continues < 1 ? GAME_OVER : DIED;
}

void GameState::stageComplete() {
    if (fadingOut || mode != PLAYING) return;
    mode = STAGE_COMPLETE;
    startFadeOut(kStageClearFade);
    audio.playStageClearJingle();
    audio.fadeOutAll(kStageClearFade);

    save.level = kPlayedLevel;
    save.stage = stageIndex + 1;
    save.highestLevel = std::max(save.highestLevel, kPlayedLevel);
    save.highestStage = std::max(save.highestStage, stageIndex + 1);
    save.continues = continues;
    save.valid = true;

    portalPull = true;
    portalPullTimer = 0.0f;
    writeSave(save);
    gameLog("Stage %d complete \u2014 progress saved", stageIndex);
}

void GameState::restartStage() {
    loadStage(stageIndex);
    audio.playStageMusic(stageIndex, "");
}
