/*
 * Edits the waypoint list in place, checking each index first, so swimmers reading the same list
 * see a change at once.
 */
#include "game/fishing/PathEditor.h"

#include "engine/core/Log.h"

void PathEditor::AddWaypoint(eng::Vec2 position) { waypoints.push_back(position); }

void PathEditor::InsertWaypoint(int index, eng::Vec2 position) {
    // The end itself is a valid slot: in a path of three, 3 appends and 4 is refused.
    if (index < 0 || index > static_cast<int>(waypoints.size())) {
        eng::Log::Warning("PathEditor {}: no waypoint slot {} in a path of {}; nothing inserted", name(), index,
                          waypoints.size());
        return;
    }
    waypoints.insert(waypoints.begin() + index, position);
}

void PathEditor::RemoveWaypoint(int index) {
    if (index < 0 || index >= static_cast<int>(waypoints.size())) return;
    waypoints.erase(waypoints.begin() + index);
}

void PathEditor::ClearPath() { waypoints.clear(); }
