// The behaviours that go beyond the movement patterns: the Shell's chase and
// patrol, the Shadow's teleport snaps, the Hell Hound's ambush cycles, and
// enemies shooting fireballs.

#include <algorithm>
#include <cmath>

#include "core/Enemies.h"
#include "core/GameRandom.h"
#include "core/Log.h"
#include "core/Player.h"

namespace {

// Indexed by the clamped speed class, so classes outside 0..2 use the nearest end.
constexpr float kFireballSpeeds[3] = {80.0f, 160.0f, 280.0f};  // px/s by speed class
constexpr float kFireballLife = 8.0f;                          // s

constexpr float kHoundSpeed = 90.0f;     // px/s
constexpr float kHoundAmbush = 200.0f;   // px from the player where it appears (20 tiles)
constexpr float kHoundTurn = 50.0f;      // px from the player where it turns away
constexpr float kHoundRetreat = 50.0f;   // px it runs before leaving (5 tiles)
constexpr float kPortalTime = 1.0f;      // s

constexpr float kShadowPeriod = 5.0f;  // s between snaps
constexpr float kShadowOffset = 40.0f; // px beside the player
constexpr int kShadowSnaps = 5;

constexpr float kShellPatrol = 50.0f;      // px either side of where it caught the player
constexpr float kShellPatrolSpeed = 24.0f; // px/s
constexpr float kShellChaseSpeed = 40.0f;  // px/s
constexpr float kShellGiveUp = 60.0f;      // px; a player further away is chased again

// Opens the leaving portal at the current spot and leaves vy as it is. updateEnemies or the
// hound's cycle counts the portal out.
void startLeaving(Enemy& e) {
    e.portalX = e.x;
    e.portalY = e.y;
    e.despawning = true;
    e.despawnTimer = 0.0f;
    e.vx = 0.0f;
}

}  // namespace

// Patrols around targetX at 24 px/s while the player stays within 60 px of it, and otherwise
// chases at 40 px/s. Coming within 15 px of the player's x ends the chase and starts a new patrol
// there. activeStep calls this before the movement pattern, which moves the Shell too.
void updateShellChase(Enemy& e, int index, const Player& player, float dt) {
    const float c = e.x + e.width / 2.0f;
    if (!e.chasing) {
        if (std::fabs(player.x - e.targetX) <= kShellGiveUp) {
            e.x += e.vx * dt;
            if (e.x < e.targetX - kShellPatrol) {
                e.vx = kShellPatrolSpeed;
            } else if (e.x > e.targetX + kShellPatrol) {
                e.vx = -kShellPatrolSpeed;
            }
            e.facingLeft = e.vx < 0.0f;
            return;
        }
        e.chasing = true;
        gameLog("  E%d T1[Shell] player moved — resuming chase", index);
    }
    // c is the centre before this step's move. The new patrol starts toward the player's side.
    if (std::fabs(player.x - c) < 15.0f) {
        e.chasing = false;
        e.targetX = player.x;
        e.vx = player.x > c ? kShellPatrolSpeed : -kShellPatrolSpeed;
        gameLog("  E%d T1[Shell] reached player at x=%.0f — patrolling ±5 tiles", index, player.x);
        return;
    }
    e.vx = player.x > c ? kShellChaseSpeed : -kShellChaseSpeed;
    e.x += e.vx * dt;
}

void moveShadow(Enemy& e, int index, const Player& player, float dt) {
    const float s = enemyType(e.type).speed;
    const float d = player.x - (e.x + e.width / 2.0f);
    // Drifts at half the table speed until its centre is within 30 px of the player's x.
    if (std::fabs(d) > 30.0f) {
        e.x += (d > 0.0f ? 0.5f : -0.5f) * s * dt;
    } else {
        e.vx = 0.0f;
    }
    e.facingLeft = d < 0.0f;

    // Pattern 9 has no orbit, so angle serves as a timer and the Shadow snaps once every 5 s.
    e.angle += dt;  // the snap timer
    if (e.angle < kShadowPeriod) return;
    e.angle = 0.0f;
    if (e.snaps < kShadowSnaps) {
        const float oldX = e.x, oldY = e.y;
        e.portalX = e.x;
        e.portalY = e.y;
        // Lands 40 px from the player on the side the Shadow was on, kept 20 px inside the world.
        // Example: player at 1000 and centre at 900 give d = 100 and x = 960. That spot becomes
        // its spawn point, and the appearing portal starts there.
        const float nx = std::clamp(d > 0.0f ? player.x - kShadowOffset : player.x + kShadowOffset, 20.0f,
                                    4480.0f - e.width - 20.0f);
        e.x = e.spawnX = e.homeX = nx;
        e.spawnY = e.y;
        e.snaps += 1;
        e.spawning = true;
        e.spawnTimer = 0.0f;
        e.facingLeft = nx > player.x;
        gameLog("  E%d T15[Shadow] snap %d/5 portal (%.0f,%.0f)->(%.0f,%.0f)", index, e.snaps, oldX, oldY, nx, e.y);
    } else {
        // After 5 snaps it leaves. gone makes updateEnemies remove it when the portal ends instead
        // of respawning it.
        startLeaving(e);
        e.snaps = 0;
        e.gone = true;
        gameLog("  E%d T15[Shadow] 5 snaps done — despawning permanently", index);
    }
}

// The hound waits unseen, appears behind the player, runs at him, turns away within 50 px,
// retreats 50 px and leaves. Each time it leaves, it either starts another approach while
// cyclesLeft lasts or ends for good. With houndCycles 2 it approaches three times: once on
// activation, then twice more as cyclesLeft goes from 2 to 1 to 0.
HoundStep updateHellHound(Enemy& e, int /*index*/, const Player& player, float dt) {
    if (e.despawning) {
        e.despawnTimer += dt;
        if (e.despawnTimer < kPortalTime) return HoundStep::Done;
        if (e.cyclesLeft >= 1) {
            e.cyclesLeft -= 1;
            // It comes from behind: the side the player runs away from.
            const float side = player.vx >= 0.0f ? -1.0f : 1.0f;
            // Appears 200 px from the player, kept 20 px inside the world, with vx pointing it at
            // him.
            const float sx = std::clamp(player.x + side * kHoundAmbush, 20.0f, 4460.0f);
            e.x = e.spawnX = sx;
            e.y = e.spawnY;
            e.chasing = true;
            e.retreating = false;
            e.vx = player.x > sx ? kHoundSpeed : -kHoundSpeed;
            e.despawning = false;
            e.spawning = true;
            e.spawnTimer = 0.0f;
            gameLog("T19 cycle start — %d remaining, spawning at (%.0f,%.0f)", e.cyclesLeft, e.x, e.y);
            return HoundStep::Done;
        }
        e.despawning = false;
        e.chasing = false;
        e.spawning = false;
        e.vx = 0.0f;
        e.gone = true;
        gameLog("T19 all cycles done — gone");
        return HoundStep::Remove;
    }
    if (e.spawning) {
        e.spawnTimer += dt;
        if (e.spawnTimer >= kPortalTime) {
            e.spawning = false;
            gameLog("T19 ready — approaching player");
        }
        return HoundStep::Done;
    }
    if (e.chasing && !e.retreating) {
        // Aims 5 px right of the player's x. Within 50 px it turns and sets a point 50 px further
        // along its new heading, clamped to 10..4470.
        const float d = (player.x + 5.0f) - (e.x + e.width / 2.0f);
        if (std::fabs(d) > kHoundTurn) {
            e.vx = d > 0.0f ? kHoundSpeed : -kHoundSpeed;
            return HoundStep::Active;
        }
        e.retreating = true;
        e.vx = d > 0.0f ? -kHoundSpeed : kHoundSpeed;
        e.targetX = std::clamp(e.x + (e.vx > 0.0f ? kHoundRetreat : -kHoundRetreat), 10.0f, 4470.0f);
        gameLog("T19 turning at x=%.0f — retreating %.0f tiles to x=%.0f", e.x, 5.0, e.targetX);
    }
    if (e.retreating) {
        const float c = e.x + e.width / 2.0f;
        // Reached once the centre has passed targetX in the running direction; the portal then
        // opens where it stands.
        const bool reached = e.vx > 0.0f ? c >= e.targetX : c <= e.targetX;
        if (!reached) return HoundStep::Active;
        startLeaving(e);
        e.chasing = false;
        e.retreating = false;
        gameLog("T19 retreat complete — despawn portal (cycles left: %d)", e.cyclesLeft);
        return HoundStep::Done;
    }
    if (e.gone) return HoundStep::Done;

    // Lying in wait: no gravity, no contact, until the player is far enough
    // away for it to appear behind him.
    e.vx = 0.0f;
    // Activates only once the player is at least 200 px away, then appears 200 px from the player
    // on the hound's own side. Example: hound at 100 and player at 400 give x = 200.
    if (std::fabs(player.x - e.x) < kHoundAmbush) return HoundStep::Done;
    const float side = player.x > e.x ? -1.0f : 1.0f;
    const float sx = std::clamp(player.x + side * kHoundAmbush, 20.0f, 4460.0f);
    if (std::fabs(sx) < 20.0f || std::fabs(sx - 4480.0f) < 20.0f) return HoundStep::Done;
    e.cyclesLeft = e.houndCycles;
    e.chasing = true;
    e.x = e.spawnX = sx;
    e.y = e.spawnY;
    e.vx = player.x > sx ? kHoundSpeed : -kHoundSpeed;
    e.spawning = true;
    e.spawnTimer = 0.0f;
    gameLog("T19 activated — %d cycles, spawning 20 tiles behind at (%.0f,%.0f)", e.cyclesLeft, e.x, e.y);
    return HoundStep::Done;
}

void fireEnemyFireballs(Enemy& e, int index, std::vector<EnemyFireball>& fireballs, float dt) {
    if (!e.firesFireballs || e.vanishing) return;
    e.fireTimer -= dt;
    if (e.fireTimer > 0.0f) return;
    // Reloads to one period, so 4 per second gives 0.25 s. At most one volley fires per step, even
    // if dt spans several periods.
    e.fireTimer = 1.0f / static_cast<float>(std::max(1, e.fireballsPerSecond));
    const float speed = kFireballSpeeds[std::clamp(e.fireballSpeedClass, 0, 2)];
    const float cx = e.x + e.width / 2.0f;
    const float cy = e.y + e.height / 2.0f;

    int direction = e.fireballDirection;
    // Direction 6 picks one of 0..5 for each volley. 4 fires up and down together, 5 fires left
    // and right, and other values shoot the way the enemy faces.
    if (direction == 6) direction = gameRand() % 6;
    struct Shot {
        float dx, dy;
    };
    Shot shots[2];
    int count = 1;
    switch (direction) {
    case 0: shots[0] = {1.0f, 0.0f}; break;
    case 1: shots[0] = {-1.0f, 0.0f}; break;
    case 2: shots[0] = {0.0f, -1.0f}; break;
    case 3: shots[0] = {0.0f, 1.0f}; break;
    case 4:
        shots[0] = {0.0f, -1.0f};
        shots[1] = {0.0f, 1.0f};
        count = 2;
        break;
    case 5:
        shots[0] = {1.0f, 0.0f};
        shots[1] = {-1.0f, 0.0f};
        count = 2;
        break;
    default: shots[0] = {e.facingLeft ? -1.0f : 1.0f, 0.0f}; break;
    }
    const EnemyType& t = enemyType(e.type);
    for (int k = 0; k < count; ++k) {
        EnemyFireball f;
        // Each shot starts at the enemy's centre with the full 8 s life.
        f.x = cx;
        f.y = cy;
        f.vx = speed * shots[k].dx;
        f.vy = speed * shots[k].dy;
        f.size = e.fireballSize;
        f.alive = true;
        f.life = kFireballLife;
        fireballs.push_back(f);
        gameLog("  E%d T%d [%s] fired fireball vx=%.0f vy=%.0f at (%.0f,%.0f) pool=%d", index, e.type, t.name, f.vx,
                f.vy, cx, cy, static_cast<int>(fireballs.size()));
    }
}
