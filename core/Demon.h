#pragma once

#include <cstdint>
#include <random>

// Placeholder until the demon set piece lands.
enum DemonPhase : uint32_t {
    DEMON_IDLE = 0,
    DEMON_WARNING = 1,
    DEMON_ARRIVAL = 2,
    DEMON_SCANNING = 3,
    DEMON_DEPARTING = 4,
    DEMON_POST = 5,
};

// Placeholder until the demon set piece lands.
class Demon {
public:
    explicit Demon(uint32_t seed) : rng(seed) {}
    uint32_t phase = DEMON_IDLE;
    float beamX = 0.0f;
    float beamWidth = 14.0f;
    bool beamActive = false;
    uint8_t edgeLight = 0;
    uint8_t glowLight = 0;
    float lightIntensity = 0.0f;
    std::mt19937 rng;
    bool scans = true;
    float idleTime = 0.0f;
    float scanSpeed = 35.0f;
    void reset() {}
    void setInterval(float seconds) { idleTime = seconds; }
    void setScanSpeed(float pxPerSecond) { scanSpeed = pxPerSecond; }
    void trigger() {}
};
