#pragma once

#include <cstdint>
#include <vector>

constexpr int kLogoWidth = 600;
constexpr int kLogoHeight = 246;

// The splash logo as ARGB words, row by row from the top (600 x 246).
std::vector<uint32_t> buildLogoPixels();
