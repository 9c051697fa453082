#include <algorithm>
#include <cstdlib>

#include "editor/ContextMenu.h"
#include "editor/DialogParts.h"
#include "editor/LevelEditor.h"
#include "editor/MapGeometry.h"

// What a press in the map does, in order: move mode's grabs, the moving
// platforms' handles and bars, scrolls, shards, demon triggers, enemies and
// decorations, and only then the selected palette entry at the cell. Drags
// and strokes run while the button is held; the context menu acts on the
// object it was opened on.

namespace {

// Reach around an object's screen point, px.
constexpr int kMoveGrabScroll = 8;
constexpr int kMoveGrabShard = 7;
constexpr int kMoveGrabDecoration = 8;
constexpr int kEndpointHandle = 6;
constexpr int kScrollReachX = 8, kScrollReachY = 12;  // |d| below these
constexpr int kShardMenu = 6;
constexpr int kEnemyPick = 10;
constexpr int kDecorationMenu = 7;

bool nearAxes(SDL_Point c, int x, int y, int reachX, int reachY) {
    return std::abs(x - c.x) < reachX && std::abs(y - c.y) < reachY;
}

// Ends every drag quietly; finishDrags reports before it calls this.
void dropDrags(LevelEditor& ed) {
    ed.endpointDrag = ed.scrollDrag = ed.shardDrag = ed.decoDrag = false;
    ed.endpointDragIndex = ed.scrollDragIndex = ed.shardDragIndex = ed.decoDragIndex = -1;
    ed.endpointDragWhich = 0;
    ed.dragMoved = false;
}

}  // namespace

void LevelEditor::setMoveMode(bool on) {
    if (on == moveMode) return;
    moveMode = on;
    // The arrow again whenever move mode ends; the system cursor is SDL's.
    SDL_Cursor* cursor = SDL_GetDefaultCursor();
    if (cursor) SDL_SetCursor(cursor);
    setStatus(on ? "Move mode: drag scrolls, shards and decorations" : "Move mode off", true);
}

void LevelEditor::openContextMenu(int kind, int target) {
    menuOpen = true;
    menuKind = kind;
    menuTarget = target;
    menuX = mouseX;
    menuY = mouseY;
    menuHover = -1;
}

void LevelEditor::openScrollEditor(int index) {
    if (!validIndex(stage.scrolls, index)) return;
    const ScrollDef& s = stage.scrolls[index];
    scrollEditIndex = index;
    scrollIdText = s.id;
    scrollLine1Text = s.line1;
    scrollLine2Text = s.line2;
    scrollLine3Text = s.line3;
    focus = 0;
    dialog = DIALOG_SCROLL;
}

void LevelEditor::openPlatformEditor(int index, int dialogFocus) {
    if (!validIndex(stage.movingPlatforms, index)) return;
    const MovingPlatformDef& p = stage.movingPlatforms[index];
    // The dialog's buffers are the ones a placement waiting for its second
    // point holds: that placement ends here, as a map click would end it.
    endpointPending = false;
    platformEditIndex = index;
    pointAX = p.x0;
    pointAY = p.y0;
    pointBX = p.x1;
    pointBY = p.y1;
    platformSpeed = p.speed;
    platformWidth = p.widthTiles;
    speedText = std::to_string(static_cast<int>(p.speed));
    widthText = std::to_string(p.widthTiles);
    focus = dialogFocus;
    dialog = DIALOG_MOVING_PLATFORM;
}

void LevelEditor::openTriggerEditor(int index) {
    if (!validIndex(stage.demonTriggers, index)) return;
    const DemonTrigger& t = stage.demonTriggers[index];
    triggerEditIndex = index;
    triggerMode = t.mode;
    triggerSeconds = t.seconds;
    triggerRandom = t.random;
    triggerLevel = t.level;
    secondsText = std::to_string(static_cast<int>(t.seconds));
    focus = 0;
    dialog = DIALOG_DEMON_TRIGGER;
}

void LevelEditor::openEnemyEditor(int index) {
    if (!validIndex(stage.enemies, index)) return;
    const EnemySpawn& e = stage.enemies[index];
    enemyEditIndex = index;
    enemyReverseAtEdge = e.reverseAtEdge;
    enemyFiresFireballs = e.firesFireballs;
    enemyFireballSpeedClass = e.fireballSpeedClass;
    enemyFireballsPerSecond = e.fireballsPerSecond;
    enemyFireballDirection = e.fireballDirection;
    enemyFireballSize = e.fireballSize;
    enemyHoundDuration = e.houndDuration;
    enemyHoundCycles = e.houndCycles;
    focus = 0;
    dialog = DIALOG_ENEMY;
}

MapPress LevelEditor::pressTarget(int x, int y, int button) const {
    const bool left = button == SDL_BUTTON_LEFT, right = button == SDL_BUTTON_RIGHT;
    const bool middle = button == SDL_BUTTON_MIDDLE;
    const MapProjection v{zoom, scrollX, scrollY};
    // Of objects of one kind under the press, the one drawn last (on top of
    // the others) is taken, as the overlay lights it.
    auto lastFirst = [](const auto& list) { return static_cast<int>(list.size()) - 1; };
    // The last object of `list` whose point lies within `reach` px of the
    // press on both axes, or -1.
    auto lastWithin = [&](const auto& list, int reach) {
        for (int i = lastFirst(list); i >= 0; --i)
            if (within(v.screen(list[i].x, list[i].y), x, y, reach)) return i;
        return -1;
    };

    if (moveMode && left) {
        if (const int i = lastWithin(stage.scrolls, kMoveGrabScroll); i >= 0)
            return {MapPress::DRAG, MapPress::SCROLL, i};
        if (const int i = lastWithin(stage.shards, kMoveGrabShard); i >= 0)
            return {MapPress::DRAG, MapPress::SHARD, i};
        if (const int i = lastWithin(stage.decorations, kMoveGrabDecoration); i >= 0)
            return {MapPress::DRAG, MapPress::DECORATION, i};
        return {MapPress::NOTHING, MapPress::NO_OBJECT, -1};
    }

    for (int i = lastFirst(stage.movingPlatforms); i >= 0; --i) {
        const PlatformMarks m = platformMarks(v, stage.movingPlatforms[i]);
        const bool onBar = onPlatformBar(m, x, y);
        if (left) {
            if (within(m.a, x, y, kEndpointHandle)) return {MapPress::DRAG_END_A, MapPress::PLATFORM, i};
            if (within(m.b, x, y, kEndpointHandle)) return {MapPress::DRAG_END_B, MapPress::PLATFORM, i};
            if (onBar) return {MapPress::EDIT, MapPress::PLATFORM, i};
        } else if (right && onBar) {
            return {MapPress::MENU, MapPress::PLATFORM, i};
        }
    }
    if (left || right) {
        for (int i = lastFirst(stage.scrolls); i >= 0; --i)
            if (nearAxes(v.screen(stage.scrolls[i].x, stage.scrolls[i].y), x, y, kScrollReachX, kScrollReachY))
                return {right ? MapPress::MENU : MapPress::DRAG, MapPress::SCROLL, i};
    }
    if (const int i = right ? lastWithin(stage.shards, kShardMenu) : -1; i >= 0)
        return {MapPress::MENU, MapPress::SHARD, i};
    const SDL_Point at{x, y};
    for (int i = lastFirst(stage.demonTriggers); i >= 0; --i) {
        const SDL_Rect zone = triggerZone(v, stage.demonTriggers[i]);
        if (SDL_PointInRect(&at, &zone)) return {MapPress::EDIT, MapPress::TRIGGER, i};
    }
    if (const int i = lastWithin(stage.enemies, kEnemyPick); i >= 0) return {MapPress::EDIT, MapPress::ENEMY, i};
    if (const int i = right ? lastWithin(stage.decorations, kDecorationMenu) : -1; i >= 0)
        return {MapPress::MENU, MapPress::DECORATION, i};
    // A scroll's marker reaches further down than the reach above: a press on
    // its foot takes the scroll too, as a press on the rest of it does.
    if (const int i = left || middle || right ? scrollMarkerAt(x, y) : -1; i >= 0)
        return {right ? MapPress::MENU : MapPress::DRAG, MapPress::SCROLL, i};
    return {};
}

MapPress LevelEditor::pressAtMouse(int button) const {
    // The bars and their corner cover the map: no press there reaches it.
    if (!isInMapView(mouseX, mouseY)) return {MapPress::NOTHING, MapPress::NO_OBJECT, -1};
    return pressTarget(mouseX, mouseY, button);
}

MapPress LevelEditor::deleteKeyTarget() const {
    if (validIndex(stage.movingPlatforms, hoveredPlatform))
        return {MapPress::NOTHING, MapPress::PLATFORM, hoveredPlatform};
    if (validIndex(stage.scrolls, hoveredScroll)) return {MapPress::NOTHING, MapPress::SCROLL, hoveredScroll};
    if (validIndex(stage.shards, hoveredShard)) return {MapPress::NOTHING, MapPress::SHARD, hoveredShard};
    return {MapPress::NOTHING, MapPress::NO_OBJECT, -1};
}

void LevelEditor::onMapPress(int x, int y, int button) {
    const bool left = button == SDL_BUTTON_LEFT, right = button == SDL_BUTTON_RIGHT;
    if (left) leftHeld = true;
    if (right) rightHeld = true;
    // Every press starts an action of its own, also one that grabs nothing:
    // the button it holds may paint later (move mode ended under it), and
    // what it paints then is this action's step, never an earlier one's.
    beginStroke();
    updateObjectHover();  // for this press's point, not the last motion's
    const MapProjection v{zoom, scrollX, scrollY};
    auto grab = [&](SDL_Point at) {
        grabDX = x - at.x;
        grabDY = y - at.y;
        grabMouseX = x;
        grabMouseY = y;
        dragMoved = false;
    };
    // Starts the drag of object i of `list`, held where the press took it.
    auto drag = [&](const auto& list, int i, bool& dragging, int32_t& dragIndex) {
        grab(v.screen(list[i].x, list[i].y));
        dragging = true;
        dragIndex = i;
    };

    const MapPress press = pressTarget(x, y, button);
    const int i = press.index;
    switch (press.what) {
        case MapPress::NOTHING: return;
        case MapPress::DRAG:
            if (press.object == MapPress::SCROLL)
                drag(stage.scrolls, i, scrollDrag, scrollDragIndex);
            else if (press.object == MapPress::SHARD)
                drag(stage.shards, i, shardDrag, shardDragIndex);
            else if (press.object == MapPress::DECORATION)
                drag(stage.decorations, i, decoDrag, decoDragIndex);
            return;
        case MapPress::DRAG_END_A:
        case MapPress::DRAG_END_B: {
            const PlatformMarks m = platformMarks(v, stage.movingPlatforms[i]);
            const bool endA = press.what == MapPress::DRAG_END_A;
            grab(endA ? m.a : m.b);
            endpointDrag = true;
            endpointDragIndex = i;
            endpointDragWhich = endA ? 1 : 2;
            return;
        }
        case MapPress::EDIT:
            if (press.object == MapPress::PLATFORM)
                openPlatformEditor(i, 0);
            else if (press.object == MapPress::TRIGGER)
                openTriggerEditor(i);
            else if (press.object == MapPress::ENEMY)
                openEnemyEditor(i);
            return;
        case MapPress::MENU: {
            const int kind = press.object == MapPress::SCROLL   ? MENU_SCROLL
                             : press.object == MapPress::SHARD  ? MENU_SHARD
                             : press.object == MapPress::PLATFORM ? MENU_PLATFORM
                                                                  : MENU_DECORATION;
            openContextMenu(kind, i);
            return;
        }
        case MapPress::CELL: break;
    }

    // The stroke began with the press, also just outside the grid, so that
    // dragging in from there paints as one undo step.
    int col = 0, row = 0;
    if (!screenToCell(x, y, col, row)) return;
    if (left && endpointPending) {
        pointBX = 10.0f * static_cast<float>(col);
        pointBY = 10.0f * static_cast<float>(row);
        endpointPending = false;
        focus = 0;
        dialog = DIALOG_MOVING_PLATFORM;
        setStatus("Set platform endpoint \xE2\x80\x94 edit in dialog", true);
        return;
    }
    if (left)
        placeAt(col, row);
    else if (right)
        eraseAt(col, row);  // logs the press's cell
    // The middle button places nothing and takes no undo step.
}

void LevelEditor::onMapMotion(int fromX, int fromY, int x, int y) {
    // A drag waits while the mouse is off the map; a stroke goes on painting
    // the part of the path that crosses the view.
    const bool dragging = endpointDrag || scrollDrag || shardDrag || decoDrag;
    if (dragging && !isInMapArea(x, y)) return;
    if (endpointDrag) {
        if (!validIndex(stage.movingPlatforms, endpointDragIndex)) {
            finishDrags();
            return;
        }
        MovingPlatformDef& p = stage.movingPlatforms[endpointDragIndex];
        // Unsnapped: an end may sit anywhere, not only on a cell's corner.
        const float wx = static_cast<float>(scrollX - MAP_X + x) / static_cast<float>(zoom) * 10.0f;
        const float wy = static_cast<float>(scrollY - MAP_Y + y) / static_cast<float>(zoom) * 10.0f;
        float& ex = endpointDragWhich == 1 ? p.x0 : p.x1;
        float& ey = endpointDragWhich == 1 ? p.y0 : p.y1;
        if (ex == wx && ey == wy) return;
        snapshotOnce();  // copies the stage; the references above stay valid
        ex = wx;
        ey = wy;
        dirty = true;
        dragMoved = true;
        return;
    }
    if (scrollDrag || shardDrag || decoDrag) {
        const int col = std::clamp((scrollX - grabDX - MAP_X + x) / zoom, 0, kStageCols - 1);
        const int row = std::clamp((scrollY - grabDY - MAP_Y + y) / zoom, 0, kStageRows - 1);
        float nx = 10.0f * static_cast<float>(col), ny = 10.0f * static_cast<float>(row);
        float* px = nullptr;
        float* py = nullptr;
        if (scrollDrag && validIndex(stage.scrolls, scrollDragIndex)) {
            px = &stage.scrolls[scrollDragIndex].x;
            py = &stage.scrolls[scrollDragIndex].y;
        } else if (shardDrag && validIndex(stage.shards, shardDragIndex)) {
            px = &stage.shards[shardDragIndex].x;
            py = &stage.shards[shardDragIndex].y;
            nx += 5.0f;  // a shard sits in its cell's middle
            ny += 5.0f;
        } else if (decoDrag && validIndex(stage.decorations, decoDragIndex)) {
            px = &stage.decorations[decoDragIndex].x;
            py = &stage.decorations[decoDragIndex].y;
        } else {
            finishDrags();
            return;
        }
        if (*px == nx && *py == ny) return;
        snapshotOnce();  // copies the stage; the positions above stay put
        *px = nx;
        *py = ny;
        dirty = true;
        dragMoved = true;
        return;
    }
    if (moveMode) return;  // move mode only drags; it never paints

    if (leftHeld) {
        const std::vector<PaletteEntry> entries = buildPalette(category);
        if (paletteIndex >= 0 && paletteIndex < static_cast<int>(entries.size()) && entries[paletteIndex].isTile)
            strokeLine(fromX, fromY, x, y, entries[paletteIndex].tileCode, false);
    } else if (rightHeld) {
        strokeLine(fromX, fromY, x, y, 0, true);
    }
}

void LevelEditor::finishDrags() {
    if (endpointDrag && dragMoved) {
        dirty = true;
        setStatus("Platform endpoint moved", true);
    }
    if (scrollDrag) {
        if (dragMoved) {
            dirty = true;
            setStatus("Scroll moved", true);
        }
        logUX("Scroll drag end");
    }
    if (shardDrag && dragMoved) {
        dirty = true;
        setStatus("Shard moved", true);
    }
    if (decoDrag && dragMoved) {
        dirty = true;
        setStatus("Decoration moved", true);
    }
    dropDrags(*this);
    // The action ends with the release: a button still held paints on as a
    // step of its own, never inside the drag's.
    endStroke();
}

SDL_Point LevelEditor::contextMenuOrigin() const {
    const int kind = std::clamp(menuKind, 0, static_cast<int>(std::size(kContextMenus)) - 1);
    const int h = kMenuRowH * kContextMenus[kind].count;
    return {std::min(menuX, kMenuMaxX), std::min(kMenuBottom - h, menuY)};
}

int LevelEditor::contextMenuItemAt(int x, int y) const {
    if (menuKind < 0 || menuKind >= static_cast<int>(std::size(kContextMenus))) return -1;
    const SDL_Point at = contextMenuOrigin();
    if (x < at.x || x > at.x + kMenuW || y < at.y + kMenuTitleH) return -1;
    const int row = (y - at.y - kMenuTitleH) / kMenuRowH;
    return row < kContextMenus[menuKind].count ? row : -1;
}

void LevelEditor::runContextMenuItem(int x, int y, int button) {
    const int row = contextMenuItemAt(x, y);
    menuOpen = false;
    menuHover = -1;
    leftHeld = rightHeld = false;
    if (button != SDL_BUTTON_LEFT || row < 0) return;
    const int t = menuTarget;
    auto erased = [&](const char* status) {
        dirty = true;
        setStatus(status, true);
        onStageListsChanged();
    };
    switch (menuKind) {
        case MENU_SCROLL:
            if (!validIndex(stage.scrolls, t)) return;
            if (row == 0)
                openScrollEditor(t);
            else if (eraseWithUndo(*this, stage.scrolls, t))
                erased("Scroll deleted");
            break;
        case MENU_SHARD:
            if (eraseWithUndo(*this, stage.shards, t)) erased("Shard deleted");
            break;
        case MENU_PLATFORM:
            if (!validIndex(stage.movingPlatforms, t)) return;
            if (row == 0)
                openPlatformEditor(t, 2);
            else if (eraseWithUndo(*this, stage.movingPlatforms, t))
                erased("Platform deleted");
            break;
        case MENU_DECORATION:
            if (eraseWithUndo(*this, stage.decorations, t)) erased("Decoration deleted");
            break;
        default: break;
    }
}

bool LevelEditor::deleteHovered() {
    const MapPress target = deleteKeyTarget();
    const int i = target.index;
    switch (target.object) {
        case MapPress::PLATFORM:
            eraseWithUndo(*this, stage.movingPlatforms, i);
            setStatus("Platform deleted", true);
            break;
        case MapPress::SCROLL:
            logUX("Scroll deleted (Del): " + stage.scrolls[i].id);
            eraseWithUndo(*this, stage.scrolls, i);
            setStatus("Scroll deleted", true);
            break;
        case MapPress::SHARD:
            logUX("Shard deleted (Del): " + stage.shards[i].id);
            eraseWithUndo(*this, stage.shards, i);
            setStatus("Shard deleted", true);
            break;
        default: return false;
    }
    dirty = true;
    onStageListsChanged();
    return true;
}

void LevelEditor::onStageListsChanged() {
    // Drags and hover results index the stage's lists: none may outlive a
    // change to them. Drags end quietly; the next frame finds the hover anew.
    dropDrags(*this);
    hoveredShard = hoveredScroll = hoveredPlatform = -1;
    menuOpen = false;
    // A held button's stroke ends with them (an undo or a redo under it, say):
    // what it would paint next belongs to no step, so painting on takes a
    // press of its own, and with it an undo step of its own.
    leftHeld = rightHeld = false;
    endStroke();
}
