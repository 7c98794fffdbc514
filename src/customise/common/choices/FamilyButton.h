#pragma once

namespace platform {
class Image;
class TextLabel;
} // namespace platform

namespace talvero::choices {

// A model family button chosen (white background, blue image and caption) or not (clear
// background, white image, grey caption). A missing part is skipped.
void styleFamilyButton(platform::Image* background, platform::Image* icon,
                       platform::TextLabel* caption, bool chosen);

} // namespace talvero::choices
