#include "shell/IconButton.h"

#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/TextLabel.h"

namespace talvero {

platform::Image& addIcon(platform::Button& button, const platform::Sprite& icon, float size,
                         platform::Color colour) {
    namespace ui = platform::ui;
    using platform::Align;
    platform::SceneObject& o = button.object();
    platform::SceneObject* text = o.findChild("Text");
    auto* caption = text ? text->getComponent<platform::TextLabel>() : nullptr;
    constexpr float kInset = 14, kGap = 8;
    auto& image = ui::image(o, "Icon", icon,
                            caption ? ui::Place::at(Align::Left, kInset, 0, size, size)
                                    : ui::Place::centre(size, size));
    image.color = caption ? caption->color : colour;
    image.preserveAspect = true;
    image.catchesPointer = false;
    if (caption) {
        ui::Place::fill(kInset + size + kGap, 0, kInset, 0)
            .applyTo(*text->getComponent<platform::RectArea>());
        caption->alignment = Align::Left;
    }
    return image;
}

} // namespace talvero
