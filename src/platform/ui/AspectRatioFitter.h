#pragma once

#include "platform/core/SceneObject.h"

namespace platform {

// Keeps its rectangle's width at its height times the ratio (width over height).
class AspectRatioFitter : public Behaviour {
public:
    float aspectRatio = 1;

    void everyFrame() override;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<AspectRatioFitter>(*this);
    }
};

} // namespace platform
