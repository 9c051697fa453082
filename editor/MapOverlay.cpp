#include <algorithm>
#include <cstdio>

#include "core/Enemies.h"
#include "editor/LevelEditor.h"
#include "editor/MapGeometry.h"
#include "editor/UiKit.h"

// The markers of the placed objects over the map, what lies under the mouse,
// and the hover cell. Markers skip objects well outside the view before any
// drawing; the clip rectangle trims the rest.

namespace {

// Reach of the hover tests around an object's screen point, px.
constexpr int kShardReach = 6;
constexpr int kDecorationReach = 5;
constexpr int kEnemyReach = 9;

constexpr uint32_t kHint = packColor(170, 128, 80);
constexpr uint32_t kTooltipFill = packColor(26, 16, 6, 230);

bool shardShown(int sx, int sy) { return sx >= -8 && sx < 825 && sy >= -8 && sy < 659; }
bool scrollShown(int sx, int sy) { return sx >= -16 && sx < 833 && sy >= -20 && sy < 671; }
bool enemyShown(int sx, int sy) { return sx >= -20 && sx < 837 && sy >= -20 && sy < 671; }

std::string formatted(const char* format, double value, const char* tail) {
    char text[64];
    std::snprintf(text, sizeof text, format, value, tail);
    return text;
}

}  // namespace

void LevelEditor::updateObjectHover() {
    hoveredShard = hoveredScroll = hoveredPlatform = -1;
    // Only what shows in the map can be under the mouse.
    if (!isInMapArea(mouseX, mouseY)) return;
    const MapProjection v{zoom, scrollX, scrollY};
    for (int i = 0; i < static_cast<int>(stage.shards.size()); ++i) {
        const ShardDef& s = stage.shards[i];
        if (!shardShown(v.relX(s.x), v.relY(s.y))) continue;
        if (within(v.screen(s.x, s.y), mouseX, mouseY, kShardReach)) hoveredShard = i;
    }
    for (int i = 0; i < static_cast<int>(stage.scrolls.size()); ++i) {
        const ScrollDef& s = stage.scrolls[i];
        if (!scrollShown(v.relX(s.x), v.relY(s.y))) continue;
        if (onScrollMarker(v.screen(s.x, s.y), mouseX, mouseY)) hoveredScroll = i;
    }
    for (int i = 0; i < static_cast<int>(stage.movingPlatforms.size()); ++i)
        if (onPlatformBar(platformMarks(v, stage.movingPlatforms[i]), mouseX, mouseY)) hoveredPlatform = i;
}

void LevelEditor::drawMapObjects() {
    updateObjectHover();
    const MapProjection v{zoom, scrollX, scrollY};
    const int z = zoom;
    const bool inMap = isInMapArea(mouseX, mouseY);
    const SDL_Point mouse{mouseX, mouseY};
    setClip(MAP_X, MAP_Y, MAP_W_PX, MAP_H_PX);

    // Shards: a diamond with its id.
    for (int i = 0; i < static_cast<int>(stage.shards.size()); ++i) {
        const ShardDef& s = stage.shards[i];
        if (!shardShown(v.relX(s.x), v.relY(s.y))) continue;
        const SDL_Point c = v.screen(s.x, s.y);
        const bool hovered = inMap && within(c, mouseX, mouseY, kShardReach);
        const bool lit = hovered || (shardDrag && shardDragIndex == i);
        const uint32_t edge = lit ? packColor(255, 255, 136) : packColor(255, 221, 68);
        const SDL_Point diamond[] = {{c.x, c.y - 5}, {c.x + 5, c.y}, {c.x, c.y + 5}, {c.x - 5, c.y}, {c.x, c.y - 5}};
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(colorR(edge)), static_cast<Uint8>(colorG(edge)),
                               static_cast<Uint8>(colorB(edge)), 255);
        SDL_RenderDrawLines(renderer, diamond, 5);
        uiFillRect(renderer, c.x - 3, c.y - 3, 7, 7, packColor(255, 238, 102, 180));
        uiDrawText(renderer, s.id, c.x - 6, c.y + 7, edge);
        if (hovered) uiDrawText(renderer, "R:DEL", c.x - 10, c.y + 14, kHint);
    }

    // Scrolls: a parchment with three lines of writing.
    for (int i = 0; i < static_cast<int>(stage.scrolls.size()); ++i) {
        const ScrollDef& s = stage.scrolls[i];
        if (!scrollShown(v.relX(s.x), v.relY(s.y))) continue;
        const SDL_Point c = v.screen(s.x, s.y);
        const bool lit = (inMap && onScrollMarker(c, mouseX, mouseY)) || (scrollDrag && scrollDragIndex == i);
        const uint32_t body = lit ? packColor(255, 221, 153) : packColor(204, 153, 85);
        const uint32_t bands = lit ? packColor(235, 201, 133) : packColor(184, 133, 65);
        const uint32_t edge = lit ? packColor(255, 255, 170) : packColor(238, 187, 119);
        uiFillRect(renderer, c.x - 5, c.y - 4, 11, 15, body);
        uiFillRect(renderer, c.x - 5, c.y - 4, 11, 3, bands);
        uiFillRect(renderer, c.x - 5, c.y + 8, 11, 3, bands);
        uiDrawRectOutline(renderer, c.x - 5, c.y - 4, 11, 15, edge);
        for (int k = 0; k < 3; ++k)
            uiDrawLine(renderer, c.x - 3, c.y + 2 * k, c.x + 4, c.y + 2 * k, packColor(136, 85, 34, 180));
        if (!lit) {
            if (z > 3) uiDrawText(renderer, s.id, c.x - 8, c.y + 12, packColor(255, 204, 102));
            continue;
        }
        const int w = std::max(60, 6 * static_cast<int>(s.line1.size()) + 12);
        const int tx = std::max(224, std::min(c.x - w / 2, 1036 - w));
        const int ty = std::max(52, c.y - 22);
        uiFillRect(renderer, tx, ty, w, 12, kTooltipFill);
        uiDrawRectOutline(renderer, tx, ty, w, 12, packColor(255, 255, 170));
        if (s.line1.empty())
            uiDrawText(renderer, "(empty)", tx + 4, ty + 3, kHint);
        else
            uiDrawText(renderer, s.line1.substr(0, 18), tx + 4, ty + 3, packColor(255, 238, 204));
        uiDrawText(renderer, "L:EDIT R:DEL", c.x - 18, c.y + 20, kHint);
    }

    // Decorations: an orange square and the start of the kind's name.
    for (const Decoration& d : stage.decorations) {
        if (!(v.relX(d.x) >= -8 && v.relX(d.x) < 825)) continue;
        const SDL_Point c = v.screen(d.x, d.y);
        const bool hovered = inMap && within(c, mouseX, mouseY, kDecorationReach);
        uiFillRect(renderer, c.x - 4, c.y - 4, 9, 9, hovered ? packColor(255, 170, 85) : packColor(255, 102, 34));
        uiDrawRectOutline(renderer, c.x - 4, c.y - 4, 9, 9, packColor(255, 204, 136));
        if (z >= 6) uiDrawText(renderer, d.kind.substr(0, 4), c.x - 8, c.y + 6, packColor(255, 136, 68));
    }

    // Enemies: a square in the type's colour with two eyes.
    for (const EnemySpawn& e : stage.enemies) {
        if (!enemyShown(v.relX(e.x), v.relY(e.y))) continue;
        const SDL_Point c = v.screen(e.x, e.y);
        const EnemyType& type = kEnemyTypes[std::clamp(e.type, 0, kEnemyTypeCount - 1)];
        const uint32_t colour = packColor(type.colour.r, type.colour.g, type.colour.b);
        const bool hovered = inMap && within(c, mouseX, mouseY, kEnemyReach);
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
        if (hovered) uiDrawText(renderer, "R:DEL", c.x - 10, c.y - std::max(14, z + 2), packColor(255, 68, 68));
    }

    // Demon triggers: the zone the player walks into, dotted.
    for (int i = 0; i < static_cast<int>(stage.demonTriggers.size()); ++i) {
        const DemonTrigger& t = stage.demonTriggers[i];
        const SDL_Rect zone = triggerZone(v, t);
        if (!(zone.x + zone.w > MAP_X - 1 && zone.x < 1039)) continue;
        const bool hovered = inMap && SDL_PointInRect(&mouse, &zone);
        const int g = t.mode == 1 ? 136 : 34;
        uiFillRect(renderer, zone.x, zone.y, zone.w, zone.h, packColor(255, g, 34, hovered ? 50 : 25));
        std::vector<SDL_Point> dots;
        for (int x = zone.x; x < zone.x + zone.w; x += 6) {
            dots.push_back({x, zone.y});
            dots.push_back({x, zone.y + zone.h - 1});
        }
        for (int y = zone.y; y < zone.y + zone.h; y += 6) {
            dots.push_back({zone.x, y});
            dots.push_back({zone.x + zone.w - 1, y});
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 255, static_cast<Uint8>(g), 34, 200);
        SDL_RenderDrawPoints(renderer, dots.data(), static_cast<int>(dots.size()));
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        const char* plusMinus = t.random ? " \xC2\xB1" "5s" : "";
        const std::string label = t.mode == 1 ? formatted("DEMON TIMER %.0fs%s", t.seconds, plusMinus)
                                              : std::string("DEMON TRIGGER") + plusMinus;
        uiDrawText(renderer, label, zone.x + 3, zone.y + 3, packColor(255, g, 34));
        uiDrawText(renderer, "#" + std::to_string(i + 1), zone.x + 3, zone.y + 11, kHint);
        if (hovered) uiDrawText(renderer, "R:EDIT", zone.x + 3, zone.y + zone.h - 10, packColor(255, 187, 68));
    }

    // Moving platforms: the path from A to B and the bar at its middle.
    for (const MovingPlatformDef& p : stage.movingPlatforms) {
        const PlatformMarks m = platformMarks(v, p);
        const bool hovered = inMap && onPlatformBar(m, mouseX, mouseY);
        const uint32_t path = hovered ? packColor(136, 255, 255) : packColor(68, 204, 255);
        uiDrawLine(renderer, m.a.x, m.a.y, m.b.x, m.b.y, (path & 0x00FFFFFFu) | (180u << 24));
        uiFillRect(renderer, m.a.x - 3, m.a.y - 3, 7, 7, packColor(255, 255, 68));
        uiDrawText(renderer, "A", m.a.x - 4, m.a.y - 12, packColor(255, 255, 68));
        uiFillRect(renderer, m.b.x - 3, m.b.y - 3, 7, 7, packColor(255, 136, 34));
        uiDrawText(renderer, "B", m.b.x - 4, m.b.y - 12, packColor(255, 136, 34));
        uiFillRect(renderer, m.mid.x - m.hw, m.mid.y - 2, m.w, 4, path);
        uiDrawLine(renderer, m.mid.x - m.hw, m.mid.y - 2, m.mid.x + m.hw - 1, m.mid.y - 2,
                   packColor(255, 255, 255, 120));
        if (z > 3) {
            char label[64];
            std::snprintf(label, sizeof label, "P%d %.0f px/s", p.id, static_cast<double>(p.speed));
            uiDrawText(renderer, label, m.mid.x - m.hw, m.mid.y + 5, hovered ? packColor(255, 187, 68) : kHint);
        }
        if (hovered) {
            const int tx = std::max(224, std::min(800, m.mid.x - 118));
            uiFillRect(renderer, tx, m.mid.y - 16, 236, 12, packColor(26, 16, 6, 220));
            uiDrawRectOutline(renderer, tx, m.mid.y - 16, 236, 12, packColor(153, 85, 34));
            uiDrawText(renderer, "Left-drag endpoints  Right-click: menu", tx + 4, m.mid.y - 13, kHint);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void LevelEditor::drawMapHover() {
    if (inBounds(hoverCol, hoverRow)) {
        setClip(MAP_X, MAP_Y, MAP_W_PX, MAP_H_PX);
        const int x = MAP_X + hoverCol * zoom - scrollX, y = MAP_Y + hoverRow * zoom - scrollY;
        uiFillRect(renderer, x, y, zoom, zoom, packColor(255, 170, 34, 45));
        uiDrawRectOutline(renderer, x, y, zoom, zoom, packColor(255, 187, 68, 200));
    }
    drawScrollbars();
}
