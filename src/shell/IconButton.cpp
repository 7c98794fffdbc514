/*
 * Places an icon on a button and shifts the caption to make room. Both functions find the caption
 * as the child named "Text" with a TextLabel, and addIcon leaves the shifting to indentCaption, so
 * captions line up by the same sums.
 */
#include "shell/IconButton.h"

#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/TextLabel.h"

namespace talvero {

namespace {

constexpr float kInset = 14, kGap = 8; // before the icon, between it and the caption

} // namespace

platform::Image& addIcon(platform::Button& button, const platform::Sprite& icon, float size,
                         platform::Color colour) {
    namespace ui = platform::ui;
    using platform::Align;
    platform::SceneObject& o = button.object();
    platform::SceneObject* text = o.findChild("Text");
    auto* caption = text ? text->getComponent<platform::TextLabel>() : nullptr;
    auto& image = ui::image(o, "Icon", icon,
                            caption ? ui::Place::at(Align::Left, kInset, 0, size, size)
                                    : ui::Place::centre(size, size));
    // `colour` counts only when there is no caption.
    image.color = caption ? caption->color : colour;
    image.preserveAspect = true;
    // Lets a press on the icon reach the button beneath.
    image.catchesPointer = false;
    // Does nothing on a button without a caption.
    indentCaption(button, size);
    return image;
}

void indentCaption(platform::Button& button, float iconSize) {
    platform::SceneObject* text = button.object().findChild("Text");
    auto* caption = text ? text->getComponent<platform::TextLabel>() : nullptr;
    if (!caption)
        return;
    // For an icon of 60 the caption starts at 14 + 60 + 8 = 82 and stops 14 before the right edge.
    platform::ui::Place::fill(kInset + iconSize + kGap, 0, kInset, 0)
        .applyTo(*text->getComponent<platform::RectArea>());
    caption->alignment = platform::Align::Left;
}

} // namespace talvero
