#pragma once
// While its object is enabled, the camera input of an older widget toolkit is switched off,
// so that only this toolkit's event system takes the pointer; when it is disabled again the
// components it switched off come back.
//
// The older toolkit is reached through cameraInputType, set by a program that carries it
// (C++ has no lookup of classes by name). This program carries none: it stays empty and the
// component does nothing.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class NUFix : public eng::Component {
public:
    struct CameraInputType {
        // Every camera-input component of the toolkit that is active in the scenes.
        std::function<std::vector<eng::Component*>()> FindActive;
    };

    static inline std::optional<CameraInputType> cameraInputType;
    // The components switched off.
    static inline std::vector<eng::Ref<eng::Component>> Components;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }
};
