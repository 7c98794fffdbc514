/*
 * Checks that working out rectangles for a whole scene stays cheap and gives the same results as
 * asking for them one at a time. The fixture builds a list of rows whose layout counts its own
 * arrange calls. One test bounds that count for drawing and for a raycast, and the other compares
 * rectangles taken without a LayoutPass to those taken while one is alive.
 */
#include "platform/ui/LayoutPass.h"
#include "platform/ui/Builder.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// A vertical layout that counts how often it places its children.
class CountingLayout : public VerticalLayout {
public:
    // Mutable because arrange is const and still has to count.
    mutable int arranged = 0;
    std::vector<std::pair<const RectArea*, ScreenRect>>
    arrange(const ScreenRect& own) const override {
        ++arranged;
        return VerticalLayout::arrange(own);
    }
};

class LayoutPassTest : public ::testing::Test {
protected:
    // A canvas with a fitting list of `rows` rows, each a row of two labels side by side.
    CountingLayout& list(int rows) {
        auto& canvas = world->createObject("Canvas");
        canvas.addComponent<RectArea>();
        canvas.addComponent<Canvas>();
        auto& content = world->createObject("Content", &canvas);
        content.addComponent<RectArea>().stretchWidth(1, 0);
        auto& layout = content.addComponent<CountingLayout>();
        layout.spacing = 4;
        layout.fitContent = true;
        layout.controlChildWidth = true;
        for (int i = 0; i < rows; ++i) {
            auto& row = world->createObject("Row " + std::to_string(i), &content);
            // Heights run 30, 31, 32 and repeat, so a row's position depends on which rows are
            // above it and not just on how many.
            row.addComponent<RectArea>().setSize({100, 30 + float(i % 3)});
            auto& line = row.addComponent<HorizontalLayout>();
            line.spacing = 2;
            for (int k = 0; k < 2; ++k) {
                auto& cell = world->createObject("Cell", &row);
                cell.addComponent<RectArea>().setSize({40, 20});
                cell.addComponent<Graphic>();
            }
        }
        world.step();
        return layout;
    }
    testing_support::TestWorld world;
};

TEST_F(LayoutPassTest, DrawingPlacesEachListOnceInsteadOfOncePerRow) {
    auto& layout = list(200);
    // Building the list already ran a frame, which may have arranged it, so the count starts again
    // here.
    layout.arranged = 0;
    const auto items = ui::drawList(*world);
    EXPECT_GT(items.size(), 20u);
    // The bound does not grow with the list: placing it once per row would give 200 or more.
    EXPECT_LE(layout.arranged, 3);
    layout.arranged = 0;
    ui::raycast(*world, {50, 1900});
    EXPECT_LE(layout.arranged, 3);
}

TEST_F(LayoutPassTest, RectanglesInAPassAreTheOnesWorkedOutAlone) {
    list(30);
    std::vector<std::pair<const RectArea*, ScreenRect>> alone;
    for (auto* r : world->findComponents<RectArea>(true))
        alone.emplace_back(r, r->canvasRect());
    // 30 rows give 92 areas: the canvas, the content, 30 rows and 60 cells.
    ASSERT_GT(alone.size(), 90u);
    // Must come after the loop above; otherwise both sides of the comparison would be taken within
    // the pass.
    LayoutPass pass;
    // Asked in reverse, so later rows are met before the list that places them.
    for (auto it = alone.rbegin(); it != alone.rend(); ++it)
        EXPECT_EQ(it->first->canvasRect(), it->second) << it->first->object().name();
}

} // namespace
