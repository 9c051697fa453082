#pragma once

// The forty stage background themes: ten hells with four stages each, row
// 4 * hell + stage. The stage file's BACKGROUND index chooses one.
constexpr int kBackgroundThemeCount = 40;

// "Infernal Caverns I" .. "Pandemonium IV"; an index outside 0..39 is clamped.
const char* backgroundThemeName(int index);
