#pragma once

#include <cstdint>
#include <vector>

// The generated sounds, as interleaved stereo 16-bit at 44,100 Hz.

constexpr uint32_t kJingleNoiseSeed = 12345;

// The stage-clear jingle: 1 s, a tone sweeping from 80 Hz up to 800 Hz over
// half a second with a burst of noise. `noiseState` is the jingle's own
// generator and advances by one step per frame.
std::vector<int16_t> buildStageClearJingle(uint32_t& noiseState);

// The soul-shard chime: 0.4 s, three bell-like notes 60 ms apart (C6, E6, G6).
std::vector<int16_t> buildShardChime();
