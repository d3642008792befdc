#pragma once
// A loop of waypoints in world coordinates that SnakeMovement swims. The editing operations
// serve path authoring; swimmers only read waypoints. The display fields are authoring
// settings the game keeps but never uses.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PathEditor : public eng::Component {
public:
    std::vector<eng::Vec2> waypoints;
    bool loopPath = false;  // authoring only: swimmers always loop
    eng::Color pathColor = eng::Color::green();
    float waypointSize = 0.2f;
    bool showWaypointIndices = true;
    std::string savePath = "Assets/PathData/";
    std::string fileName = "NewPath";

    bool WantsUpdates() const override { return false; }

    void AddWaypoint(eng::Vec2 position);
    // Inserts before index; index == count appends. Anything else is refused with a warning.
    void InsertWaypoint(int index, eng::Vec2 position);
    // An index below 0 or at or past the end is ignored.
    void RemoveWaypoint(int index);
    void ClearPath();
};
