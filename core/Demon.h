#pragma once

#include <cstdint>
#include <random>

// Placeholder until the demon set piece lands.
class Demon {
public:
    explicit Demon(uint32_t seed) : rng(seed) {}
    std::mt19937 rng;
};
