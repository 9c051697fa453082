#pragma once

#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/StageData.h"

// The cover rule for decorations: the gameplay step hides a crouching player
// with it, and the decoration drawing lights the one that hides him.

// Rocks, stalactites, stalagmites and bone piles can hide the player.
bool isCoverKind(const std::string& kind);

// The 20x20 box a cover decoration hides: it stands on the decoration's point.
Rect coverBox(const Decoration& decoration);

// Index of the first cover decoration whose box overlaps `body` (the player's
// standing body box, even while he crouches), or -1.
int coverDecorationIndex(const std::vector<Decoration>& decorations, const Rect& body);
