#include "platform/ui/Builder.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::Place;

TEST(ScrollWheel, ScrollsTheListUnderThePointerAndItsBarShows) {
    testing_support::TestWorld world{540, 960};
    auto& canvas = platform::ui::canvas(*world);
    auto& list = platform::ui::scrollView(canvas, "items", Place::fill(0, 0, 0, 480)); // lower half
    auto& other = platform::ui::scrollView(canvas, "others", Place::fill(0, 480, 0, 0));
    for (int i = 0; i < 10; ++i) {
        platform::ui::button(
            list.content->object(), "row", [] {}, Place::sized(800, 200));
        platform::ui::button(
            other.content->object(), "row", [] {}, Place::sized(800, 200));
    }
    world.step(2);
    ASSERT_TRUE(list.scrollBar->enabled()); // the list goes on below
    const float barTop = list.scrollBar->screenRect().y + list.scrollBar->screenRect().h;

    world->input().setMousePosition({270, 200}); // over the lower list
    world->input().addWheel(-2);                 // two notches down
    world.step(2);
    EXPECT_FLOAT_EQ(list.offset().y, 120);
    EXPECT_FLOAT_EQ(other.offset().y, 0);
    EXPECT_LT(list.scrollBar->screenRect().y + list.scrollBar->screenRect().h, barTop);

    world->input().addWheel(5); // back past the top: it stops there
    world.step(2);
    EXPECT_FLOAT_EQ(list.offset().y, 0);
}

TEST(ScrollWheel, ABarOnlyWhereThereIsMoreToSee) {
    testing_support::TestWorld world{540, 960};
    auto& list = platform::ui::scrollView(platform::ui::canvas(*world), "items");
    platform::ui::button(
        list.content->object(), "row", [] {}, Place::sized(800, 200));
    world.step(2);
    EXPECT_FALSE(list.scrollBar->enabled());
}

} // namespace
