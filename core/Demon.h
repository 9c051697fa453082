#pragma once

#include <cstdint>
#include <random>

#include "core/Geometry.h"

class Player;
class TileMap;

// The demon's cycle. It waits (IDLE), warns, arrives, sweeps its beam across
// the view, leaves, and rests before waiting again. Prefixed: the player's and
// the boss's states share some of these words.
enum DemonPhase : uint32_t {
    DEMON_IDLE = 0,
    DEMON_WARNING = 1,
    DEMON_ARRIVAL = 2,
    DEMON_SCANNING = 3,
    DEMON_DEPARTING = 4,
    DEMON_POST = 5,
};

constexpr float kDemonWarningSeconds = 5.0f;
constexpr float kDemonArrivalSeconds = 3.0f;
constexpr float kDemonScanningSeconds = 12.0f;
constexpr float kDemonDepartingSeconds = 2.0f;
constexpr float kDemonPostSeconds = 10.0f;
constexpr float kDemonBeamWidth = 14.0f;     // px
constexpr float kDemonBeamStartX = -14.0f;   // screen px: just left of the view
constexpr float kDemonBeamEndX = 334.0f;     // screen px: past the view's right edge
constexpr float kDemonHitCooldown = 1.0f;    // s between two beam hits
constexpr float kDemonIdleMin = 18.0f;       // s, the waiting range at start-up
constexpr float kDemonIdleMax = 30.0f;
constexpr float kDemonIntervalFloor = 5.0f;  // s, the shortest wait a preset can ask for

// The stage's recurring threat: a vertical beam that crosses the visible
// screen while the demon scans, and the red light the renderer draws from it.
// Its waits come from its own generator, seeded once for the whole run.
class Demon {
public:
    explicit Demon(uint32_t seed);

    // One step: hit cooldown, phase clock, the scan, the lights. The game
    // sets `playerHidden` and `cameraX` before each call.
    void update(float dt, Player& player, const TileMap& map);
    // Back to a fresh wait rolled from the start-up range (every stage load).
    void reset();
    // A preset's waiting time: the range becomes 0.85..1.15 of it (at least 5 s).
    void setInterval(float seconds);
    void setScanSpeed(float pxPerSecond) { scanSpeed = pxPerSecond; }
    // Straight to WARNING (a stage trigger or the debug key).
    void trigger();

    float phaseDuration() const;
    // The share of the current phase already gone, 0..1.
    float phaseProgress() const;
    // The beam's world rectangle for the current camera.
    Rect beamRect() const { return {beamX + cameraX, beamTop, beamWidth, beamBottom - beamTop}; }

    DemonPhase phase = DEMON_IDLE;
    float timer = 0.0f;     // s in the phase
    float idleTime = 0.0f;  // s, this wait's length
    float idleMin = kDemonIdleMin;
    float idleMax = kDemonIdleMax;
    float scanSpeed = 35.0f;  // px/s across the screen
    float beamX = 0.0f;       // screen x of the beam's left edge
    float beamWidth = kDemonBeamWidth;
    float beamTop = 0.0f;        // world px
    float beamBottom = 2180.0f;  // world px
    bool beamActive = false;
    uint8_t edgeLight = 0;  // red screen edges, 0..255
    uint8_t glowLight = 0;  // the demon's figure and the darkening, 0..255
    float lightIntensity = 0.0f;  // 0..1, the eyes' glow
    float hitCooldown = 0.0f;     // s
    bool playerHidden = false;    // crouched behind a cover decoration this step
    bool scans = true;            // the beam can hurt
    float cameraX = 0.0f;         // world px of the view's left edge
    std::mt19937 rng;
    float resetMin = kDemonIdleMin;
    float resetMax = kDemonIdleMax;

private:
    void enterPhase(DemonPhase next);
    void scan(float dt, Player& player, const TileMap& map);
    void updateLights();
    // Uniform in [a, b) from the top 24 bits of the generator's next output.
    float roll(float a, float b);
};
