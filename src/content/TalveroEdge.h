#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// A panel of two pictures, the about picture and the options picture, one shown at a time.
class TalveroEdge : public platform::Behaviour {
public:
    platform::SceneObject* optionImage = nullptr;
    platform::SceneObject* aboutImage = nullptr;

    void beforeFirstFrame() override;

    void onOptionsFromTalveroEdge();
    void onBackFromOption();
    void onBackFromTalveroEdge();

private:
    void show(bool options);
};

} // namespace talvero
