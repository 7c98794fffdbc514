/*
 * Helpers for screens that fill a list by copying a template card. addCard copies, sizes and fills
 * a card in one step, and findSlot reaches a named part of it afterwards. The two text measures
 * supply the numbers from which a caller works out the card's height beforehand.
 */
#include "content/common/CardList.h"

#include "platform/text/Text.h"
#include "platform/ui/Builder.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>

namespace talvero::content {

int textLength(std::string_view text) {
    auto units = platform::text::utf16Length(text);
    return int(units ? *units : text.size());
}

// A closing line feed counts as well: "a\nb\n" gives 3.
int lineCount(std::string_view text) {
    return int(std::count(text.begin(), text.end(), '\n')) + 1;
}

platform::SceneObject& addCard(platform::SceneObject& cardTemplate,
                               platform::SceneObject& container, int index, float height,
                               const CardTexts& texts) {
    auto& card = platform::ui::cloneRow(cardTemplate, index, &container);
    card.transform().setLocalScale({1, 1, 1});
    if (auto* rect = card.getComponent<platform::RectArea>()) {
        // The template's width is preferred; the copy's own width is used only if the template has
        // no rect.
        float width = cardTemplate.getComponent<platform::RectArea>()
                          ? cardTemplate.getComponent<platform::RectArea>()->size().x
                          : rect->size().x;
        rect->setSize({width, height});
    }
    card.visit(
        [&texts](platform::SceneObject& o) {
            for (const auto& [slot, text] : texts)
                if (o.name() == slot)
                    if (auto* label = o.findInChildren<platform::TextLabel>())
                        label->text = text;
            // The walk goes on after a match, so several objects of the same name all get the
            // text.
            return true;
        },
        false);
    return card;
}

platform::SceneObject* findSlot(platform::SceneObject& root, std::string_view name) {
    platform::SceneObject* found = nullptr;
    root.visit(
        [&](platform::SceneObject& o) {
            if (o.name() == name)
                found = &o;
            // Stops the walk at the first match, which a later object of the same name would
            // otherwise replace.
            return found == nullptr;
        },
        false);
    return found;
}

} // namespace talvero::content
