/*
 * Runs the demon's timed cycle. Each update advances a phase clock and moves to the next phase
 * when the clock reaches the phase's length. While scanning it sweeps the beam, and it always
 * derives the light levels from the phase and its progress. Waits are drawn from the demon's own
 * generator. The game must set playerHidden and cameraX before each update for the scan to judge
 * the player and place the beam.
 */
#include "core/Demon.h"

#include <algorithm>

#include "core/Player.h"
#include "core/TileMap.h"

// The first wait is rolled from the default 18..30 s range.
Demon::Demon(uint32_t seed) : rng(seed) { idleTime = roll(idleMin, idleMax); }

float Demon::roll(float a, float b) {
    // Shifting right by 8 keeps 24 bits, 0..16777215. Scaled by 1/16777216 this gives u in [0, 1),
    // so the result never reaches b.
    const float u = static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f);
    return a + u * (b - a);
}

void Demon::reset() {
    phase = DEMON_IDLE;
    timer = 0.0f;
    // Uses resetMin/resetMax, not the preset range, and refreshes the lights so they go dark at
    // once.
    idleTime = roll(resetMin, resetMax);
    beamActive = false;
    hitCooldown = 0.0f;
    updateLights();
}

void Demon::setInterval(float seconds) {
    // Example: 10 s gives 8.5..11.5 s. The floor only lifts the lower end, so 5 s gives 5..5.75 s.
    idleMax = 1.15f * seconds;
    idleMin = std::max(0.85f * seconds, kDemonIntervalFloor);
    idleTime = roll(idleMin, idleMax);
}

void Demon::trigger() { enterPhase(DEMON_WARNING); }

float Demon::phaseDuration() const {
    switch (phase) {
        case DEMON_IDLE: return idleTime;
        case DEMON_WARNING: return kDemonWarningSeconds;
        case DEMON_ARRIVAL: return kDemonArrivalSeconds;
        case DEMON_SCANNING: return kDemonScanningSeconds;
        case DEMON_DEPARTING: return kDemonDepartingSeconds;
        case DEMON_POST: return kDemonPostSeconds;
    }
    return 0.0f;
}

float Demon::phaseProgress() const {
    const float duration = phaseDuration();
    // A zero wait would divide by zero, so it counts as finished.
    if (duration <= 0.0f) return 1.0f;
    return std::clamp(timer / duration, 0.0f, 1.0f);
}

void Demon::enterPhase(DemonPhase next) {
    phase = next;
    timer = 0.0f;
    beamActive = false;
    if (next == DEMON_IDLE) {
        idleTime = roll(idleMin, idleMax);
    } else if (next == DEMON_SCANNING) {
        beamX = kDemonBeamStartX;
        beamActive = true;
    }
}

void Demon::update(float dt, Player& player, const TileMap& map) {
    if (hitCooldown > 0.0f) hitCooldown -= dt;

    // At most one phase change per call, and the new phase starts from zero, so time past the old
    // phase's end is dropped.
    timer += dt;
    if (timer >= phaseDuration()) {
        switch (phase) {
            case DEMON_IDLE: enterPhase(DEMON_WARNING); break;
            case DEMON_WARNING: enterPhase(DEMON_ARRIVAL); break;
            case DEMON_ARRIVAL: enterPhase(DEMON_SCANNING); break;
            case DEMON_SCANNING: enterPhase(DEMON_DEPARTING); break;
            case DEMON_DEPARTING: enterPhase(DEMON_POST); break;
            case DEMON_POST: enterPhase(DEMON_IDLE); break;
        }
    }

    // Runs after the transition, so the beam already moves on the step that enters scanning.
    if (phase == DEMON_SCANNING) scan(dt, player, map);
    updateLights();
}

void Demon::scan(float dt, Player& player, const TileMap& map) {
    beamX += dt * scanSpeed;
    // At the default 35 px/s the beam crosses the 348 px from -14 to 334 in about 9.9 s, leaving
    // about 2 s of the 12 s phase without a beam.
    if (beamX > kDemonBeamEndX) {
        beamActive = false;  // gone past the view; the phase still runs its length
        return;
    }
    if (!scans) return;
    const Rect body = player.getHitbox();
    if (!beamRect().intersects(body)) return;
    // A cover zone, crouching behind cover or the 1 s cooldown each block the hit while the beam
    // passes over the player.
    if (map.inCoverZone(body) || playerHidden || hitCooldown > 0.0f) return;
    player.takeDamage();
    hitCooldown = kDemonHitCooldown;
}

void Demon::updateLights() {
    const float p = phaseProgress();
    int edge = 0, glow = 0;
    float intensity = 0.0f;
    switch (phase) {
        case DEMON_IDLE:
        case DEMON_POST: break;
        case DEMON_WARNING:
            // Example: halfway through WARNING, p = 0.5 gives edge 20 and glow 40. Each phase
            // ramps from the previous phase's end values, so the lights rise without jumps until
            // DEPARTING fades them to zero.
            edge = static_cast<int>(p * 40.0f);
            glow = static_cast<int>(p * 80.0f);
            break;
        case DEMON_ARRIVAL:
            edge = static_cast<int>(40.0f + p * 40.0f);
            glow = static_cast<int>(80.0f + p * 120.0f);
            intensity = 0.6f * p;
            break;
        case DEMON_SCANNING:
            edge = 120;
            glow = 220;
            intensity = 0.6f + 0.4f * p;
            break;
        case DEMON_DEPARTING:
            edge = static_cast<int>(120.0f - p * 120.0f);
            glow = static_cast<int>(220.0f - p * 220.0f);
            intensity = 1.0f - p;
            break;
    }
    edgeLight = static_cast<uint8_t>(edge);
    glowLight = static_cast<uint8_t>(glow);
    lightIntensity = intensity;
}
