#pragma once

#include <iterator>

// The right-click menu of the map's objects: a title bar over one row per
// item. Its drawing (ViewFrame.cpp) and its clicks (MapClicks.cpp) read this.

enum ContextMenuKind : int { MENU_SCROLL = 0, MENU_SHARD = 1, MENU_PLATFORM = 2, MENU_DECORATION = 3 };

struct ContextMenuItems {
    const char* title;
    int count;
    const char* items[2];
};

inline constexpr ContextMenuItems kContextMenus[] = {
    {"Scroll", 2, {"Edit", "Delete"}},
    {"Shard", 1, {"Delete", nullptr}},
    {"Platform", 2, {"Edit", "Delete"}},
    {"Deco", 1, {"Delete", nullptr}},
};
static_assert(std::size(kContextMenus) == 4);

// px
constexpr int kMenuW = 160;
constexpr int kMenuTitleH = 20;
constexpr int kMenuRowH = 22;
constexpr int kMenuMaxX = 1116;   // the menu's left edge stays left of this
constexpr int kMenuBottom = 692;  // and its rows above this
