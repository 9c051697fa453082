#pragma once

// The editor's fixed screen layout in logical pixels of its 1280x720 surface.
// The names are the editor's own; the session logs them at start.

constexpr int EDITOR_W = 1280;
constexpr int EDITOR_H = 720;
constexpr int TOPBAR_H = 50;
constexpr int MAP_X = 222;
constexpr int MAP_Y = 50;
constexpr int MAP_W_PX = 816;
constexpr int MAP_H_PX = 650;
constexpr int RPANEL_X = 1040;
constexpr int PALETTE_W = 220;
constexpr int STATUS_Y = 700;

// The palette's item list: rows of 40 px from y 94, clipped to the column
// below the tabs; 572 px of it show above the MOVE ITEM button.
constexpr int PALETTE_LIST_Y = 94;
constexpr int PALETTE_ROW_H = 40;
constexpr int PALETTE_LIST_SHOWN = 572;
constexpr int MOVE_BUTTON_Y = 668;  // 32 px high, the column's width

// The minimap in the right panel: the whole stage, one pixel per 2x2 tiles.
constexpr int MINIMAP_X = 1048;
constexpr int MINIMAP_Y = 84;
constexpr int MINIMAP_W = 224;
constexpr int MINIMAP_H = 109;

// Horizontal and vertical scrollbar tracks, px.
constexpr int HSCROLL_TRACK = 802;
constexpr int VSCROLL_TRACK = 636;

// Zoom steps, px per tile; 6 at start.
constexpr int kZoomSteps[] = {3, 4, 6, 8, 10, 12};
