#include "content/common/ScreenHeader.h"

#include "platform/ui/Builder.h"

namespace talvero::content {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using ui::Place;

platform::TextLabel& screenHeader(platform::SceneObject& canvas, const std::string& title,
                                  const std::string& backHandler, std::function<void()> back) {
    auto& header = ui::panel(canvas, "headerBar", kDark, Place::top(kHeaderHeight));
    auto& b = ui::button(header, backHandler, std::move(back),
                         Place::at(Align::Left, 30, 0, 200, 120), "Back");
    b.object().getComponent<platform::Image>()->color = kAccent;
    if (auto* t = b.object().findChild("Text"))
        t->getComponent<platform::TextLabel>()->color = Color::white();
    auto& label = ui::label(header, "title", title, Place::centre(640, 100), 56, Align::Centre);
    label.color = Color::white();
    label.bold = true;
    return label;
}

platform::SceneObject& loaderPanel(platform::SceneObject& parent, const std::string& name,
                                   const Place& place) {
    auto& loader = ui::panel(parent, name, Color(0, 0, 0, 0.6f), place);
    auto& text =
        ui::label(loader, "loadingText", "Loading...", Place::centre(800, 100), 56, Align::Centre);
    text.color = Color::white();
    return loader;
}

} // namespace talvero::content
