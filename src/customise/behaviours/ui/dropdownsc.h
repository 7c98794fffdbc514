#pragma once

#include "platform/core/SceneObject.h"
#include <functional>

namespace talvero {

// Resets a dropdown and reports two of its choices.
class dropdownsc : public platform::Behaviour {
public:
    // Sets the dropdown's value (the dropdown is made with the scene).
    std::function<void(int)> m_Dropdown;
    void beforeFirstFrame() override;
    void onDropdownValueChanged(int value);
};

} // namespace talvero
