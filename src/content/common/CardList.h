#pragma once

#include "platform/core/SceneObject.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talvero::content {

// Named slots of a card and the text each gets.
using CardTexts = std::vector<std::pair<std::string, std::string>>;

// A text's length as the service measures it: UTF-16 code units, so a character outside the
// basic plane counts 2. Bytes that are not UTF-8 count one each.
int textLength(std::string_view text);

// Lines of a text: the pieces between line feeds, so an empty text is one line.
int lineCount(std::string_view text);

// A copy of `cardTemplate` as the last child of `container`, named "template index", with the
// template's width and `height`, at scale 1. The copy and its active descendants are walked
// depth first (the copy first); each one named as a slot of `texts` shows that text in the
// first label on it or below it. Other names are left alone.
platform::SceneObject& addCard(platform::SceneObject& cardTemplate,
                               platform::SceneObject& container, int index, float height,
                               const CardTexts& texts);

// The first active object named `name` in `root` (the root itself first), or null.
platform::SceneObject* findSlot(platform::SceneObject& root, std::string_view name);

} // namespace talvero::content
