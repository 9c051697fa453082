/*
 * Drives every placed enemy through its lifecycle each step: a 1 s appearing portal, the active
 * step, a 1 s leaving portal that either respawns it at its spawn point or removes it, and a 1.8 s
 * fade after a kill. The active step runs the Shell's chase, checks for leaving the map, applies
 * gravity, runs the movement pattern, lands the body on tiles, fires shots and tests contact and
 * stomps. Enemy contact and fireball hits each use one cooldown shared through a single
 * SharedHitTimers value. Enemy fireballs move in their own update, which also writes an enemy
 * snapshot to the log every 10 s.
 */
#include "core/Enemies.h"

#include <algorithm>
#include <cmath>

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/TileMap.h"

namespace {

constexpr float kWorldW = 4480.0f;        // px
constexpr float kWorldFloor = 2170.0f;    // px; top of the bottom row
constexpr float kEnemyGravity = 400.0f;        // px/s^2
constexpr float kContactCooldown = 2.0f;  // s between touches, shared by all enemies
constexpr float kPortalTime = 1.0f;       // s to appear or to leave
constexpr float kVanishTime = 1.8f;       // s a killed enemy fades

// The timers are lowered by dt every step and may go below zero; only a value above zero blocks a
// hit.
SharedHitTimers g_timers;

// Tile index of a world coordinate, kept within 0..last. Clamped as a float
// first so that no far-off value overflows the conversion.
int tileIndex(float v, int last) {
    // Example: v = 25 gives 2. v = -35 gives -3.5, clamped to -1 and floored to -1, then the
    // integer clamp makes it 0.
    const float t = std::floor(std::clamp(v / 10.0f, -1.0f, static_cast<float>(last)));
    return std::clamp(static_cast<int>(t), 0, last);
}

float towards(float from, float to) { return to > from ? 1.0f : (to < from ? -1.0f : 0.0f); }

// Flyers skip gravity and ground landing in activeStep; either the pattern or the type makes an
// enemy one.
bool isFlyer(const Enemy& e) { return e.pattern == 4 || e.pattern == 5 || e.type == 4 || e.type == 5; }

// Moves the enemy by its pattern number, with s as the type's table speed. Patterns 0, 1, 3 and 7
// move by vx and flip it at their bounds, so the sign of vx is their heading. Pattern 4 steers by
// facingLeft instead.
void movePattern(Enemy& e, int index, const Player& player, float dt) {
    const float s = enemyType(e.type).speed;
    switch (e.pattern) {
    case 0:  // patrol
        e.x += e.vx * dt;
        // Flips at the range bounds around homeX or at the world's edges. The position is not
        // pulled back here; activeStep clamps it only to the world.
        if (e.x < e.homeX - e.range || e.x > e.homeX + e.range || e.x < 0.0f || e.x > kWorldW - e.width)
            e.vx = -e.vx;
        e.facingLeft = e.vx < 0.0f;
        break;
    case 1:  // hop every 1.6 s
        e.x += e.vx * dt;
        if (e.x < e.homeX - e.range || e.x > e.homeX + e.range) e.vx = -e.vx;
        // Hops when the clock falls in the first 2*dt of each 1.6 s period. At dt = 1/60 that
        // window is 0.033 s, so a grounded enemy hops about once per period.
        if (e.onGround && std::fmod(e.clock, 1.6f) < 2.0f * dt) e.vy = -180.0f;
        e.facingLeft = e.vx < 0.0f;
        break;
    case 2:  // chase when near, else keep to the patrol range
        // Within 120 px horizontally it chases at table speed. Otherwise vx changes only outside
        // its range, so inside the range it keeps its last heading.
        if (std::fabs(player.x - e.x) < 120.0f) {
            e.vx = player.x > e.x ? s : -s;
        } else if (e.x < e.homeX - e.range) {
            e.vx = s;
        } else if (e.x > e.homeX + e.range) {
            e.vx = -s;
        }
        e.x += e.vx * dt;
        e.facingLeft = e.vx < 0.0f;
        break;
    case 3:  // bounce
        e.x += e.vx * dt;
        e.y += e.vy * dt;
        if (e.x < 0.0f || e.x > kWorldW - e.width) {
            e.vx = -e.vx;
            e.x = std::clamp(e.x, 0.0f, kWorldW - e.width);
        }
        if (e.y < 0.0f) e.vy = std::fabs(e.vy);
        // Each step that groundStep left it landed relaunches it upward at 1.2 times its speed, so
        // gravity and the ground make the bounce.
        if (e.onGround) e.vy = -1.2f * s;
        e.facingLeft = e.vx < 0.0f;
        break;
    case 4: {  // sine flyer
        const float v = e.facingLeft ? -s : s;
        e.x += v * dt;
        // Height follows a sine of amplitude 20 px around spawnY, with a period of pi s, about 3.1
        // s.
        e.y = e.spawnY + 20.0f * std::sin(2.0f * e.clock);
        if (e.x < 0.0f || e.x > kWorldW - e.width) e.facingLeft = !e.facingLeft;
        break;
    }
    case 5:  // swoop at the player for one second in three, then climb back
        // Swoops during the first second of each 3 s. dy runs from the enemy's bottom to the
        // player's top, and the dive only goes down when the player is below. Otherwise it climbs
        // back to spawnY at 1.5 times speed and drifts toward the player at 0.3 times.
        if (std::fmod(e.clock, 3.0f) < 1.0f) {
            const float dx = player.x - e.x;
            const float dy = player.y - (e.y + e.height);
            const float d = std::sqrt(dx * dx + dy * dy) + 0.01f;
            e.x += dx / d * s * dt;
            if (player.y - e.height > e.y) e.y += dy / d * 0.8f * s * dt;
        } else {
            if (e.y > e.spawnY) e.y = std::max(e.spawnY, e.y - 1.5f * s * dt);
            e.x += towards(e.x, player.x) * 0.3f * s * dt;
        }
        e.facingLeft = e.x > player.x;
        break;
    case 6:  // dash at a near player for 0.6 s in every 2.5 s, else drift home
        // Dashes at twice speed only while the player is within 80 px and the clock is in the
        // first 0.6 s of a 2.5 s period. The 2 px dead zone stops it jittering around homeX.
        if (std::fabs(player.x - e.x) < 80.0f && std::fmod(e.clock, 2.5f) < 0.6f) {
            e.x += towards(e.x, player.x) * 2.0f * s * dt;
        } else if (std::fabs(e.homeX - e.x) > 2.0f) {
            e.x += towards(e.x, e.homeX) * 0.5f * s * dt;
        }
        e.facingLeft = e.vx < 0.0f;
        break;
    case 7:  // wander: a new random heading every 2 s
        e.x += e.vx * dt;
        if (std::fmod(e.clock, 2.0f) < 2.0f * dt)
            e.vx = static_cast<float>(gameRand()) / static_cast<float>(kGameRandMax) > 0.5f ? s : -s;
        if (e.x < e.homeX - e.range) {
            e.vx = s;
        } else if (e.x > e.homeX + e.range) {
            e.vx = -s;
        }
        e.facingLeft = e.vx < 0.0f;
        break;
    case 8:  // orbit
        // At 1.5 rad/s a full orbit takes about 4.2 s, swinging x by half the range either side of
        // homeX. y is not set here.
        e.angle += 1.5f * dt;
        e.x = e.homeX + 0.5f * e.range * std::cos(e.angle);
        e.facingLeft = e.vx < 0.0f;
        break;
    case 9:
        moveShadow(e, index, player, dt);
        break;
    default:
        break;
    }
}

// Gravity has been applied; moves the body down and lands it on the tile
// under the middle of its bottom or on the world's floor.
void groundStep(Enemy& e, const TileMap& map, float dt) {
    e.onGround = false;
    e.y += e.vy * dt;
    const int col = tileIndex(e.x + e.width / 2.0f, kStageCols - 1);
    const int row = tileIndex(e.y + e.height, kStageRows - 1);
    const uint8_t under = map.getTile(col, row);
    // Solid ground, one-way platforms and cover blocks carry enemies;
    // crates and lava do not.
    if ((under == kTileSolid || under == kTilePlatform || under == kTileCover) &&
        e.y >= 10.0f * row - e.height - 2.0f) {
        e.y = 10.0f * row - e.height;
        e.vy = 0.0f;
        e.onGround = true;
    }
    // The world floor catches any body that falls this far, whatever the tiles say.
    if (e.y >= kWorldFloor - e.height) {
        e.y = kWorldFloor - e.height;
        e.vy = 0.0f;
        e.onGround = true;
    }
    if (e.onGround && e.reverseAtEdge) {
        // Looks 1 px past the leading side. Air in the body's row (the tile under its feet) means
        // a ledge, and solid one row up means a wall; either one turns it round.
        const float ahead = e.vx > 0.0f ? e.x + e.width + 1.0f : e.x - 1.0f;
        const int c = tileIndex(ahead, kStageCols - 1);
        if (map.getTile(c, row) == kTileAir || map.getTile(c, row - 1) == kTileSolid) e.vx = -e.vx;
    }
}

void touchPlayer(Enemy& e, int index, Player& player) {
    // The player's contact box is 6x18 px, 2 px in from its x. Fireballs use a wider 10 px box.
    const Rect body{player.x + 2.0f, player.y, 6.0f, 18.0f};
    const Rect box{e.x, e.y, e.width, e.height};
    if (!box.intersects(body)) return;
    const EnemyType& t = enemyType(e.type);
    const float feet = player.y + 18.0f;
    // A stomp needs the player falling or still, with the feet between 4 px above the enemy's top
    // and 45% down its height; top 100 and height 20 give feet 96..109. It is tested before the
    // portal and cooldown checks, so it also works during them.
    if (player.vy >= 0.0f && feet >= e.y - 4.0f && feet <= e.y + 0.45f * e.height) {
        if (!e.stompable) return;  // shielded: the stomp does nothing to either
        const int before = e.hp;
        e.hp -= 1;
        const float dist = std::hypot(e.x - e.spawnX, e.y - e.spawnY);
        gameLog("  E%d T%d [%s] STOMPED at (%.0f,%.0f) hp=%d->%d dist_from_spawn=%.0f", index, e.type, t.name,
                e.x, e.y, before, e.hp, dist);
        // Lifts the player so its 18 px body ends 2 px above the enemy's top, and stops it.
        player.y = e.y - 20.0f;
        player.vx = 0.0f;
        player.vy = 0.0f;
        // A kill starts the 1.8 s fade. The enemy stays in the list until updateEnemies removes
        // it.
        if (e.hp < 1) {
            e.vanishing = true;
            gameLog("  E%d T%d[%s] KILLED at (%.0f,%.0f) pat=%d", index, e.type, t.name, e.x, e.y, e.pattern);
        }
        return;
    }
    // Damage is blocked during either portal and for 2 s after any enemy's touch, since the
    // cooldown is one value for all enemies.
    if (e.spawning || e.despawning || g_timers.enemyContact > 0.0f) return;
    gameLog("  E%d T%d [%s] HIT PLAYER — enemy(%.0f,%.0f) player(%.0f,%.0f) overlap=(%.0f,%.0f)", index, e.type,
            t.name, e.x, e.y, player.x, player.y, player.x - e.x, player.y - e.y);
    player.takeDamage();
    g_timers.enemyContact = kContactCooldown;
}

// The common active steps of an enemy that is neither appearing nor leaving.
void activeStep(Enemy& e, int index, std::vector<EnemyFireball>& fireballs, Player& player, const TileMap& map,
                float dt) {
    const EnemyType& t = enemyType(e.type);
    // The Shell (type 1) runs its chase first, and the pattern below still moves it as well.
    if (e.type == 1) updateShellChase(e, index, player, dt);

    // Triggers beyond 60 px below the floor or 100 px outside the world's sides. The portal is
    // clamped back inside the world, and after the 1 s portal updateEnemies respawns the enemy at
    // its spawn point.
    if (e.y > 2230.0f || e.x < -100.0f || e.x > 4580.0f) {
        gameLog("  E%d T%d [%s] fell off map at (%.0f,%.0f) — despawn portal starting", index, e.type, t.name, e.x,
                e.y);
        e.portalX = std::clamp(e.x, 10.0f, 4470.0f);
        e.portalY = std::clamp(e.y, 10.0f, 2150.0f);
        e.despawning = true;
        e.despawnTimer = 0.0f;
        e.vx = 0.0f;
        e.vy = 0.0f;
        return;
    }

    e.clock += dt;
    e.animPhase += 4.0f * dt;
    const bool flyer = isFlyer(e);
    // Gravity goes into vy before the pattern, which may overwrite vy (hop, bounce). groundStep
    // then applies vy and lands the body.
    if (!flyer && !e.onGround) e.vy += kEnemyGravity * dt;

    movePattern(e, index, player, dt);
    if (!flyer) groundStep(e, map, dt);
    // Only x is kept inside the world. A fall out of the bottom is caught by the check above on
    // the next step.
    e.x = std::clamp(e.x, 0.0f, kWorldW - e.width);

    fireEnemyFireballs(e, index, fireballs, dt);
    touchPlayer(e, index, player);
}

}  // namespace

SharedHitTimers& sharedHitTimers() { return g_timers; }

void resetSharedHitTimers() { g_timers = SharedHitTimers{}; }

float enemyFireballRadius(int size) {
    switch (size) {
    case 0: return 4.0f;
    case 1: return 7.0f;
    default: return 11.0f;
    }
}

Enemy makeEnemy(const EnemySpawn& spawn) {
    Enemy e;
    // Type is clamped to 0..79 and pattern to 0..9, so a bad spawn still indexes the table and
    // picks a known pattern.
    e.type = std::clamp(spawn.type, 0, kEnemyTypeCount - 1);
    e.pattern = std::clamp(spawn.pattern, 0, 9);
    const EnemyType& t = kEnemyTypes[e.type];
    e.hp = t.hp;
    e.stompable = t.stompable != 0;
    e.width = t.width;
    e.height = t.height;
    e.x = e.spawnX = e.homeX = spawn.x;
    e.y = e.spawnY = spawn.y;
    e.vx = t.speed;  // every enemy starts moving right
    e.range = spawn.range;
    e.reverseAtEdge = spawn.reverseAtEdge;
    e.firesFireballs = spawn.firesFireballs;
    e.fireballSpeedClass = spawn.fireballSpeedClass;
    e.fireballDirection = spawn.fireballDirection;
    e.fireballSize = spawn.fireballSize;
    e.houndDuration = spawn.houndDuration;
    e.houndCycles = spawn.houndCycles;
    e.fireballsPerSecond = std::clamp(spawn.fireballsPerSecond, 1, 10);
    // The first shot waits one firing period, so 4 per second gives 0.25 s. The enemy then begins
    // inside its appearing portal.
    e.fireTimer = 1.0f / static_cast<float>(std::max(1, spawn.fireballsPerSecond));
    e.cyclesLeft = spawn.houndCycles;
    e.spawning = true;
    return e;
}

void updateEnemies(std::vector<Enemy>& enemies, std::vector<EnemyFireball>& fireballs, Player& player,
                   const TileMap& map, float dt) {
    // Lowered once per step for all enemies; only a value above zero blocks contact damage.
    g_timers.enemyContact -= dt;
    // Visited from the last to the first; removals are only marked here and
    // swept afterwards, so the indices in the log stay those of the visit.
    std::vector<char> removed(enemies.size(), 0);
    for (int i = static_cast<int>(enemies.size()) - 1; i >= 0; --i) {
        Enemy& e = enemies[static_cast<size_t>(i)];
        const EnemyType& t = enemyType(e.type);

        // A dying enemy does nothing but fade for 1.8 s, then is marked for removal.
        if (e.vanishing) {
            e.vanishTimer += dt;
            if (e.vanishTimer >= kVanishTime) removed[static_cast<size_t>(i)] = 1;
            continue;
        }
        // The Hell Hound (type 19) handles its own portals. Only an Active result lets it through
        // to the common step.
        if (e.type == 19) {
            const HoundStep step = updateHellHound(e, i, player, dt);
            if (step == HoundStep::Remove) removed[static_cast<size_t>(i)] = 1;
            if (step != HoundStep::Active) continue;
        } else if (e.despawning) {
            e.despawnTimer += dt;
            if (e.despawnTimer < kPortalTime) continue;
            // An enemy marked gone is removed when its portal ends. Any other enemy reappears at
            // its spawn point with a fresh appearing portal and keeps its hp.
            if (e.gone) {
                removed[static_cast<size_t>(i)] = 1;
                continue;
            }
            e.x = e.spawnX;
            e.y = e.spawnY;
            e.vx = t.speed;
            e.vy = 0.0f;
            e.despawning = false;
            e.spawning = true;
            e.spawnTimer = 0.0f;
            gameLog("  E%d T%d [%s] despawn complete — respawning at (%.0f,%.0f)", i, e.type, t.name, e.x, e.y);
            continue;
        } else if (e.spawning) {
            e.spawnTimer += dt;
            // The first active step comes on the next update, not this one.
            if (e.spawnTimer >= kPortalTime) {
                e.spawning = false;
                gameLog("  E%d T%d [%s] spawn complete at (%.0f,%.0f) pat=%d hp=%d", i, e.type, t.name, e.x, e.y,
                        e.pattern, e.hp);
            }
            continue;
        }
        activeStep(e, i, fireballs, player, map, dt);
    }
    // Compaction keeps the remaining enemies in their order.
    size_t out = 0;
    for (size_t k = 0; k < enemies.size(); ++k) {
        if (removed[k]) continue;
        if (out != k) enemies[out] = enemies[k];
        ++out;
    }
    enemies.resize(out);
}

void updateEnemyFireballs(std::vector<EnemyFireball>& fireballs, const std::vector<Enemy>& enemies,
                          Player& player, float cameraX, float dt) {
    g_timers.snapshotClock += dt;
    // Every 10 s of fireball updates, logs each enemy's phase, position, hp, pattern and distance
    // to the player.
    if (g_timers.snapshotClock >= 10.0f) {
        g_timers.snapshotClock = 0.0f;
        gameLog("--- Enemy state snapshot (%d active) ---", static_cast<int>(enemies.size()));
        for (size_t i = 0; i < enemies.size(); ++i) {
            const Enemy& e = enemies[i];
            const EnemyType& t = enemyType(e.type);
            const char* phase = e.vanishing ? "DYING" : e.despawning ? "DESPAWN" : e.spawning ? "SPAWN" : "ACTIVE";
            const char* hound = "";
            if (e.type == 19) hound = e.retreating ? " [RETREAT]" : (e.chasing ? " [CHASE]" : "");
            const float dist = std::hypot(player.x - e.x, player.y - e.y);
            gameLog("  E%02d T%d[%s] %s pos=(%.0f,%.0f) hp=%d/%d pat=%d vx=%.0f dist_to_player=%.0f%s%s",
                    static_cast<int>(i), e.type, t.name, phase, e.x, e.y, e.hp, t.hp, e.pattern, e.vx, dist,
                    e.firesFireballs ? " [FB]" : "", hound);
        }
        if (!fireballs.empty()) gameLog("  Active fireballs: %d", static_cast<int>(fireballs.size()));
    }

    g_timers.enemyFireball -= dt;
    // The player box for shots is 10x18 px from its x, wider than the contact box.
    const Rect body{player.x, player.y, 10.0f, 18.0f};
    std::vector<char> removed(fireballs.size(), 0);
    for (size_t k = fireballs.size(); k-- > 0;) {
        EnemyFireball& f = fireballs[k];
        f.life -= dt;
        f.x += f.vx * dt;
        f.y += f.vy * dt;
        const float sx = f.x - cameraX;
        // A shot is dropped when its life runs out, when it leaves the world's x range, or when it
        // is more than 480 px left or 800 px right of the camera. Example: camera 1000 drops a
        // shot at x 1900, since sx is 900.
        if (f.life <= 0.0f || f.x < -20.0f || f.x > 4500.0f || sx < -480.0f || sx > 800.0f) {
            removed[k] = 1;
            continue;
        }
        // During the shared 1.5 s cooldown shots pass through the player and keep flying. A hit
        // uses up the shot.
        if (!f.alive || g_timers.enemyFireball > 0.0f) continue;
        const float r = enemyFireballRadius(f.size);
        if (Rect{f.x - r, f.y - r, 2.0f * r, 2.0f * r}.intersects(body)) {
            player.takeDamage();
            g_timers.enemyFireball = 1.5f;
            removed[k] = 1;
        }
    }
    size_t out = 0;
    for (size_t k = 0; k < fireballs.size(); ++k) {
        if (removed[k]) continue;
        if (out != k) fireballs[out] = fireballs[k];
        ++out;
    }
    fireballs.resize(out);
}

// The game's own lists; the work is done by the free functions above.
void GameState::updateEnemies(float dt) { ::updateEnemies(enemies, enemyFireballs, player, tileMap, dt); }

void GameState::updateEnemyFireballs(float dt) {
    ::updateEnemyFireballs(enemyFireballs, enemies, player, camera.x, dt);
}
