#pragma once

#include "platform/core/Math.h"
#include "platform/ui/Style.h"

// The app's look, in one place: every scene builder takes its colours, text sizes and button
// styles from here.
namespace talvero::theme {

using platform::Color;

// Palette.
inline constexpr Color accent = Color::rgba8(0, 124, 194);        // brand blue: chosen, primary
inline constexpr Color ink = Color::rgba8(34, 40, 49);            // dark bars, text on light
inline constexpr Color text = Color::rgba8(40, 40, 40);           // body text
inline constexpr Color muted = Color::rgba8(100, 100, 100);       // hints, dates, addresses
inline constexpr Color page = Color::rgba8(245, 247, 250);        // screen background
inline constexpr Color surface = Color::rgba8(255, 255, 255);     // cards, panels
inline constexpr Color pale = Color::rgba8(240, 244, 250);        // popups and rows on a card
inline constexpr Color tint = Color::rgba8(226, 232, 240);        // secondary buttons
inline constexpr Color line = Color::rgba8(220, 220, 220);        // field frames, separators
inline constexpr Color accentPale = Color::rgba8(196, 226, 246);  // chosen, under dark text
inline constexpr Color accentOnDark = Color::rgba8(92, 182, 240); // the accent on `ink`
inline constexpr Color error = Color::rgba8(200, 30, 30);
inline constexpr Color errorPale = Color::rgba8(255, 235, 235);
inline constexpr Color dim = Color::rgba8(0, 0, 0, 153);      // behind popups and loaders
inline constexpr Color blackout = Color::rgba8(0, 0, 0, 230); // behind a full-view picture
inline constexpr Color clear = Color::rgba8(255, 255, 255, 0);
// Sign-in providers' own colours.
inline constexpr Color facebook = Color::rgba8(59, 89, 152);
inline constexpr Color google = Color::rgba8(219, 68, 55);

// Type scale (pixels at 1080 x 1920).
namespace size {
inline constexpr float title = 60;   // a screen's title
inline constexpr float heading = 52; // a panel's heading
inline constexpr float lead = 48;    // a screen's first line, loaders
inline constexpr float body = 44;    // captions and text
inline constexpr float small = 38;   // tab labels, notes
inline constexpr float fine = 36;    // messages under fields
} // namespace size

// Button styles.
namespace button {
inline constexpr platform::ui::ButtonStyle primary{accent, surface};
inline constexpr platform::ui::ButtonStyle secondary{tint, ink};
inline constexpr platform::ui::ButtonStyle plain{surface, text};
inline constexpr platform::ui::ButtonStyle quiet{page, text};
inline constexpr platform::ui::ButtonStyle dark{ink, surface};
inline constexpr platform::ui::ButtonStyle link{clear, accent};
} // namespace button

// Text styles.
namespace textStyle {
inline constexpr platform::ui::TextStyle title{size::title, surface, true};
inline constexpr platform::ui::TextStyle heading{size::heading, text, true};
inline constexpr platform::ui::TextStyle message{size::fine, error, false};
inline constexpr platform::ui::TextStyle loading{size::heading, surface, false}; // on `dim`
inline constexpr platform::ui::TextStyle logo{96, surface, true};
} // namespace textStyle

} // namespace talvero::theme
