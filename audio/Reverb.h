#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A small room: four feedback combs in parallel, then two all-passes in series.
// Mono in, mono out, one sample at a time at 44,100 Hz.
struct Reverb {
    Reverb();

    // One sample of the reverb; the result is already scaled by wetLevel.
    float process(float in);

    float roomSize = 0.8f;  // 0..1; comb feedback = roomSize * 0.45 + 0.5
    float wetLevel = 0.3f;
    // Delay lengths in samples, chosen mutually prime so the echoes do not pile up.
    std::array<std::vector<float>, 4> combs;
    std::array<std::vector<float>, 2> allpasses;
    std::array<int32_t, 6> indices{};  // write positions: the combs, then the all-passes
};

inline constexpr std::array<int, 4> kCombLengths = {1557, 1617, 1491, 1422};
inline constexpr std::array<int, 2> kAllpassLengths = {225, 556};
