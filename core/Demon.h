#pragma once

#include <cstdint>
#include <random>

// Placeholder until the demon set piece lands.
class Demon {
public:
    explicit Demon(uint32_t seed) : rng(seed) {}
    std::mt19937 rng;
    uint32_t phase = 0;
    bool scans = true;
    float idleTime = 0.0f;
    float scanSpeed = 35.0f;
    void reset() {}
    void setInterval(float seconds) { idleTime = seconds; }
    void setScanSpeed(float pxPerSecond) { scanSpeed = pxPerSecond; }
    void trigger() {}
};
