#pragma once

#include <array>

#include "render/EnemyPaint.h"

// The generic enemies' drawings, types 0-19 in type order.
using GenericArt = std::array<EnemyArtFn, 20>;

// EnemyArtGeneric.cpp
void drawGoomba(const EnemyPaint& p);

// EnemyArtGenericTable.cpp
extern const GenericArt kGenericArt;
