/*
 * Checks which graphics of a scrolling list are drawn, the clip each one gets, and where a press
 * gets through. RowList builds the list; the tests step the world, scroll by 300 px and step again
 * before they look at the result. In the culling cases the case's own change is made between the
 * scroll and the second step, so its positions are relative to rows already scrolled. The expected
 * rectangles are x, y, width and height in screen pixels.
 */
#include "platform/ui/ClipArea.h"
#include "platform/ui/Builder.h"
#include "platform/ui/UiSystem.h"
#include "support/TableRows.h"
#include "support/TestWorld.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

using namespace platform;
using testing_support::TestWorld;

namespace {

using testing_support::PrintTo;

// A sideways list 500 px wide (x 100..600, y 100..400) of ten rows 200 px wide, each with a
// "Cell" inset by 10 px, scrolled 300 px: row 0 lies left of the view, row 1 is half in view
// (x 100..200 of 0..200), rows 2 and 3 are in view and row 4 only touches its right edge.
class RowList {
public:
    explicit RowList(Engine& e) : engine(e) {
        SceneObject& canvas = ui::canvas(e);
        list = &ui::scrollView(canvas, "List", ui::Place::at(Align::BottomLeft, 100, 100, 500, 300),
                               false);
        list->scrollBar->object().setActive(false);
        for (int i = 0; i < 10; ++i) {
            auto& row = ui::area(list->content->object(), "Row " + std::to_string(i),
                                 ui::Place::sized(200, 300));
            // Cuts what hangs below the row at the row's own rectangle, on top of the cut the
            // list's view makes.
            row.addComponent<ClipArea>();
            ui::image(row, "Cell", Color::white(), ui::Place::fill(10, 10, 10, 10));
        }
    }
    // Rows are the content's children in the order they were created, so i must be 0 to 9; the
    // result is dereferenced unchecked.
    SceneObject& row(int i) { return *list->content->object().child(size_t(i)); }
    // A child of a row placed by its left edge relative to the row's left edge.
    Image& childAt(int i, const std::string& name, float left, float width) {
        return ui::image(row(i), name, Color::white(),
                         ui::Place::at(Align::Left, left, 0, width, 100));
    }

    Engine& engine;
    ScrollView* list = nullptr;
};

// Tells whether o sits anywhere under root by walking up its parents. The root does not count as
// below itself.
bool below(const SceneObject& o, const SceneObject& root) {
    for (auto* p = o.parent(); p; p = p->parent())
        if (p == &root)
            return true;
    return false;
}

// Drawn graphics below root by "parent/name", with the clip each is drawn in.
std::map<std::string, ScreenRect> drawn(const Engine& e, const SceneObject& root) {
    std::map<std::string, ScreenRect> out;
    for (const UiDrawItem& item : ui::drawList(e)) {
        const SceneObject& o = item.graphic->object();
        // The key is the parent's name plus the graphic's, so two graphics that share both would
        // leave one entry. Cases that add graphics give them distinct pairs.
        if (below(o, root))
            out[o.parent()->name() + "/" + o.name()] = item.clip;
    }
    return out;
}

struct CullCase {
    const char* label;
    // Runs on the list after it has been scrolled and before the step that precedes the check.
    std::function<void(RowList&)> change;
    // Graphics below the list's content that are drawn, and the clips of some of them.
    std::vector<std::string> shown;
    // Only the entries named here have their clip compared, while the list of shown names has to
    // match in full.
    std::map<std::string, ScreenRect> clips;
};

class ClipAreaCulling : public ::testing::TestWithParam<CullCase> {};

TEST_P(ClipAreaCulling, DrawsWhatShowsInsideEveryClipAndNothingElse) {
    TestWorld world;
    RowList rows(*world);
    world.step();
    // Row i now starts at screen x 100 + 200 * i - 300: row 1 at 0, row 2 at 200, row 6 at 1000.
    // The cases below build on these numbers.
    rows.list->setOffset({300, 0});
    GetParam().change(rows);
    world.step();

    std::vector<std::string> shown;
    const auto items = drawn(*world, rows.list->content->object());
    for (auto& [name, clip] : items)
        shown.push_back(name);
    std::vector<std::string> expected = GetParam().shown;
    // The drawn names come out of a map in key order, so the expected ones are sorted to match.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    for (auto& [name, clip] : GetParam().clips) {
        auto it = items.find(name);
        // Stops before the iterator is dereferenced when a graphic was not drawn at all.
        ASSERT_NE(it, items.end()) << name;
        EXPECT_EQ(it->second, clip) << name;
    }
}

// The cells of the rows in view; no case hides them, so each expected list includes these three.
const std::vector<std::string> kInView{"Row 1/Cell", "Row 2/Cell", "Row 3/Cell"};

std::vector<std::string> inViewAnd(std::vector<std::string> more) {
    more.insert(more.end(), kInView.begin(), kInView.end());
    return more;
}

// A clip is the overlap of the view and the enclosing clip areas, not the graphic's own box. Row 1
// spans x 0..200 and the view 100..600, so its cell gets x 100 and width 100, although the cell
// itself is inset by 10 px.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipAreaCulling,
    ::testing::Values(
        CullCase{"RowsOutOfViewShowNothing",
                 [](RowList&) {},
                 kInView,
                 {{"Row 1/Cell", {100, 100, 100, 300}}, {"Row 2/Cell", {200, 100, 200, 300}}}},
        CullCase{"ARowHalfInViewIsCutAtTheViewAndAtItself",
                 [](RowList& r) { r.childAt(1, "Wide", -50, 300); },
                 inViewAnd({"Row 1/Wide"}),
                 {{"Row 1/Wide", {100, 100, 100, 300}}}},
        CullCase{"AChildReachingOutOfARowWithoutAClipAreaShowsWhereItReaches",
                 [](RowList& r) {
                     // With the row's own clip off, only the view still cuts, so "Reach" is drawn
                     // with the whole view, 500 by 300, as its clip.
                     r.row(6).getComponent<ClipArea>()->setEnabled(false);
                     r.childAt(6, "Reach", -800, 100); // x 200..300 on the screen
                     // Starts at 1000 + 100 = 1100, far right of the view's edge at 600, so it
                     // stays undrawn even without the row's clip.
                     r.childAt(6, "Away", 100, 50);
                 },
                 inViewAnd({"Row 6/Reach"}),
                 {{"Row 6/Reach", {100, 100, 500, 300}}}},
        CullCase{"AChildReachingOutOfAClipAreaIsCutAtIt",
                 [](RowList& r) {
                     // The same child as in the case before, but row 6 keeps its clip area at x
                     // 1000..1200. That does not meet the view, so nothing of it shows.
                     r.childAt(6, "Reach", -800, 100);
                     r.childAt(2, "Over", 150, 100); // x 350..450, its row ends at 400
                 },
                 inViewAnd({"Row 2/Over"}),
                 {{"Row 2/Over", {200, 100, 200, 300}}}},
        CullCase{"ADeepChildOfARowOutOfViewShowsNothing",
                 [](RowList& r) {
                     auto& holder = ui::area(r.row(0), "Holder", ui::Place::fill());
                     // Lies at -200 + 300 = 100..200 on the screen, inside the view, yet row 0
                     // ends at 0 and hides it. The clip area has to work through the holder in
                     // between.
                     ui::image(holder, "Deep Out", Color::white(),
                               ui::Place::at(Align::Left, 300, 0, 100, 100));
                     auto& shown = ui::area(r.row(2), "Holder", ui::Place::fill());
                     ui::image(shown, "Deep In", Color::white(),
                               ui::Place::at(Align::Left, 20, 0, 100, 100));
                 },
                 inViewAnd({"Holder/Deep In"}),
                 {{"Holder/Deep In", {200, 100, 200, 300}}}},
        CullCase{"ARowThatOnlyTouchesTheViewShowsNothingButItsNeighbourDoes",
                 [](RowList& r) {
                     // Row 4 starts at 600, exactly where the view ends, so the overlap has no
                     // width and does not count as showing.
                     r.childAt(4, "Edge", 0, 10);
                     // Spans 400 + 190 = 590 to 600, the last 10 px of the view.
                     r.childAt(3, "Edge", 190, 10);
                 },
                 inViewAnd({"Row 3/Edge"}),
                 {}},
        CullCase{"ANestedListShowsItsRowsWhereBothViewsOverlap",
                 [](RowList& r) {
                     // Over rows 1 and 2 (x 150..350 of the screen), rows 100 px high from
                     // its top; only rows 0 and 1 of it fit its 200 px.
                     auto& inner = ui::scrollView(r.row(1), "Inner",
                                                  ui::Place::at(Align::Left, 150, 0, 200, 200));
                     inner.scrollBar->object().setActive(false);
                     // The inner view spans y 150..350. Its rows 0 and 1 take 250..350 and
                     // 150..250; row 2 begins at the bottom edge and row 3 lies below it, so
                     // neither shows.
                     for (int i = 0; i < 4; ++i) {
                         auto& row = ui::area(inner.content->object(), "Inner " + std::to_string(i),
                                              ui::Place::sized(200, 100));
                         row.addComponent<ClipArea>();
                         ui::image(row, "Line", Color::white(), ui::Place::fill());
                     }
                     // Row 1 ends at x 200 and would cut the inner list to 150..200; without its
                     // clip the full width up to 350 shows.
                     r.row(1).getComponent<ClipArea>()->setEnabled(false);
                 },
                 inViewAnd({"Inner 0/Line", "Inner 1/Line"}),
                 {{"Inner 0/Line", {150, 250, 200, 100}}}}),
    testing_support::byLabel);

TEST(ClipAreaHits, APressReachesAChildOnlyWhereItShows) {
    TestWorld world;
    RowList rows(*world);
    int wide = 0, below = 0;
    ui::button(
        rows.row(8), "Below", [&] { ++below; }, ui::Place::fill());
    // Row 8 lies out of view; this child of row 2 reaches over rows 3 and 4.
    ui::button(
        rows.row(2), "Wide", [&] { ++wide; }, ui::Place::at(Align::Left, 150, 0, 500, 100));
    world.step();
    rows.list->setOffset({300, 0});
    world.step();

    testing_support::touchAt(world, {350, 250}, {350, 250});
    EXPECT_EQ(wide, 1) << "inside its row";
    // x 450 is inside both the button's rectangle and the view, so only the row's clip can keep
    // this press away.
    testing_support::touchAt(world, {450, 250}, {450, 250});
    EXPECT_EQ(wide, 1) << "outside its row";
    // The tap point is the middle of the part that shows, (350 + 400) / 2 = 375, and not the
    // middle of the whole button at 600.
    EXPECT_EQ(ui::checkTap(*world, *world->find("Wide")).point.x, 375.f);
    EXPECT_EQ(ui::checkTap(*world, *world->find("Below")).problem, ui::TapProblem::Hidden);
    EXPECT_EQ(below, 0);
}

} // namespace
