/*
 * Checks fitWindow over a table of scene and desktop sizes: a window too large shrinks with its
 * proportions kept, and a smaller one is not enlarged.
 */
#include "app/DesktopWindow.h"

#include <gtest/gtest.h>

namespace talvero::app {
namespace {

struct FitCase {
    int sw, sh, dw, dh;
    int ww, wh;
};

class FitWindow : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWindow, ScalesDownToTheDesktopOnly) {
    const FitCase& c = GetParam();
    const WindowSize s = fitWindow(c.sw, c.sh, c.dw, c.dh);
    EXPECT_EQ(s.width, c.ww);
    EXPECT_EQ(s.height, c.wh);
}

// The tighter side sets the scale: 1080 * 1040 / 1920 = 585 for the tall case, and 1920 * 800 /
// 1080 = 1422.2, cut to 1422, for the narrow one.
INSTANTIATE_TEST_SUITE_P(Sizes, FitWindow,
                         ::testing::Values(FitCase{540, 960, 1280, 1100, 540, 960},    // fits
                                           FitCase{1080, 1920, 1920, 1040, 585, 1040}, // tall
                                           FitCase{1080, 1920, 800, 4000, 800, 1422},  // narrow
                                           FitCase{540, 960, 0, 0, 540, 960}));        // unknown

} // namespace
} // namespace talvero::app
