// What a stage is won by, on the game's side: shards counted as they are
// taken, hint scrolls and their popup, the exit portal and the pull into it.

#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "core/Log.h"

namespace {

constexpr float kPortalOpenDelay = 0.5f;    // s from activating to open
constexpr float kPortalSpinRate = 2.5f;     // radians/s
constexpr float kPortalSpinWrap = 6.2832f;  // radians
constexpr float kPortalFlashSeconds = 2.0f;
constexpr float kFirstHintSeconds = 30.0f;  // the very first hint stays longer
constexpr float kHintSeconds = 19.0f;
constexpr float kPullSeconds = 0.7f;
constexpr float kPullEaseEnd = 0.9f;        // share of the pull after which the player may move again
constexpr float kPullRate = 8.0f * 60.0f;   // px/s at full strength
constexpr float kPullShare = 0.3f;          // at most this share of the distance per step
constexpr float kPullArrived = 2.0f;        // px

}  // namespace

void GameState::onCollected(const CollectedEvent& event) {
    if (event.kind != kPickupShard) return;
    ++shardsCollected;
    gameLog("Shard %d/%d", shardsCollected, collectibles.totalShards);
    audio.playShardChime();
}

void GameState::checkHintPickup() {
    // A hint waits for "GO": its popup would lie under the stage card.
    if (countdownActive) return;
    const Rect hitbox = player.getHitbox();
    for (HintScroll& scroll : hintScrolls) {
        if (scroll.collected) continue;
        const bool first = scroll.id == "SC01";
        const Rect box{scroll.x - 4.0f, scroll.y - 5.0f, 8.0f, 10.0f};
        if (!box.intersects(hitbox)) continue;
        scroll.collected = true;
        popupOpen = true;
        popupId = scroll.id;
        popupLines[0] = scroll.line1;
        popupLines[1] = scroll.line2;
        popupLines[2] = scroll.line3;
        popupTimer = first ? kFirstHintSeconds : kHintSeconds;
        gameLog("Hint %s collected: %s", scroll.id.c_str(), scroll.line1.c_str());
        return;
    }
}

void GameState::updateHintPopup(float dt) {
    if (!popupOpen) return;
    popupTimer -= dt;
    if (popupTimer <= 0.0f) popupOpen = false;
}

void GameState::updatePortal(float dt) {
    portalSpin += kPortalSpinRate * dt;
    if (portalSpin > kPortalSpinWrap) portalSpin -= kPortalSpinWrap;

    if (portalState == kPortalActivating) {
        portalTimer += dt;
        if (portalTimer > kPortalOpenDelay) {
            portalState = kPortalOpen;
            portalFlash = true;
            portalFlashTimer = 0.0f;
            gameLog("Portal active");
        }
    }
    if (portalFlash) {
        portalFlashTimer += dt;
        if (portalFlashTimer > kPortalFlashSeconds) portalFlash = false;
    }
    // After the opening test, so a portal never activates and opens in one step.
    if (portalState == kPortalClosed && collectibles.remainingShards() == 0 && collectibles.totalShards > 0) {
        portalState = kPortalActivating;
        portalTimer = 0.0f;
        gameLog("Portal activating");
    }
}

void GameState::updatePortalPull(float dt) {
    if (!portalPull) return;
    portalPullTimer += dt;
    const Rect hb = player.getHitbox();
    const float cx = hb.x + hb.w * 0.5f, cy = hb.y + hb.h * 0.5f;
    const float dx = portalX - cx, dy = portalY - cy;
    const float dist = std::sqrt(dx * dx + dy * dy);
    if (dist > kPullArrived) {
        const float t = std::min(portalPullTimer / kPullSeconds, 1.0f);
        if (t < kPullEaseEnd) {
            player.vx = 0.0f;
            player.vy = 0.0f;
        }
        const float step = std::min(dist * kPullShare, t * t * t * kPullRate * dt);
        player.x = cx + step * dx / dist - 5.0f;
        player.y = cy + step * dy / dist - 9.0f;
    }
    if (portalPullTimer >= kPullSeconds) portalPull = false;
}
