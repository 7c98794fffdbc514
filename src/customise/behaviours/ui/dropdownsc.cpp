/*
 * Sets the dropdown to value 0 at start and logs the choices 1 and 2.
 */
#include "customise/behaviours/ui/dropdownsc.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace talvero {

void dropdownsc::beforeFirstFrame() {
    // Calling an empty std::function would throw.
    if (m_Dropdown)
        m_Dropdown(0);
}

void dropdownsc::onDropdownValueChanged(int value) {
    if (value == 2)
        platform::log::debug("3 Selected");
    else if (value == 1)
        platform::log::debug(" 1 Selected");
}

} // namespace talvero
