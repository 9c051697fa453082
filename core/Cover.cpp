/*
 * Decides which decorations give cover by matching their kind against a fixed list. Each covering
 * decoration gets a 20-pixel box standing on its point. The first such box in list order that
 * overlaps the body wins.
 */
#include "core/Cover.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 5> kCoverKinds = {"rock", "rock_large", "stalactite", "stalagmite", "bone_pile"};
constexpr float kCoverSize = 20.0f;  // px, both ways

}  // namespace

bool isCoverKind(const std::string& kind) {
    return std::find(kCoverKinds.begin(), kCoverKinds.end(), kind) != kCoverKinds.end();
}

Rect coverBox(const Decoration& decoration) {
    // Centred on x with its bottom edge at y: a decoration at (100, 200) covers (90, 180) to (110,
    // 200).
    return {decoration.x - kCoverSize / 2.0f, decoration.y - kCoverSize, kCoverSize, kCoverSize};
}

int coverDecorationIndex(const std::vector<Decoration>& decorations, const Rect& body) {
    for (size_t i = 0; i < decorations.size(); ++i) {
        const Decoration& d = decorations[i];
        if (isCoverKind(d.kind) && coverBox(d).intersects(body)) return static_cast<int>(i);
    }
    return -1;
}
