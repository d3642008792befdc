#pragma once
// The saved form of a PathEditor's path, written by the authoring tool. The game itself
// never reads one: paths live on PathEditor components in the scene.
#include <vector>

#include "engine/core/Math.h"

struct PathData {
    std::vector<eng::Vec2> waypoints;
    bool loopPath = false;
};
