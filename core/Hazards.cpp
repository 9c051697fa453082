#include "core/Hazards.h"

#include <algorithm>
#include <cmath>

#include "core/Enemies.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/Geometry.h"
#include "core/Player.h"
#include "core/TileMap.h"

namespace {

constexpr float kLavaSpawnTick = 0.05f;           // s between spawn rolls
constexpr float kLavaChance = 5.0f * 0.005f;      // per lava tile per tick
constexpr float kLavaFireballSpeed = 4.0f * 30.0f;  // px/s upward
constexpr float kLavaFireballLife = 2.0f * 4.0f / 15.0f;  // s; it dies still rising, ~47 px up
constexpr float kLavaFireballGravity = 120.0f;    // px/s^2
constexpr float kZonePhaseSpeed = 3.0f;           // rad/s
constexpr float kTwoPi = 6.2832f;
constexpr float kZoneCooldown = 1.5f;             // s, shared by all zones
constexpr float kPlatformMinPath = 0.1f;          // px; shorter paths stand still

// Grid index of a world coordinate, clamped as a float first so that a body
// far outside the world cannot overflow the conversion.
int gridIndex(float v) { return static_cast<int>(std::floor(std::clamp(v, -1.0e6f, 1.0e6f) / 10.0f)); }

}  // namespace

std::vector<LavaVent> gatherLavaVents(const TileMap& map) {
    std::vector<LavaVent> vents;
    for (int r = 0; r < kStageRows; ++r)
        for (int c = 0; c < kStageCols; ++c)
            if (map.getTile(c, r) == kTileLava) vents.push_back({c, r});
    return vents;
}

LavaZoneState makeLavaZoneState(const LavaZone& zone) {
    LavaZoneState s;
    static_cast<LavaZone&>(s) = zone;
    s.active = !zone.dormant;
    return s;
}

MovingPlatform makeMovingPlatform(const MovingPlatformDef& def) {
    MovingPlatform p;
    static_cast<MovingPlatformDef&>(p) = def;
    p.direction = 1.0f;
    p.t = def.startAtPointA ? 0.0f : 1.0f;
    // Start where t puts it, so the first update's move (and what it does to
    // a rider) is one step long.
    p.x = def.x0 + (def.x1 - def.x0) * p.t;
    p.y = def.y0 + (def.y1 - def.y0) * p.t;
    return p;
}

void updateLavaFireballs(std::vector<LavaFireball>& fireballs, float& spawnTimer,
                         const std::vector<LavaVent>& vents, Player& player, const TileMap& map, float dt) {
    spawnTimer += dt;
    if (spawnTimer >= kLavaSpawnTick) {
        spawnTimer = 0.0f;
        for (const LavaVent& v : vents) {
            // A full list skips the rest of the tick without rolling.
            if (fireballs.size() >= static_cast<size_t>(kMaxLavaFireballs)) break;
            if (static_cast<float>(gameRand()) / static_cast<float>(kGameRandMax) > kLavaChance) continue;
            LavaFireball f;
            f.x = 10.0f * static_cast<float>(v.col) + 5.0f;
            f.y = 10.0f * static_cast<float>(v.row) - 2.0f;
            f.vx = 0.0f;
            f.vy = -kLavaFireballSpeed;
            f.elapsed = 0.0f;
            f.duration = kLavaFireballLife;
            f.extra = 20.0f;
            f.active = true;
            f.size = 4;
            f.direction = 0;
            fireballs.push_back(f);
        }
    }

    const Rect hitbox = player.getHitbox();
    for (LavaFireball& f : fireballs) {
        if (!f.active) continue;
        f.vy += kLavaFireballGravity * dt;
        f.elapsed += dt;
        f.y += f.vy * dt;
        f.x += f.vx * dt;
        if (f.elapsed >= f.duration) f.active = false;
        if (Rect{f.x - 3.0f, f.y - 3.0f, 6.0f, 6.0f}.intersects(hitbox)) {
            player.takeDamage();
            f.active = false;
        }
    }
    fireballs.erase(std::remove_if(fireballs.begin(), fireballs.end(), [](const LavaFireball& f) { return !f.active; }),
                    fireballs.end());

    // Touching lava: every tile under the hitbox, the row under the feet
    // included when they rest exactly on a tile edge.
    const int c0 = gridIndex(hitbox.x), c1 = gridIndex(hitbox.x + hitbox.w);
    const int r0 = gridIndex(hitbox.y), r1 = gridIndex(hitbox.y + hitbox.h);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            if (map.getTile(c, r) == kTileLava) {
                player.takeDamage();
                return;
            }
        }
    }
}

void updateLavaZones(std::vector<LavaZoneState>& zones, Player& player, float dt) {
    SharedHitTimers& timers = sharedHitTimers();
    timers.lavaZone -= dt;
    for (LavaZoneState& z : zones) {
        if (!z.active || z.points.size() < 2) continue;
        z.phase += kZonePhaseSpeed * dt;
        if (z.phase > kTwoPi) z.phase -= kTwoPi;

        const float length = lavaPathLength(z.points);
        // Kept within 0..1 whatever the flow speed (a negative or absurd
        // speed from a file must not drain or overshoot the path).
        const float fill = z.fill + dt * z.flowSpeed / length;
        z.fill = std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : z.fill;

        if (timers.lavaZone <= 0.0f && lavaFloodTouches(z.points, length * z.fill, player)) {
            player.takeDamage();
            timers.lavaZone = kZoneCooldown;
        }
    }
}

float lavaPathLength(const std::vector<LavaPoint>& points) {
    float length = 0.0f;
    for (size_t k = 1; k < points.size(); ++k)
        length += std::hypot(points[k].x - points[k - 1].x, points[k].y - points[k - 1].y);
    return std::max(length, 1.0f);
}

bool lavaFloodTouches(const std::vector<LavaPoint>& points, float flooded, const Player& player) {
    float along = 0.0f;
    for (size_t k = 1; k < points.size() && flooded > along; ++k) {
        const LavaPoint& p0 = points[k - 1];
        const LavaPoint& p1 = points[k];
        const float s = std::hypot(p1.x - p0.x, p1.y - p0.y);
        if (!(s > 0.0f)) continue;  // a repeated point: nothing to cover
        const float xe = p0.x + (p1.x - p0.x) * std::min(s, flooded - along) / s + 5.0f;
        const float lo = std::min(p0.x, xe), hi = std::max(p0.x, xe);
        const bool acrossX = hi > player.x && player.x + kPlayerWidth > lo;
        const bool acrossY = p0.y + 5.0f > player.y && player.y + kPlayerHeight > p0.y - 5.0f;
        if (acrossX && acrossY) return true;
        along += s;
    }
    return false;
}

void updateMovingPlatforms(std::vector<MovingPlatform>& platforms, Player& player, float dt) {
    for (MovingPlatform& p : platforms) {
        const float dx = p.x1 - p.x0, dy = p.y1 - p.y0;
        const float len = std::sqrt(dx * dx + dy * dy);
        if (!(len >= kPlatformMinPath)) continue;
        const float oldX = p.x, oldY = p.y;
        p.t += p.speed / len * p.direction * dt;
        if (p.t >= 1.0f) {
            p.t = 1.0f;
            p.direction = -1.0f;
        } else if (p.t <= 0.0f) {
            p.t = 0.0f;
            p.direction = 1.0f;
        }
        p.x = p.x0 + dx * p.t;
        p.y = p.y0 + dy * p.t;
        p.vx = dt > 0.0f ? (p.x - oldX) / dt : 0.0f;
        p.vy = dt > 0.0f ? (p.y - oldY) / dt : 0.0f;
        p.carrying = false;

        const float feet = player.y + 18.0f;
        const bool atTop = feet >= p.y - 2.0f && feet <= p.y + 4.0f;
        const bool across = player.x + 10.0f > p.x + 1.0f && p.x + 10.0f * static_cast<float>(p.widthTiles) - 1.0f > player.x;
        if (atTop && across && player.vy >= 0.0f) {
            p.carrying = true;
            player.x += p.x - oldX;
            player.y = p.y - 18.0f;
            player.vx = 0.0f;
            player.vy = 0.0f;
            // Standing on the platform is standing on ground: the player's
            // update then grants the jump.
            player.onGround = true;
        }
    }
}

void holdRiderOnPlatforms(const std::vector<MovingPlatform>& platforms, Player& player, const PlayerInput& input,
                          const TileMap& map) {
    if (player.vy < 0.0f || player.health <= 0) return;  // jumping off, or dying
    for (const MovingPlatform& p : platforms) {
        if (!p.carrying) continue;
        const float feet = player.y + 18.0f;
        const bool atTop = feet >= p.y - 2.0f && feet <= p.y + 4.0f;
        const bool across = player.x + 10.0f > p.x + 1.0f && p.x + 10.0f * static_cast<float>(p.widthTiles) - 1.0f > player.x;
        if (!atTop || !across) continue;
        player.y = p.y - 18.0f;
        player.vy = 0.0f;
        player.onGround = true;
        if (player.state == PlayerState::Jump || player.state == PlayerState::Fall) {
            // The state the player's own rule gives on ground.
            const bool moving = std::fabs(player.vx) > 1.0f;
            const bool hidden = input.down && map.inCoverZone(player.getHitbox());
            player.state = hidden                    ? PlayerState::Hidden
                           : input.down            ? PlayerState::Crouch
                           : (input.run && moving) ? PlayerState::Run
                           : moving                ? PlayerState::Walk
                                                   : PlayerState::Idle;
        }
        return;
    }
}

// The game's own lists; the work is done by the free functions above.
void GameState::updateLavaFireballs(float dt) {
    ::updateLavaFireballs(lavaFireballs, lavaSpawnTimer, lavaVents, player, tileMap, dt);
}

void GameState::updateLavaZones(float dt) { ::updateLavaZones(lavaZones, player, dt); }

void GameState::updateMovingPlatforms(float dt) { ::updateMovingPlatforms(movingPlatforms, player, dt); }
