/*
 * Runs each sample through four comb delays in parallel, whose feedback comes from roomSize, and
 * averages them. The result then passes through two all-pass stages in series and is scaled by
 * wetLevel. Each delay line keeps its own write position in indices.
 */
#include "audio/Reverb.h"

Reverb::Reverb() {
    for (size_t i = 0; i < combs.size(); ++i) combs[i].assign(static_cast<size_t>(kCombLengths[i]), 0.0f);
    for (size_t i = 0; i < allpasses.size(); ++i)
        allpasses[i].assign(static_cast<size_t>(kAllpassLengths[i]), 0.0f);
}

float Reverb::process(float in) {
    // roomSize 0.8 gives 0.86, and even 1 gives only 0.95, so every comb echo dies away.
    const float feedback = roomSize * 0.45f + 0.5f;
    float sum = 0.0f;
    for (size_t c = 0; c < combs.size(); ++c) {
        std::vector<float>& line = combs[c];
        int32_t& index = indices[c];
        const float y = line[static_cast<size_t>(index)];
        line[static_cast<size_t>(index)] = y * feedback + in;
        if (++index >= static_cast<int32_t>(line.size())) index = 0;
        sum += y;
    }
    float s = sum * 0.25f;
    for (size_t a = 0; a < allpasses.size(); ++a) {
        std::vector<float>& line = allpasses[a];
        int32_t& index = indices[combs.size() + a];
        const float b = line[static_cast<size_t>(index)];
        line[static_cast<size_t>(index)] = b * 0.5f + s;
        if (++index >= static_cast<int32_t>(line.size())) index = 0;
        s = b - 0.5f * s;
    }
    return s * wetLevel;
}
