/*
 * Draws the placed objects over the map view: shard diamonds, scroll parchments, decoration
 * squares, enemy squares, dotted demon trigger zones and moving platform paths. The markers are
 * also drawn lit when a mouse press would act on them. drawMapObjects first refreshes the hovered
 * indices (updateObjectHover), then reads what each button and key would do at the mouse once. It
 * draws every kind of object in turn and gathers the input hints, drawing them last so they sit
 * over every marker, all inside a clip rectangle cleared at the end. drawMapHover outlines the
 * cell under the mouse and then the scrollbars, and scrollMarkerAt finds the scroll marker under a
 * point.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/Enemies.h"
#include "editor/LevelEditor.h"
#include "editor/MapGeometry.h"
#include "editor/UiKit.h"

// The markers of the placed objects over the map, what lies under the mouse,
// and the hover cell. Markers skip objects well outside the view before any
// drawing; the clip rectangle trims the rest.

namespace {

constexpr uint32_t kHint = packColor(170, 128, 80);
// The dark fill behind the scroll tooltip, with alpha 230 so the map shows faintly through it.
constexpr uint32_t kTooltipFill = packColor(26, 16, 6, 230);

// Coarse tests on the point projected by relX/relY; the ranges widen from shards to scrolls to
// enemies, and whatever of a marker still lies outside the map is cut by the clip rectangle.
bool shardShown(int sx, int sy) { return sx >= -8 && sx < 825 && sy >= -8 && sy < 659; }
bool scrollShown(int sx, int sy) { return sx >= -16 && sx < 833 && sy >= -20 && sy < 671; }
bool enemyShown(int sx, int sy) { return sx >= -20 && sx < 837 && sy >= -20 && sy < 671; }

// The format must take one double and then one string; snprintf truncates the text to 63
// characters, so the result is always terminated.
std::string formatted(const char* format, double value, const char* tail) {
    char text[64];
    std::snprintf(text, sizeof text, format, value, tail);
    return text;
}

// What the buttons and keys would do at the mouse, found once a frame.
struct InputsAtMouse {
    // left and right are what each mouse button would do at the mouse, del is what the Delete key
    // would erase.
    MapPress left, right, del;
    int editScroll = -1;  // the scroll E opens
};

// All three drag kinds read "DRAG", so a button that drags an endpoint and one that drags the
// whole object still merge into one hint part; any other What gives an empty verb.
const char* verb(MapPress::What what) {
    switch (what) {
        case MapPress::DRAG:
        case MapPress::DRAG_END_A:
        case MapPress::DRAG_END_B: return "DRAG";
        case MapPress::EDIT: return "EDIT";
        case MapPress::MENU: return "MENU";
        default: return "";
    }
}

// Needs the hover results of the mouse's point (updateObjectHover).
InputsAtMouse inputsAtMouse(const LevelEditor& ed) {
    InputsAtMouse in;
    in.left = ed.pressAtMouse(SDL_BUTTON_LEFT);
    in.right = ed.pressAtMouse(SDL_BUTTON_RIGHT);
    in.del = ed.deleteKeyTarget();
    // Copied from hoveredScroll, which updateObjectHover resets to -1, so this stays -1 while no
    // scroll is under the mouse.
    in.editScroll = ed.hoveredScroll;
    return in;
}

// Whether a press at the mouse acts on the object: then it is drawn lit.
bool pressedOn(const InputsAtMouse& in, MapPress::Object object, int index) {
    // Only the two buttons light a marker; the Delete key and E add hint parts but no highlight.
    auto acts = [&](const MapPress& p) { return p.object == object && p.index == index; };
    return acts(in.left) || acts(in.right);
}

// The hint of one object: the inputs at the mouse that act on it, with what
// each does; empty when none does.
std::string hintFor(const InputsAtMouse& in, MapPress::Object object, int index) {
    auto acts = [&](const MapPress& p) { return p.object == object && p.index == index; };
    std::string hint;
    auto add = [&](const std::string& part) { hint += (hint.empty() ? "" : " ") + part; };
    const bool left = acts(in.left), right = acts(in.right);
    // Equal verbs merge: left DRAG and right DRAG_END_A give "L/R:DRAG", while left DRAG and right
    // MENU give "L:DRAG R:MENU".
    if (left && right && std::string(verb(in.left.what)) == verb(in.right.what)) {
        add(std::string("L/R:") + verb(in.left.what));
    } else {
        if (left) add(std::string("L:") + verb(in.left.what));
        if (right) add(std::string("R:") + verb(in.right.what));
    }
    // Indices start at 0, so editScroll's -1 never matches and no E part appears without a hovered
    // scroll.
    if (object == MapPress::SCROLL && index == in.editScroll) add("E:EDIT");
    if (acts(in.del)) add("DEL:ERASE");
    return hint;
}

}  // namespace

// Scans every scroll and keeps the last match, so where markers overlap the later one, drawn over
// the earlier, wins; -1 when none is under (x, y).
int LevelEditor::scrollMarkerAt(int x, int y) const {
    const MapProjection v{zoom, scrollX, scrollY};
    int found = -1;
    for (int i = 0; i < static_cast<int>(stage.scrolls.size()); ++i) {
        const ScrollDef& s = stage.scrolls[i];
        if (!scrollShown(v.relX(s.x), v.relY(s.y))) continue;
        if (onScrollMarker(v.screen(s.x, s.y), x, y)) found = i;
    }
    return found;
}

void LevelEditor::updateObjectHover() {
    // Cleared first so an object no press reaches stays unhovered; the right button is looked at
    // after the left, so its index wins when both reach different objects of one kind.
    hoveredShard = hoveredScroll = hoveredPlatform = -1;
    // What a press at the mouse takes is what is under it; the keys act on
    // the same objects.
    for (const MapPress& p : {pressAtMouse(SDL_BUTTON_LEFT), pressAtMouse(SDL_BUTTON_RIGHT)}) {
        if (p.object == MapPress::SHARD) hoveredShard = p.index;
        if (p.object == MapPress::SCROLL) hoveredScroll = p.index;
        if (p.object == MapPress::PLATFORM) hoveredPlatform = p.index;
    }
}

void LevelEditor::drawMapObjects() {
    // Must run before inputsAtMouse, which copies hoveredScroll.
    updateObjectHover();
    // The hints are drawn last, over every marker and zone.
    const InputsAtMouse inputs = inputsAtMouse(*this);
    // Boxed hints get a dark backing box and outline when drawn; the others are bare text.
    struct Hint {
        std::string text;
        int x, y;
        uint32_t colour;
        bool boxed;
    };
    std::vector<Hint> hints;
    // A hint centred under (or over) an object's point.
    auto addHint = [&](MapPress::Object object, int index, int cx, int y, uint32_t colour) {
        std::string text = hintFor(inputs, object, index);
        const int x = cx - uiTextWidth(text) / 2;
        if (!text.empty()) hints.push_back({std::move(text), x, y, colour, false});
    };
    const MapProjection v{zoom, scrollX, scrollY};
    const int z = zoom;
    // Markers crossing the map's edge are trimmed here; the clip is removed at the end of this
    // method.
    setClip(MAP_X, MAP_Y, MAP_W_PX, MAP_H_PX);

    // Shards: a diamond with its id.
    for (int i = 0; i < static_cast<int>(stage.shards.size()); ++i) {
        const ShardDef& s = stage.shards[i];
        if (!shardShown(v.relX(s.x), v.relY(s.y))) continue;
        const SDL_Point c = v.screen(s.x, s.y);
        // A dragged shard stays lit for the whole drag, even where the press at the mouse no
        // longer lands on it.
        const bool lit = pressedOn(inputs, MapPress::SHARD, i) || (shardDrag && shardDragIndex == i);
        const uint32_t edge = lit ? packColor(255, 255, 136) : packColor(255, 221, 68);
        // Five points, the last repeating the first, so the drawn lines close the diamond, 5 px
        // from centre to each tip.
        const SDL_Point diamond[] = {{c.x, c.y - 5}, {c.x + 5, c.y}, {c.x, c.y + 5}, {c.x - 5, c.y}, {c.x, c.y - 5}};
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(colorR(edge)), static_cast<Uint8>(colorG(edge)),
                               static_cast<Uint8>(colorB(edge)), 255);
        SDL_RenderDrawLines(renderer, diamond, 5);
        uiFillRect(renderer, c.x - 3, c.y - 3, 7, 7, packColor(255, 238, 102, 180));
        uiDrawText(renderer, s.id, c.x - 6, c.y + 7, edge);
        addHint(MapPress::SHARD, i, c.x, c.y + 16, kHint);
    }

    // Scrolls: a parchment with three lines of writing.
    for (int i = 0; i < static_cast<int>(stage.scrolls.size()); ++i) {
        const ScrollDef& s = stage.scrolls[i];
        if (!scrollShown(v.relX(s.x), v.relY(s.y))) continue;
        const SDL_Point c = v.screen(s.x, s.y);
        const bool lit = pressedOn(inputs, MapPress::SCROLL, i) || (scrollDrag && scrollDragIndex == i);
        const uint32_t body = lit ? packColor(255, 221, 153) : packColor(204, 153, 85);
        const uint32_t bands = lit ? packColor(235, 201, 133) : packColor(184, 133, 65);
        const uint32_t edge = lit ? packColor(255, 255, 170) : packColor(238, 187, 119);
        uiFillRect(renderer, c.x - 5, c.y - 4, 11, 15, body);
        uiFillRect(renderer, c.x - 5, c.y - 4, 11, 3, bands);
        uiFillRect(renderer, c.x - 5, c.y + 8, 11, 3, bands);
        uiDrawRectOutline(renderer, c.x - 5, c.y - 4, 11, 15, edge);
        for (int k = 0; k < 3; ++k)
            uiDrawLine(renderer, c.x - 3, c.y + 2 * k, c.x + 4, c.y + 2 * k, packColor(136, 85, 34, 180));
        addHint(MapPress::SCROLL, i, c.x, c.y + 20, kHint);
        // An unlit scroll gets no tooltip, and its id shows only above zoom 3.
        if (!lit) {
            if (z > 3) uiDrawText(renderer, s.id, c.x - 8, c.y + 12, packColor(255, 204, 102));
            continue;
        }
        // About 6 px per character plus 12, at least 60: a line of 10 characters gives 72, one of
        // 3 gives 60.
        const int w = std::max(60, 6 * static_cast<int>(s.line1.size()) + 12);
        // Keeps the tooltip between x 224 and 1036 - w: with w 72, a scroll at x 230 would start
        // at 194, so it starts at 224.
        const int tx = std::max(224, std::min(c.x - w / 2, 1036 - w));
        // 22 px above the marker, but never above y 52.
        const int ty = std::max(52, c.y - 22);
        uiFillRect(renderer, tx, ty, w, 12, kTooltipFill);
        uiDrawRectOutline(renderer, tx, ty, w, 12, packColor(255, 255, 170));
        if (s.line1.empty())
            uiDrawText(renderer, "(empty)", tx + 4, ty + 3, kHint);
        else
            uiDrawText(renderer, s.line1.substr(0, 18), tx + 4, ty + 3, packColor(255, 238, 204));
    }

    // Decorations: an orange square and the start of the kind's name.
    for (int i = 0; i < static_cast<int>(stage.decorations.size()); ++i) {
        const Decoration& d = stage.decorations[i];
        // Only the horizontal range is tested here; the clip rectangle trims the rest.
        if (!(v.relX(d.x) >= -8 && v.relX(d.x) < 825)) continue;
        const SDL_Point c = v.screen(d.x, d.y);
        const bool hovered = pressedOn(inputs, MapPress::DECORATION, i);
        uiFillRect(renderer, c.x - 4, c.y - 4, 9, 9, hovered ? packColor(255, 170, 85) : packColor(255, 102, 34));
        uiDrawRectOutline(renderer, c.x - 4, c.y - 4, 9, 9, packColor(255, 204, 136));
        if (z >= 6) uiDrawText(renderer, d.kind.substr(0, 4), c.x - 8, c.y + 6, packColor(255, 136, 68));
        addHint(MapPress::DECORATION, i, c.x, c.y + 15, kHint);
    }

    // Enemies: a square in the type's colour with two eyes.
    for (int i = 0; i < static_cast<int>(stage.enemies.size()); ++i) {
        const EnemySpawn& e = stage.enemies[i];
        if (!enemyShown(v.relX(e.x), v.relY(e.y))) continue;
        const SDL_Point c = v.screen(e.x, e.y);
        // An out-of-range type is clamped and drawn as the nearest valid one, so the table is
        // never read past its ends.
        const EnemyType& type = kEnemyTypes[std::clamp(e.type, 0, kEnemyTypeCount - 1)];
        const uint32_t colour = packColor(type.colour.r, type.colour.g, type.colour.b);
        const bool hovered = pressedOn(inputs, MapPress::ENEMY, i);
        // The square grows with zoom, at least 5 px: zoom 12 gives 8, zoom 6 gives 4 and so 5.
        const int q = std::max(5, 2 * z / 3);
        uiFillRect(renderer, c.x - q / 2, c.y - q / 2, q, q, colour);
        uiDrawRectOutline(renderer, c.x - q / 2, c.y - q / 2, q, q,
                          hovered ? packColor(255, 187, 68)
                                  : packColor(type.colour.r / 3, type.colour.g / 3, type.colour.b / 3));
        SDL_SetRenderDrawColor(renderer, 255, 255, 170, 255);
        const SDL_Point eyes[] = {{c.x - 1, c.y - 1}, {c.x + 1, c.y - 1}};
        SDL_RenderDrawPoints(renderer, eyes, 2);
        if (z > 5)
            uiDrawText(renderer, type.name, c.x - 18, c.y + std::max(8, z),
                       hovered ? packColor(255, 187, 68) : kHint);
        // The hint goes above the marker, at least 14 px up and more as the zoom grows, while the
        // name goes below it.
        addHint(MapPress::ENEMY, i, c.x, c.y - std::max(14, z + 2), packColor(255, 187, 68));
    }

    // Demon triggers: the zone the player walks into, dotted.
    for (int i = 0; i < static_cast<int>(stage.demonTriggers.size()); ++i) {
        const DemonTrigger& t = stage.demonTriggers[i];
        const SDL_Rect zone = triggerZone(v, t);
        // Only zones overlapping the map horizontally are drawn; the clip trims the rest.
        if (!(zone.x + zone.w > MAP_X - 1 && zone.x < 1039)) continue;
        const bool hovered = pressedOn(inputs, MapPress::TRIGGER, i);
        // Mode 1 draws in orange, any other mode in red; the same green part colours the fill, the
        // dots and the label.
        const int g = t.mode == 1 ? 136 : 34;
        uiFillRect(renderer, zone.x, zone.y, zone.w, zone.h, packColor(255, g, 34, hovered ? 50 : 25));
        std::vector<SDL_Point> dots;
        // A dot every 6 px along the top and bottom rows, then along the left and right columns,
        // making a dotted outline.
        for (int x = zone.x; x < zone.x + zone.w; x += 6) {
            dots.push_back({x, zone.y});
            dots.push_back({x, zone.y + zone.h - 1});
        }
        for (int y = zone.y; y < zone.y + zone.h; y += 6) {
            dots.push_back({zone.x, y});
            dots.push_back({zone.x + zone.w - 1, y});
        }
        // Blending is on only for the dots' alpha 200 and is set back to none right after.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 255, static_cast<Uint8>(g), 34, 200);
        SDL_RenderDrawPoints(renderer, dots.data(), static_cast<int>(dots.size()));
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        const char* plusMinus = t.random ? " \xC2\xB1" "5s" : "";
        // Mode 1 shows the seconds rounded to whole ones: 30.0 gives "DEMON TIMER 30s".
        const std::string label = t.mode == 1 ? formatted("DEMON TIMER %.0fs%s", t.seconds, plusMinus)
                                              : std::string("DEMON TRIGGER") + plusMinus;
        uiDrawText(renderer, label, zone.x + 3, zone.y + 3, packColor(255, g, 34));
        // Appended, not "#" + string: GCC 12 warns falsely (-Wrestrict) on that form.
        uiDrawText(renderer, std::string("#").append(std::to_string(i + 1)), zone.x + 3, zone.y + 11, kHint);
        std::string hint = hintFor(inputs, MapPress::TRIGGER, i);
        if (!hint.empty())
            hints.push_back({std::move(hint), zone.x + 3, zone.y + zone.h - 10, packColor(255, 187, 68), false});
    }

    // Moving platforms: the path from A to B and the bar at its middle.
    for (int i = 0; i < static_cast<int>(stage.movingPlatforms.size()); ++i) {
        const MovingPlatformDef& p = stage.movingPlatforms[i];
        const PlatformMarks m = platformMarks(v, p);
        const bool hovered = pressedOn(inputs, MapPress::PLATFORM, i);
        const uint32_t path = hovered ? packColor(136, 255, 255) : packColor(68, 204, 255);
        // The path colour's top byte is replaced by 180, keeping the lower 24 bits of its colour.
        uiDrawLine(renderer, m.a.x, m.a.y, m.b.x, m.b.y, (path & 0x00FFFFFFu) | (180u << 24));
        uiFillRect(renderer, m.a.x - 3, m.a.y - 3, 7, 7, packColor(255, 255, 68));
        uiDrawText(renderer, "A", m.a.x - 4, m.a.y - 12, packColor(255, 255, 68));
        uiFillRect(renderer, m.b.x - 3, m.b.y - 3, 7, 7, packColor(255, 136, 34));
        uiDrawText(renderer, "B", m.b.x - 4, m.b.y - 12, packColor(255, 136, 34));
        // The bar is m.w wide, centred on the path's middle by m.hw, and 4 px tall.
        uiFillRect(renderer, m.mid.x - m.hw, m.mid.y - 2, m.w, 4, path);
        uiDrawLine(renderer, m.mid.x - m.hw, m.mid.y - 2, m.mid.x + m.hw - 1, m.mid.y - 2,
                   packColor(255, 255, 255, 120));
        if (z > 3) {
            char label[64];
            std::snprintf(label, sizeof label, "P%d %.0f px/s", p.id, static_cast<double>(p.speed));
            uiDrawText(renderer, label, m.mid.x - m.hw, m.mid.y + 5, hovered ? packColor(255, 187, 68) : kHint);
        }
        // In a box over the bar, or under the end the left button would
        // drag (its letter stays in sight above it).
        std::string hint = hintFor(inputs, MapPress::PLATFORM, i);
        if (!hint.empty()) {
            // True only when the left button would drag one of this platform's own endpoints.
            const bool onEnd = inputs.left.object == MapPress::PLATFORM && inputs.left.index == i &&
                               (inputs.left.what == MapPress::DRAG_END_A || inputs.left.what == MapPress::DRAG_END_B);
            // A for DRAG_END_A and B for anything else; only used when onEnd holds.
            const SDL_Point end = inputs.left.what == MapPress::DRAG_END_A ? m.a : m.b;
            const int w = uiTextWidth(hint) + 8;
            // Clamped between x 224 and 1036 - w, as the scroll tooltip is.
            const int tx = std::max(224, std::min(1036 - w, (onEnd ? end.x : m.mid.x) - w / 2));
            const int ty = onEnd ? end.y + 6 : m.mid.y - 16;
            // Stored 4 px right of and 3 px below the box corner, which the drawing loop takes
            // back off when it draws the box.
            hints.push_back({std::move(hint), tx + 4, ty + 3, kHint, true});
        }
    }

    // In the order collected: shard, scroll, decoration and enemy hints first, then triggers and
    // platforms.
    for (const Hint& h : hints) {
        if (h.boxed) {
            const int w = uiTextWidth(h.text) + 8;
            uiFillRect(renderer, h.x - 4, h.y - 3, w, 12, packColor(26, 16, 6, 220));
            uiDrawRectOutline(renderer, h.x - 4, h.y - 3, w, 12, packColor(153, 85, 34));
        }
        uiDrawText(renderer, h.text, h.x, h.y, h.colour);
    }
    // Removes the map clip so later drawing is not trimmed.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void LevelEditor::drawMapHover() {
    // The cell is highlighted only inside the stage; the scrollbars are drawn either way.
    if (inBounds(hoverCol, hoverRow)) {
        setClip(MAP_X, MAP_Y, MAP_W_PX, MAP_H_PX);
        // Cell to screen: with zoom 8, column 10 and scrollX 40 the cell starts at MAP_X + 40.
        const int x = MAP_X + hoverCol * zoom - scrollX, y = MAP_Y + hoverRow * zoom - scrollY;
        uiFillRect(renderer, x, y, zoom, zoom, packColor(255, 170, 34, 45));
        uiDrawRectOutline(renderer, x, y, zoom, zoom, packColor(255, 187, 68, 200));
    }
    drawScrollbars();
}
