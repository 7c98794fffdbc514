/*
 * Presses the buttons of an OptionGroup and checks that the shown objects, button tints, texts,
 * flags and current indexes agree. The fixture builds a world with six parts, one further object
 * and four buttons, and describes them to the group as two independent kinds of option. The group
 * works through the addresses of the fixture's own members, so it sees later changes to them, and
 * the fixture has to stay where it was built. The table replays sequences of presses, and two more
 * tests cover clearing and a list that is too short.
 */
#include "customise/common/choices/OptionGroup.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace talvero::choices;

const platform::Color blue = platform::Color::rgba8(0, 124, 194);

// A step like the trims (one kind of three options over two groups of three elements) and a
// second kind of one option (like a second mesh kind) that can be on together with it.
struct Fixture {
    Fixture() {
        for (int i = 0; i < 6; ++i)
            parts.push_back(&world->createObject(fmt::format("part {}", i)));
        other = &world->createObject("other");
        message = &world->createObject("message");
        // The list must be complete before the options are built: they store the addresses of its
        // elements, which a later push_back could move. The parts can change in length, since the
        // options hold the address of that whole vector.
        for (int i = 0; i < 4; ++i)
            images.push_back(
                &world->createObject(fmt::format("button {}", i)).addComponent<platform::Image>());
        selected = &world->createObject("selected").addComponent<platform::TextLabel>();
        dynamic = &world->createObject("dynamic").addComponent<platform::TextLabel>();
        Kind first{.noneSelected = "None", .noneDynamic = "None", .tint = blue};
        const char* words[] = {"A", "B", "C"};
        for (int t = 0; t < 3; ++t)
            first.options.push_back({.selected = words[t],
                                     .dynamic = words[t],
                                     .image = &images[size_t(t)],
                                     .shows = {.elements = {{&parts, every(t, 3, 6)}}},
                                     .pressed = &flags[t]});
        // The two kinds differ in noneDynamic, \"None\" against \"NAME\", which lets a test tell
        // which of them wrote the texts when nothing is left on. noneSelected is the same in both
        // and can't show that.
        Kind second{.noneSelected = "None", .noneDynamic = "NAME", .tint = blue};
        second.options.push_back({.selected = "D",
                                  .dynamic = "Dd",
                                  .image = &images[3],
                                  .shows = {.single = {&other}},
                                  .hides = {.single = {&message}}});
        group.emplace(Step{&selected, &dynamic, &nothing, {first, second}});
        // Parts start hidden, so whatever a test finds shown was put on by a press. The message
        // stays visible, because it is there to be hidden by the second kind.
        for (auto* p : parts)
            p->setActive(false);
        other->setActive(false);
    }

    // One digit for each part in list order, then a sign for the other object. Option 0 of the
    // first kind shows parts 0 and 3, so with the second kind off this reads \"100100-\".
    std::string shown() const {
        std::string s;
        for (auto* p : parts)
            s += p->activeFlag() ? '1' : '0';
        return s + (other->activeFlag() ? "+" : "-");
    }
    // One letter for each button: T for the tint, w for plain white. A question mark stands for a
    // colour that is neither, so a wrong tint can't pass as an untinted button.
    std::string tinted() const {
        std::string s;
        for (auto* i : images)
            s += i->color == blue ? 'T' : (i->color == platform::Color::white() ? 'w' : '?');
        return s;
    }

    // Declared first and therefore destroyed last, after the group and the pointers that refer to
    // its objects.
    testing_support::TestWorld world;
    std::vector<platform::SceneObject*> parts;
    platform::SceneObject* other = nullptr;
    platform::SceneObject* message = nullptr;
    std::vector<platform::Image*> images;
    platform::TextLabel* selected = nullptr;
    platform::TextLabel* dynamic = nullptr;
    bool nothing = true;
    bool flags[3] = {false, false, false};
    std::optional<OptionGroup> group;
};

// Both are indexes from 0 and may lie outside the group, as in {0, 7} and {5, 0}, which must
// change nothing.
struct Press {
    int kind, option;
};

struct Case {
    const char* name;
    std::vector<Press> presses;
    std::string shown;
    std::string tinted;
    const char* selected;
    const char* dynamic;
    bool nothing;
    // The current option of each kind, or -1 when that kind has none on.
    int current0, current1;
};

class OptionGroupTable : public testing::TestWithParam<Case> {};

TEST_P(OptionGroupTable, WhatIsShownAndWhatTheTextsSayAgree) {
    const Case& c = GetParam();
    Fixture f;
    for (const Press& p : c.presses)
        f.group->press(p.kind, p.option);
    EXPECT_EQ(f.shown(), c.shown);
    EXPECT_EQ(f.tinted(), c.tinted);
    EXPECT_EQ(f.selected->text, c.selected);
    EXPECT_EQ(f.dynamic->text, c.dynamic);
    EXPECT_EQ(f.nothing, c.nothing);
    EXPECT_EQ(f.group->current(0), c.current0);
    EXPECT_EQ(f.group->current(1), c.current1);
    // Only the options of the first kind have flags. When current0 is -1 no index matches, so all
    // three must be false.
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(f.flags[t], t == c.current0) << "flag " << t;
}

// The texts follow the kind pressed last, and fall back when it goes off. After C and then D they
// read D and Dd; pressing D again returns them to C. In the row that ends with \"NAME\", B goes
// off while D is still on, and D then goes off last, so the second kind's own words remain.
INSTANTIATE_TEST_SUITE_P(
    Presses, OptionGroupTable,
    testing::Values(
        Case{"PutOn", {{0, 0}}, "100100-", "Twww", "A", "A", false, 0, -1},
        Case{"PressedAgainComesOff",
             {{0, 0}, {0, 0}},
             "000000-",
             "wwww",
             "None",
             "None",
             true,
             -1,
             -1},
        Case{"AnotherSwitches", {{0, 0}, {0, 1}}, "010010-", "wTww", "B", "B", false, 1, -1},
        Case{"SwitchedThenFirstAgainPutsItOn",
             {{0, 0}, {0, 1}, {0, 0}},
             "100100-",
             "Twww",
             "A",
             "A",
             false,
             0,
             -1},
        Case{"SwitchedThenItselfComesOff",
             {{0, 0}, {0, 1}, {0, 1}},
             "000000-",
             "wwww",
             "None",
             "None",
             true,
             -1,
             -1},
        Case{"KindsStayIndependent", {{0, 2}, {1, 0}}, "001001+", "wwTT", "D", "Dd", false, 2, 0},
        Case{"OffKindGivesTheTextsToTheOneStillOn",
             {{0, 2}, {1, 0}, {1, 0}},
             "001001-",
             "wwTw",
             "C",
             "C",
             false,
             2,
             -1},
        Case{"LastKindOffWritesItsOwnNothingTexts",
             {{1, 0}, {0, 1}, {0, 1}, {1, 0}},
             "000000-",
             "wwww",
             "None",
             "NAME",
             true,
             -1,
             -1},
        Case{"NoSuchOptionChangesNothing",
             {{0, 1}, {0, 7}, {5, 0}},
             "010010-",
             "wTww",
             "B",
             "B",
             false,
             1,
             -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Both kinds are on before the clear, so it has to reach beyond the kind pressed last.
TEST(OptionGroup, AnOptionHidesWhatItNamesAndClearTakesEverythingOff) {
    Fixture f;
    f.group->press(0, 1);
    f.group->press(1, 0);
    EXPECT_FALSE(f.message->activeFlag());
    f.group->clear();
    EXPECT_EQ(f.shown(), "000000-");
    EXPECT_EQ(f.tinted(), "wwww");
    EXPECT_EQ(f.selected->text, "None");
    EXPECT_TRUE(f.nothing);
    // Clear forgets the current options: the next press puts one on.
    f.group->press(0, 1);
    EXPECT_EQ(f.shown(), "010010-");
}

TEST(OptionGroup, AMissingElementIsSkippedWithOneLogLine) {
    Fixture f;
    f.parts.pop_back(); // the scene gave five of six
    // Option 2 stands for parts 2 and 5, but the list now ends at index 4. The missing part must
    // not stop the rest of the press: part 2 is still shown and the text still written.
    f.group->press(0, 2);
    EXPECT_EQ(f.parts[2]->activeFlag(), true);
    EXPECT_TRUE(f.world.log.contains("no element 5 in a list of 5"));
    EXPECT_EQ(f.selected->text, "C");
}

} // namespace
