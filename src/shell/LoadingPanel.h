#pragma once

#include "platform/core/SceneObject.h"
#include "platform/ui/Builder.h"

#include <string>

namespace talvero {

// The one look of a wait over a screen: the screen dimmed (the backdrop takes presses, so
// nothing can be pressed under it) and a dark card with a spinner above one line of text,
// the label named `textName`. Built hidden: the wait shows it, so no scene opens on a loader.
platform::SceneObject& loadingPanel(platform::SceneObject& parent, std::string name,
                                    const std::string& text, const std::string& textName = "Text");

// A small wait inside an area (a picture on its way): a dark badge with a spinner and the text,
// that leaves what is around it pressable. Shown as built.
platform::SceneObject& loadingBadge(platform::SceneObject& parent, std::string name,
                                    const platform::ui::Place& place, const std::string& text,
                                    const std::string& textName);

} // namespace talvero
