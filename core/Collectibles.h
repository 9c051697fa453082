#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Geometry.h"

// One pickup: a soul shard (kind 0) or a stage's scroll marker (kind 1).
struct Collectible {
    uint32_t kind = 0;
    float x = 0.0f, y = 0.0f;  // world px, its resting point
    bool collected = false;
    float bobPhase = 0.0f;   // radians
    float bobOffset = 0.0f;  // px added to y when drawn and tested
};

// The notice that a pickup was taken, at its resting point.
struct CollectedEvent {
    uint32_t kind = 0;
    float x = 0.0f, y = 0.0f;
};

using CollectedCallback = std::function<void(const CollectedEvent&)>;

constexpr uint32_t kPickupShard = 0;
constexpr uint32_t kPickupScroll = 1;

// The stage's pickups, bobbing in place until the player touches them.
class Collectibles {
public:
    // Shards first (each counted), then scroll markers; phases spread evenly.
    void reset(const std::vector<Vec2>& shardPoints, const std::vector<Vec2>& scrollPoints);
    void add(uint32_t kind, float x, float y, float phase);
    // Item i of n starts at i/n of a full bob, so they do not bob in step.
    void spreadPhases();
    // Bobs every item still there and hands each one the hitbox touches to `onTaken`.
    void update(float dt, const Rect& playerHitbox, const CollectedCallback& onTaken);

    int32_t remainingShards() const;
    int32_t count() const { return static_cast<int32_t>(items.size()); }
    static Rect pickupBox(const Collectible& item) { return {item.x - 2.5f, item.y - 3.0f + item.bobOffset, 5.0f, 6.0f}; }
    static float drawY(const Collectible& item) { return item.y + item.bobOffset; }

    std::vector<Collectible> items;  // in the order added
    int32_t totalShards = 0;         // shards added since the last reset
};

// The exit portal's states (GameState::portalState).
constexpr uint32_t kPortalClosed = 0;
constexpr uint32_t kPortalActivating = 1;  // every shard taken; opens shortly
constexpr uint32_t kPortalOpen = 2;
