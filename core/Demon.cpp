#include "core/Demon.h"

#include <algorithm>

#include "core/Player.h"
#include "core/TileMap.h"

Demon::Demon(uint32_t seed) : rng(seed) { idleTime = roll(idleMin, idleMax); }

float Demon::roll(float a, float b) {
    const float u = static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f);
    return a + u * (b - a);
}

void Demon::reset() {
    phase = DemonPhase::IDLE;
    timer = 0.0f;
    idleTime = roll(resetMin, resetMax);
    beamActive = false;
    hitCooldown = 0.0f;
    updateLights();
}

void Demon::setInterval(float seconds) {
    idleMax = 1.15f * seconds;
    idleMin = std::max(0.85f * seconds, kDemonIntervalFloor);
    idleTime = roll(idleMin, idleMax);
}

void Demon::trigger() { enterPhase(DemonPhase::WARNING); }

float Demon::phaseDuration() const {
    switch (phase) {
        case DemonPhase::IDLE: return idleTime;
        case DemonPhase::WARNING: return kDemonWarningSeconds;
        case DemonPhase::ARRIVAL: return kDemonArrivalSeconds;
        case DemonPhase::SCANNING: return kDemonScanningSeconds;
        case DemonPhase::DEPARTING: return kDemonDepartingSeconds;
        case DemonPhase::POST: return kDemonPostSeconds;
    }
    return 0.0f;
}

float Demon::phaseProgress() const {
    const float duration = phaseDuration();
    if (duration <= 0.0f) return 1.0f;
    return std::clamp(timer / duration, 0.0f, 1.0f);
}

void Demon::enterPhase(DemonPhase next) {
    phase = next;
    timer = 0.0f;
    beamActive = false;
    if (next == DemonPhase::IDLE) {
        idleTime = roll(idleMin, idleMax);
    } else if (next == DemonPhase::SCANNING) {
        beamX = kDemonBeamStartX;
        beamActive = true;
    }
}

void Demon::update(float dt, Player& player, const TileMap& map) {
    if (hitCooldown > 0.0f) hitCooldown -= dt;

    timer += dt;
    if (timer >= phaseDuration()) {
        switch (phase) {
            case DemonPhase::IDLE: enterPhase(DemonPhase::WARNING); break;
            case DemonPhase::WARNING: enterPhase(DemonPhase::ARRIVAL); break;
            case DemonPhase::ARRIVAL: enterPhase(DemonPhase::SCANNING); break;
            case DemonPhase::SCANNING: enterPhase(DemonPhase::DEPARTING); break;
            case DemonPhase::DEPARTING: enterPhase(DemonPhase::POST); break;
            case DemonPhase::POST: enterPhase(DemonPhase::IDLE); break;
        }
    }

    if (phase == DemonPhase::SCANNING) scan(dt, player, map);
    updateLights();
}

void Demon::scan(float dt, Player& player, const TileMap& map) {
    beamX += dt * scanSpeed;
    if (beamX > kDemonBeamEndX) {
        beamActive = false;  // gone past the view; the phase still runs its length
        return;
    }
    if (!scans) return;
    const Rect body = player.getHitbox();
    if (!beamRect().intersects(body)) return;
    if (map.inCoverZone(body) || playerHidden || hitCooldown > 0.0f) return;
    player.takeDamage();
    hitCooldown = kDemonHitCooldown;
}

void Demon::updateLights() {
    const float p = phaseProgress();
    int edge = 0, glow = 0;
    float intensity = 0.0f;
    switch (phase) {
        case DemonPhase::IDLE:
        case DemonPhase::POST: break;
        case DemonPhase::WARNING:
            edge = static_cast<int>(p * 40.0f);
            glow = static_cast<int>(p * 80.0f);
            break;
        case DemonPhase::ARRIVAL:
            edge = static_cast<int>(40.0f + p * 40.0f);
            glow = static_cast<int>(80.0f + p * 120.0f);
            intensity = 0.6f * p;
            break;
        case DemonPhase::SCANNING:
            edge = 120;
            glow = 220;
            intensity = 0.6f + 0.4f * p;
            break;
        case DemonPhase::DEPARTING:
            edge = static_cast<int>(120.0f - p * 120.0f);
            glow = static_cast<int>(220.0f - p * 220.0f);
            intensity = 1.0f - p;
            break;
    }
    edgeLight = static_cast<uint8_t>(edge);
    glowLight = static_cast<uint8_t>(glow);
    lightIntensity = intensity;
}
