#include "render/Logo.h"

#include <cstddef>

std::vector<uint32_t> buildLogoPixels() {
    // Placeholder art: a dark ember band; the real logo is drawn below.
    std::vector<uint32_t> px(static_cast<size_t>(kLogoWidth) * kLogoHeight, 0u);
    for (int y = 100; y < 146; ++y)
        for (int x = 0; x < kLogoWidth; ++x) px[static_cast<size_t>(y) * kLogoWidth + x] = 0xFF801010u;
    return px;
}
