#pragma once

#include "platform/core/SceneObject.h"

namespace platform {

class Image;

// Turns the image on its object into a busy spinner: a radial fill sweeps round once every
// `period` seconds, each sweep starting a quarter turn further on.
class Spinner : public Behaviour {
public:
    float period = 1.2f;

    void onEnabled() override;
    void everyFrame() override;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Spinner>(*this);
    }

private:
    void show(double t);
    double start_ = 0;
};

} // namespace platform
