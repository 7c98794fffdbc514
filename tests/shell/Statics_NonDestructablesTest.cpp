#include "shell/Statics_NonDestructables.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using talvero::FlagGroup;
using S = talvero::Statics_NonDestructables;

struct GroupCase {
    const char* label;
    FlagGroup group;
    std::vector<std::string> flags; // every flag of the group, in declaration order
};

const GroupCase kGroups[] = {
    {"Products", FlagGroup::Products, {"_isUPVCCategory", "_isWindowSelected", "_isDoorSelected"}},
    {"Markers",
     FlagGroup::Markers,
     {"_noWindowSelected", "_noTextureSelectedWindow", "_noTextureSelectedDoor"}},
    {"Rooms",
     FlagGroup::Rooms,
     {"_DrawingRoomSelected", "_BedroomSelected", "_KitchenSelected", "_BathroomSelected",
      "_BalconySelected", "_LiveviewSelected", "_DrawingRoomSelectedDoor", "_BedroomSelectedDoor",
      "_KitchenSelectedDoor", "_BathroomSelectedDoor", "_BalconySelectedDoor",
      "_LiveviewSelectedDoor"}},
    {"UpvcFinishes",
     FlagGroup::UpvcFinishes,
     {"_WalnutSelected", "_LightOakSelected", "_DarkOakSelected", "_WhitePristineSelected",
      "_MahagonySelected", "_SilverBrushSelected", "_FlemishGoldSelected"}},
    {"AluminiumFinishes", FlagGroup::AluminiumFinishes, {"_champagneGold", "_diamondGrey"}},
    {"InternalFinishes",
     FlagGroup::InternalFinishes,
     {"_NaturalOakSelected", "_TeakSelected", "_WhiteOakSelected", "_WalnutIntSelected"}},
};

class FlagGroupTest : public ::testing::TestWithParam<GroupCase> {
protected:
    testing_support::TestWorld world;
    S& flags() {
        if (!S::inst)
            world->createObject("Statics_NonDestructables").addComponent<S>();
        return *S::inst;
    }
    std::vector<std::string> set() {
        std::vector<std::string> out;
        for (const auto& f : S::flags())
            if (flags().*f.field)
                out.push_back(f.name);
        return out;
    }
    void setAll() {
        for (const auto& f : S::flags())
            flags().*f.field = true;
    }
};

TEST_P(FlagGroupTest, ClearingTheGroupClearsItsFlagsAndNoOther) {
    setAll();
    flags().clear(GetParam().group);
    std::vector<std::string> expected;
    for (const auto& f : S::flags()) {
        bool inGroup = false;
        for (const auto& name : GetParam().flags)
            inGroup = inGroup || name == f.name;
        if (!inGroup)
            expected.push_back(f.name);
    }
    EXPECT_EQ(set(), expected);
    EXPECT_EQ(S::flags().size() - expected.size(), GetParam().flags.size());
}

INSTANTIATE_TEST_SUITE_P(Groups, FlagGroupTest, ::testing::ValuesIn(kGroups),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(FlagGroups, ModelGroupsHoldEveryModelFlag) {
    size_t windows = 0, doors = 0;
    for (const auto& f : S::flags()) {
        windows += f.group == FlagGroup::WindowModels;
        doors += f.group == FlagGroup::DoorModels;
    }
    EXPECT_EQ(windows, 21u); // _Sliding1Sel .. _Villa4Sel
    EXPECT_EQ(doors, 21u);   // slimSlider1Sel .. _internalKitchen2
    EXPECT_EQ(S::flags().size(), 73u);
}

TEST(FlagGroups, SetAloneLeavesOneFlagOfTheGroupsAndTheRestAsTheyWere) {
    testing_support::TestWorld world;
    auto& s = world->createObject("Statics_NonDestructables").addComponent<S>();
    s._DarkOakSelected = s._champagneGold = s._TeakSelected = s._Comb2Sel = true;
    s.setAlone(&S::_diamondGrey, FlagGroup::UpvcFinishes | FlagGroup::AluminiumFinishes);
    EXPECT_TRUE(s._diamondGrey);
    EXPECT_FALSE(s._DarkOakSelected);
    EXPECT_FALSE(s._champagneGold);
    EXPECT_TRUE(s._TeakSelected); // internal finishes are another group
    EXPECT_TRUE(s._Comb2Sel);
}

} // namespace
