/*
 * Keeps the stage's pickups in one list. reset rebuilds it and recounts shards. update advances
 * each remaining pickup's bob and tests its moved box against the player, flagging it collected
 * and reporting it. Collected items stay in the list, and remainingShards counts the uncollected
 * shards.
 */
#include "core/Collectibles.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kBobRate = 4.0f * std::numbers::pi_v<float>;  // radians/s: two bobs a second
constexpr float kBobHeight = 1.5f;                            // px
}  // namespace

void Collectibles::reset(const std::vector<Vec2>& shardPoints, const std::vector<Vec2>& scrollPoints) {
    items.clear();
    totalShards = 0;
    for (const Vec2& p : shardPoints) add(kPickupShard, p.x, p.y, 0.0f);
    for (const Vec2& p : scrollPoints) add(kPickupScroll, p.x, p.y, 0.0f);
    // Overrides the zero phases passed to add just above.
    spreadPhases();
}

void Collectibles::add(uint32_t kind, float x, float y, float phase) {
    Collectible item;
    item.kind = kind;
    item.x = x;
    item.y = y;
    item.bobPhase = phase;
    items.push_back(item);
    if (kind == kPickupShard) ++totalShards;
}

void Collectibles::spreadPhases() {
    const size_t n = items.size();
    // With four items the phases are 0, pi/2, pi and 3pi/2; an empty list skips the loop, so n is
    // never a divisor of zero.
    for (size_t i = 0; i < n; ++i) items[i].bobPhase = static_cast<float>(i) * kTwoPi / static_cast<float>(n);
}

void Collectibles::update(float dt, const Rect& playerHitbox, const CollectedCallback& onTaken) {
    for (Collectible& item : items) {
        if (item.collected) continue;
        item.bobPhase += dt * kBobRate;
        // Wraps once past a full turn, keeping the phase in range over long play.
        if (item.bobPhase > kTwoPi) item.bobPhase -= kTwoPi;
        item.bobOffset = kBobHeight * std::sin(item.bobPhase);
        // The box uses the new bobOffset, so the hit test follows the drawn position.
        if (pickupBox(item).intersects(playerHitbox)) {
            item.collected = true;
            if (onTaken) onTaken({item.kind, item.x, item.y});
        }
    }
}

int32_t Collectibles::remainingShards() const {
    int32_t n = 0;
    for (const Collectible& item : items)
        if (item.kind == kPickupShard && !item.collected) ++n;
    return n;
}
