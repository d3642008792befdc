#pragma once
// The trail behind the sinking hook and, once it is pulled home, the line from the boat.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

class HookTrailManager : public eng::Component {
public:
    eng::Ref<eng::TrailRenderer> trailRenderer;  // found at the first frame
    eng::Ref<eng::LineRenderer> lineRenderer;    // two points; found at the first frame
    float width = 0.3f;                          // of both the trail and the line
    int bufferTime = 3;                          // seconds the trail outlasts the rod's time under water
    eng::Ref<eng::Transform> hookPoint;          // the hook end of the line; template data
    eng::Ref<eng::Transform> startpoint;         // the boat end; set when retraction begins

    void enableRetractionLine(eng::Transform* newStartPoint);

    void Start() override;
    void Update() override;
};
