/*
 * Checks where layout puts things, with expected rectangles worked out by hand. Rectangles are x,
 * y, width and height with y growing upwards, so something at the top of a 1920 high canvas has a
 * large y. None of the tests steps the world: rectangles and the draw list are worked out when
 * asked for. screenRect is in pixels and canvasRect in canvas units, which differ by the screen
 * scale.
 */
#include "support/TestWorld.h"

#include "platform/ui/Builder.h"
#include "platform/ui/UiSystem.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

// The button's top edge is 100 below 1920, at 1820, and its bottom edge at 1700; at scale 0.5 that
// gives y 850 and height 60.
TEST(CanvasScale, ReferenceLayoutFitsAHalfSizeScreen) {
    TestWorld world(540, 960);
    SceneObject& canvas = ui::canvas(*world);
    auto& b = ui::button(
        canvas, "b", [] {}, ui::Place::at(Align::TopLeft, 40, -100, 600, 120));
    auto& bar = ui::panel(canvas, "bar", Color::white(), ui::Place::bottom(200));
    EXPECT_FLOAT_EQ(Canvas::screenScale(*world), 0.5f);
    EXPECT_EQ(b.object().getComponent<RectArea>()->screenRect(), (ScreenRect{20, 850, 300, 60}));
    EXPECT_EQ(bar.getComponent<RectArea>()->screenRect(), (ScreenRect{0, 0, 540, 100}));
}

// The height matches the reference, so the scale stays 1 and the extra width goes to the canvas:
// 1440 units instead of 1080.
TEST(CanvasScale, WiderScreenStretchesTheWidthAndKeepsTheScale) {
    TestWorld world(1440, 1920);
    SceneObject& canvas = ui::canvas(*world);
    auto& full = ui::area(canvas, "full");
    EXPECT_FLOAT_EQ(Canvas::screenScale(*world), 1.f);
    EXPECT_EQ(full.getComponent<RectArea>()->screenRect(), (ScreenRect{0, 0, 1440, 1920}));
}

// The box lies at 240, 760. The insets are left, bottom, right, top: x is 240 + 10, y is 760 + 20,
// the width 600 - 10 - 30 and the height 400 - 20 - 40.
TEST(Layout, StretchedChildKeepsInsets) {
    TestWorld world;
    SceneObject& canvas = ui::canvas(*world);
    SceneObject& box = ui::area(canvas, "box", ui::Place::centre(600, 400));
    SceneObject& inner = ui::area(box, "inner", ui::Place::fill(10, 20, 30, 40));
    EXPECT_EQ(inner.getComponent<RectArea>()->canvasRect(), (ScreenRect{250, 780, 560, 340}));
}

// The top padding of 20 puts a's top at 980 and its bottom at 930; after a gap of 10, b runs from
// 920 down to 840. The hidden child takes neither height nor gap, or b would be 60 lower.
TEST(Layout, VerticalStacksFromTheTopWithPaddingAndSpacing) {
    TestWorld world;
    SceneObject& canvas = ui::canvas(*world);
    SceneObject& column =
        ui::area(canvas, "column", ui::Place::at(Align::BottomLeft, 0, 0, 500, 1000));
    ui::vertical(column, 10, Padding{5, 5, 20, 0}, Align::Top);
    ui::area(column, "a", ui::Place::sized(100, 50));
    ui::area(column, "hidden", ui::Place::sized(100, 50)).setActive(false);
    ui::area(column, "b", ui::Place::sized(200, 80));
    EXPECT_EQ(column.findChild("a")->getComponent<RectArea>()->canvasRect(),
              (ScreenRect{200, 930, 100, 50}));
    EXPECT_EQ(column.findChild("b")->getComponent<RectArea>()->canvasRect(),
              (ScreenRect{150, 840, 200, 80}));
}

// The children and the gap need 100 + 20 + 300 = 420, so aligned right they start at 1000 - 420 =
// 580. Their own height of 10 gives way to the row's 100, while their widths are kept.
TEST(Layout, HorizontalControlsHeightAndAligns) {
    TestWorld world;
    SceneObject& canvas = ui::canvas(*world);
    SceneObject& row = ui::area(canvas, "row", ui::Place::at(Align::BottomLeft, 0, 0, 1000, 100));
    auto& h = ui::horizontal(row, 20, {}, Align::Right);
    h.controlChildHeight = true;
    ui::area(row, "a", ui::Place::sized(100, 10));
    ui::area(row, "b", ui::Place::sized(300, 10));
    EXPECT_EQ(row.findChild("a")->getComponent<RectArea>()->canvasRect(),
              (ScreenRect{580, 0, 100, 100}));
    EXPECT_EQ(row.findChild("b")->getComponent<RectArea>()->canvasRect(),
              (ScreenRect{700, 0, 300, 100}));
}

struct ShareCase {
    const char* label;
    bool vertical;
    ScreenRect first, second;
};

class LayoutSharing : public ::testing::TestWithParam<ShareCase> {};

// With both directions controlled, the children's own sizes do not count. The line less its gap is
// split evenly: (1000 - 10) / 2 = 495 for the column, (1000 - 20) / 2 = 490 for the row. In the
// column the first child is the upper one, at y 505.
TEST_P(LayoutSharing, ControlledChildrenShareTheLineAndFillAcrossIt) {
    const ShareCase& c = GetParam();
    TestWorld world;
    SceneObject& canvas = ui::canvas(*world);
    SceneObject& line = ui::area(
        canvas, "line",
        ui::Place::at(Align::BottomLeft, 0, 0, c.vertical ? 500 : 1000, c.vertical ? 1000 : 100));
    // The cast gives both arms of the conditional one type, the base through which the fields are
    // set.
    LayoutGroup& g =
        c.vertical ? static_cast<LayoutGroup&>(ui::vertical(line, 10)) : ui::horizontal(line, 20);
    g.controlChildWidth = g.controlChildHeight = true;
    ui::area(line, "a", ui::Place::sized(30, 40));
    ui::area(line, "b", ui::Place::sized(50, 60));
    EXPECT_EQ(line.findChild("a")->getComponent<RectArea>()->canvasRect(), c.first);
    EXPECT_EQ(line.findChild("b")->getComponent<RectArea>()->canvasRect(), c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, LayoutSharing,
    ::testing::Values(ShareCase{"Vertical", true, {0, 505, 500, 495}, {0, 0, 500, 495}},
                      ShareCase{"Horizontal", false, {0, 0, 490, 100}, {510, 0, 490, 100}}),
    testing_support::byLabel);

TEST(Layout, GridFillsRowsAndGrowsItsContent) {
    TestWorld world;
    SceneObject& canvas = ui::canvas(*world);
    SceneObject& cells = ui::area(canvas, "cells", ui::Place::top(0));
    // Three columns need 3 * 300 + 2 * 60 = 1020 of the 1080 available; a fourth would need 1380.
    auto& g = ui::grid(cells, {300, 200}, {60, 40});
    // Lets the area, made with height 0, grow to the height its rows need.
    g.fitContent = true;
    for (int i = 0; i < 7; ++i)
        ui::area(cells, "cell " + std::to_string(i), ui::Place::sized(1, 1));
    EXPECT_EQ(g.columnCount(1080), 3);
    // 3 rows of 200 with 2 gaps of 40.
    EXPECT_EQ(cells.getComponent<RectArea>()->canvasRect(), (ScreenRect{0, 1920 - 680, 1080, 680}));
    // Cell 4 is the second in the second row: x is 300 + 60, and its top is 200 + 40 below the
    // canvas top.
    EXPECT_EQ(cells.findChild("cell 4")->getComponent<RectArea>()->canvasRect(),
              (ScreenRect{360, 1920 - 440, 300, 200}));
}

// The higher canvas is built first, so a list in order of creation would wrongly begin with
// "popup".
TEST(DrawList, BackToFrontByCanvasOrderThenHierarchyWithClipsAndAlpha) {
    TestWorld world;
    SceneObject& top = ui::canvas(*world, "top", 3);
    SceneObject& base = ui::canvas(*world, "base", 0);
    ui::panel(top, "popup", Color(1, 1, 1, 1));
    auto& faded = ui::panel(base, "faded", Color(1, 0, 0, 1));
    ui::group(faded, 0.5f);
    auto& sv = ui::scrollView(base, "list", ui::Place::centre(500, 500));
    // At 800 the row is taller than the 500 high view, so it depends on the clip to stay inside.
    ui::image(sv.content->object(), "row", Color::white(), ui::Place::sized(0, 800));
    auto items = ui::drawList(*world);
    std::vector<std::string> names;
    for (auto& i : items)
        names.push_back(i.graphic->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"faded", "row", "popup"})); // clear list bg skipped
    // The group's 0.5 is multiplied into the panel's own alpha of 1.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    EXPECT_EQ(items[1].clip, (ScreenRect{290, 710, 500, 500}));
}

} // namespace
