/*
 * Builds a small scene around one of four finish panels and checks what each finish button writes:
 * the flags of the chosen finish, the materials on the window and door parts, the swatch tints and
 * the door hinges. A rig creates the shared flag object and the panel, fills the panel's arrays,
 * binds its handlers by name and steps the world once so that the panel's start has run before a
 * press. Its state is then read back as short strings, one character per array or swatch, and
 * compared with a table that has one row per button. The door rows run a second time for the
 * hinges. Single tests at the end cover starts, sequences of presses and broken scene data.
 */
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/common/finishes/customiseCasement.h"
#include "customise/common/finishes/customiseTiltTurn.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "shell/Statics_NonDestructables.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using talvero::Statics_NonDestructables;
using S = Statics_NonDestructables;
using Flag = bool S::*;
using MaterialPtr = std::shared_ptr<platform::Material>;
namespace finish = talvero::finish;

// The tint of the chosen swatch; swatchState() writes it as 'b'.
constexpr platform::Color kBlue = platform::Color::rgba8(0, 124, 194, 255);
constexpr platform::Color kWhite = platform::Color::rgba8(255, 255, 255, 255);
// Neither blue nor white, so a swatch that the panel skipped can be told from one it set to white.
constexpr platform::Color kUntouched = platform::Color::rgba8(200, 10, 10, 255);

// Flags that exclude each other: choosing one of these finishes has to clear the others. The
// longer groups below start from this list.
const std::vector<Flag> kUpvc{&S::_DarkOakSelected,       &S::_LightOakSelected,
                              &S::_WhitePristineSelected, &S::_MahagonySelected,
                              &S::_SilverBrushSelected,   &S::_FlemishGoldSelected,
                              &S::_WalnutSelected};
// Takes the first list by value and appends to that copy, so kUpvc itself is not changed.
std::vector<Flag> with(std::vector<Flag> a, const std::vector<Flag>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Must stay below kUpvc: globals of one file are initialised from top to bottom, and an earlier
// place would copy a list that is still empty. The same holds for kDoor.
const std::vector<Flag> kNine = with(kUpvc, {&S::_champagneGold, &S::_diamondGrey});
// The seven shared finishes and the four of the internal doors. The two aluminium flags are not in
// it, so the test expects a door finish to leave them alone.
const std::vector<Flag> kDoor = with(kUpvc, {&S::_NaturalOakSelected, &S::_TeakSelected,
                                             &S::_WhiteOakSelected, &S::_WalnutIntSelected});

// A small scene holding one finish panel: two parts per object array, named materials and
// swatches in a colour no panel uses.
class Rig {
public:
    // Builds exactly one panel, chosen by name; a name that matches none of the first three gives
    // the aluminium panel. With partsPerArray 0 the arrays stay empty, which one test uses to see
    // them skipped.
    explicit Rig(const std::string& panel, size_t partsPerArray = 2) : parts_(partsPerArray) {
        // Created before the panel, because the panels write their choice into these flags and
        // flags() reads them through the shared instance.
        world->createObject("Statics_NonDestructables").addComponent<S>();
        auto& o = world->createObject(panel);
        if (panel == "customiseCasement") {
            auto& p = o.addComponent<talvero::customiseCasement>();
            fill(p.Textures, "Textures", 9);
            // The order of this list is the order of the characters in paintState(). All five
            // arrays take their materials from the same list, so one press should give the same
            // digit five times.
            for (auto* a : {&p.wood, &p.tiltTurnWood, &p.CombWood, &p.VillaWood, &p.SlidingWood})
                addArray(*a, &p.Textures);
            // Two fewer swatches than materials: the finishes 7 and 8 have none of their own, and
            // the table expects the second swatch to be tinted for them.
            swatches(p.TextureFrame, 7);
            bind(p,
                 {{"onDarkOakClicked", &talvero::customiseCasement::onDarkOakClicked},
                  {"onLightOakClicked", &talvero::customiseCasement::onLightOakClicked},
                  {"onWhitePristineClicked", &talvero::customiseCasement::onWhitePristineClicked},
                  {"onMahagonyClicked", &talvero::customiseCasement::onMahagonyClicked},
                  {"onSilverBrushClicked", &talvero::customiseCasement::onSilverBrushClicked},
                  {"onFlemishGoldClicked", &talvero::customiseCasement::onFlemishGoldClicked},
                  {"onWalnutClicked", &talvero::customiseCasement::onWalnutClicked},
                  {"OnChampagneGoldClicked", &talvero::customiseCasement::OnChampagneGoldClicked},
                  {"OnDiamondGreyClicked", &talvero::customiseCasement::OnDiamondGreyClicked},
                  {"defaultState", &talvero::customiseCasement::defaultState}});
        } else if (panel == "customiseTiltTurn") {
            // This panel gets one array and no swatches, so its paint state is a single character
            // and its swatch state an empty string.
            auto& p = o.addComponent<talvero::customiseTiltTurn>();
            fill(p.Textures, "Textures", 7);
            addArray(p.wood, &p.Textures);
            using T = talvero::customiseTiltTurn;
            bind(p, {{"onDarkOakClicked", &T::onDarkOakClicked},
                     {"onLightOakClicked", &T::onLightOakClicked},
                     {"onWhitePristineClicked", &T::onWhitePristineClicked},
                     {"onMahagonyClicked", &T::onMahagonyClicked},
                     {"onSilverBrushClicked", &T::onSilverBrushClicked},
                     {"onFlemishGoldClicked", &T::onFlemishGoldClicked},
                     {"onWalnutClicked", &T::onWalnutClicked}});
        } else if (panel == "CustomiseWoodTexBalcony") {
            using T = talvero::CustomiseWoodTexBalcony;
            auto& p = o.addComponent<T>();
            // Keeps the panel's own type at hand for the hinge tests, which read its renderers and
            // materials directly.
            door = &p;
            fill(p.Textures, "Textures", 7);
            fill(p._InternalDoorTextures, "_InternalDoorTextures", 4);
            // Index 0 is the usual hinge colour, index 1 the one the white pristine finish takes.
            fill(p._materialColor, "_materialColor", 2);
            for (auto* a : {&p.CasementWood, &p.SlideFoldWood, &p.LiftSlideWood, &p.SlidingWood})
                addArray(*a, &p.Textures);
            // The fifth array has its own material list. A '0' in the fifth place therefore means
            // the first internal-door texture and not the first entry of Textures.
            addArray(p._InternalDoorsWood, &p._InternalDoorTextures);
            swatches(p.TextureFrame, 7);
            // Two hinges with a different number of material slots, two and three, so the test can
            // see that a finish writes the same full list to both.
            for (int i = 0; i < 2; ++i) {
                auto& h = world->createObject(fmt::format("hinge {}", i));
                auto& r = h.addComponent<platform::Renderer>();
                // The last hinge has a third slot that every hinge then shares.
                std::vector<MaterialPtr> list{before_, before_};
                // The last hinge alone starts with this third material. After a plain door finish
                // the first hinge must hold it too, which DoorHinges checks.
                if (i == 1)
                    list.push_back(hingeExtra);
                r.setMaterials(list);
                p._HingeRenderer.push_back(&r);
            }
            bind(p, {{"onDarkOakClicked", &T::onDarkOakClicked},
                     {"onLightOakClicked", &T::onLightOakClicked},
                     {"onWhitePristineClicked", &T::onWhitePristineClicked},
                     {"onMahagonyClicked", &T::onMahagonyClicked},
                     {"onSilverBrushClicked", &T::onSilverBrushClicked},
                     {"onFlemishGoldClicked", &T::onFlemishGoldClicked},
                     {"onWalnutClicked", &T::onWalnutClicked},
                     {"onDarkOakKitchenClicked", &T::onDarkOakKitchenClicked},
                     {"onLightOakKitchenClicked", &T::onLightOakKitchenClicked},
                     {"onWhitePristineKitchenClicked", &T::onWhitePristineKitchenClicked},
                     {"onMahagonyKitchenClicked", &T::onMahagonyKitchenClicked},
                     {"onSilverBrushKitchenClicked", &T::onSilverBrushKitchenClicked},
                     {"onFlemishGoldKitchenClicked", &T::onFlemishGoldKitchenClicked},
                     {"onWalnutKitchenClicked", &T::onWalnutKitchenClicked},
                     {"onNaturalOakClicked", &T::onNaturalOakClicked},
                     {"onTeakClicked", &T::onTeakClicked},
                     {"onWhiteOakClicked", &T::onWhiteOakClicked},
                     {"onWalnutDoorClicked", &T::onWalnutDoorClicked}});
        } else {
            using T = talvero::CustomizeSelectTexture_AL;
            // Reached for any other panel name. This panel has five finishes and five swatches, so
            // here each finish tints its own swatch.
            auto& p = o.addComponent<T>();
            fill(p._textures, "_textures", 5);
            // Six arrays, hence six characters in the table; the fifth is the slim-line slider,
            // which White Pristine leaves as it is.
            for (auto* a : {&p._casement, &p._tiltTurn, &p._slider, &p._liftAndSlide,
                            &p._slimLineSlider, &p._biFold})
                addArray(*a, &p._textures);
            swatches(p._textureFrameImg, 5);
            bind(p, {{"OnLightOakClicked", &T::OnLightOakClicked},
                     {"OnWalnutClicked", &T::OnWalnutClicked},
                     {"OnWhitePristineClicked", &T::OnWhitePristineClicked},
                     {"OnChampagneGoldClicked", &T::OnChampagneGoldClicked},
                     {"OnDiamondGreyClicked", &T::OnDiamondGreyClicked},
                     {"DefaultState", &T::DefaultState}});
        }
        // Everything has to be filled before this step, because a start may already paint: the
        // aluminium panel applies its default here.
        world.step(); // the panel's start
    }

    // The check keeps a misspelt name from adding an empty entry to the map and calling it. A
    // failed ASSERT leaves this function alone, so the test itself goes on to its own checks.
    void press(const std::string& handler) {
        ASSERT_TRUE(handlers_.count(handler)) << handler;
        handlers_[handler]();
    }
    S& flags() { return *S::inst; }
    // Goes through the class's own list of flags, so a flag added to that list is covered with no
    // change here.
    void setAll(bool v) {
        for (const auto& f : S::flags())
            flags().*f.field = v;
    }
    // Per array: the material index every part shows, or '-' for parts still as built.
    std::string paintState() {
        std::string out;
        for (size_t a = 0; a < arrays_.size(); ++a) {
            // Stays '?' for an array without parts, but the last step then writes '.' instead, so
            // '?' in the result means a material that is not in the array's list.
            char c = '?';
            for (size_t i = 0; i < arrays_[a]->size(); ++i) {
                // Reads the first material of each part, the one a finish replaces.
                MaterialPtr m = (*arrays_[a])[i]->getComponent<platform::Renderer>()->material();
                char here = m == before_ ? '-' : '?';
                // The digit is the index in the list registered for this array. One character is
                // enough because the longest list has nine entries, '0' to '8'.
                for (size_t k = 0; k < arrayMaterials_[a]->size(); ++k)
                    if ((*arrayMaterials_[a])[k] == m)
                        here = char('0' + k);
                // The first part sets the character and the others must agree: parts with
                // materials 2 and 2 give '2', while 2 and as built give '!'. Once it is '!' it
                // stays so, since no part yields that character itself.
                c = i == 0 ? here : (c == here ? c : '!'); // '!': parts of one array differ
            }
            out += arrays_[a]->empty() ? '.' : c;
        }
        return out;
    }
    // Per swatch: 'b' chosen, 'w' white, '-' as built.
    std::string swatchState() {
        // A colour that is none of the three known ones gives '?', so a wrong tint fails the
        // comparison and does not pass for white.
        std::string out;
        for (auto* s : swatches_)
            out += s->color == kBlue        ? 'b'
                   : s->color == kWhite     ? 'w'
                   : s->color == kUntouched ? '-'
                                            : '?';
        return out;
    }

    // Declared first and so destroyed last: the raw pointers and the bound handlers below refer to
    // objects in this scene.
    testing_support::TestWorld world;
    // Null unless the rig was built for CustomiseWoodTexBalcony; the hinge tests use it without a
    // check.
    talvero::CustomiseWoodTexBalcony* door = nullptr;
    // Kept as a member so that the tests can compare with this very object, not with another
    // material of the same name.
    MaterialPtr hingeExtra = platform::Material::make("extra");

private:
    // Each entry is a separate material with its index in the name, so the tests can tell finishes
    // apart by identity.
    void fill(finish::Materials& m, const std::string& name, int n) {
        for (int i = 0; i < n; ++i)
            m.push_back(platform::Material::make(fmt::format("{} {}", name, i)));
    }
    // Gives each part the as-built material, so '-' in the paint state means that nothing has
    // painted it.
    void addArray(finish::Objects& a, const finish::Materials* materials) {
        for (size_t i = 0; i < parts_; ++i) {
            auto& part = world->createObject(fmt::format("part {} {}", arrays_.size(), i));
            part.addComponent<platform::Renderer>(platform::MeshKind::Box, before_);
            a.push_back(&part);
        }
        // Stores pointers to the panel's own arrays, so later reads see their current content.
        // This list and arrayMaterials_ are filled together and must stay the same length, as
        // paintState() uses one index for both.
        arrays_.push_back(&a);
        arrayMaterials_.push_back(materials);
    }
    // The images go to the panel and to the rig in the same order, so character i of swatchState()
    // is entry i of the panel's list.
    void swatches(finish::Swatches& s, int n) {
        auto& root = world->createObject("swatches");
        for (int i = 0; i < n; ++i) {
            auto& o = world->createObject(fmt::format("TextureFrame {}", i), &root);
            auto& img = o.addComponent<platform::Image>(kUntouched);
            s.push_back(&img);
            swatches_.push_back(&img);
        }
    }
    template <typename P> void bind(P& p, std::vector<std::pair<std::string, void (P::*)()>> list) {
        for (auto& [name, fn] : list) {
            // A copy of the member pointer, because the list it comes from is gone when bind()
            // returns. The panel is captured by reference and lives in the scene for as long as
            // the rig does.
            auto f = fn;
            handlers_[name] = [&p, f] { (p.*f)(); };
        }
    }

    // Parts per array, two by default: with a single part a panel that painted just the first one
    // would go unnoticed.
    size_t parts_;
    // One shared material for parts and hinge slots; "as built" is recognised by comparing with
    // this object.
    MaterialPtr before_ = platform::Material::make("as built");
    std::vector<finish::Objects*> arrays_;
    std::vector<const finish::Materials*> arrayMaterials_;
    std::vector<platform::Image*> swatches_;
    std::map<std::string, std::function<void()>> handlers_;
};

// ---- the pattern, one row per finish button

enum class Marker { Leave, Set, Clear };

// One button and all that it may leave behind. Rows hold the full expected state and not just the
// change, so they include what the panel's start did.
struct Row {
    const char* panel;
    const char* handler;
    // The one flag of the group that must be true after the press. It is itself part of the group.
    Flag flag;
    const std::vector<Flag>* group;
    // One character per array as paintState() writes it. "0----" means that the first array shows
    // material 0 and the other four are as built.
    const char* paints;   // per array, after the panel's start and this button
    const char* swatches; // per swatch
    Marker marker;        // _noTextureSelectedDoor
    // An index into _materialColor; -1 means that the button must not touch the hinges at all.
    int hingeColour;      // -1: hinges as built
};

// The test library finds this by its name and argument type and uses it in failure messages, which
// would otherwise show the raw bytes of the row.
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.panel << " " << r.handler;
}

// Short names to keep the table narrow. Set is St, as S already names the flags class.
constexpr auto L = Marker::Leave;
constexpr auto St = Marker::Set;
constexpr auto C = Marker::Clear;

// In the door rows the plain finishes paint four arrays and the hinges, the kitchen ones the first
// array alone, and the internal-door ones the fifth array and the first four swatches. The
// aluminium White Pristine row expects "222242" because the slim-line slider already shows 4 after
// the start and this button does not repaint it. The two default-state handlers paint white
// pristine but leave all swatches white.
const Row kRows[] = {
    {"customiseCasement", "onDarkOakClicked", &S::_DarkOakSelected, &kNine, "00000", "bwwwwww", L,
     -1},
    {"customiseCasement", "onLightOakClicked", &S::_LightOakSelected, &kNine, "11111", "wbwwwww", L,
     -1},
    {"customiseCasement", "onWhitePristineClicked", &S::_WhitePristineSelected, &kNine, "22222",
     "wwbwwww", L, -1},
    {"customiseCasement", "onMahagonyClicked", &S::_MahagonySelected, &kNine, "33333", "wwwbwww", L,
     -1},
    {"customiseCasement", "onSilverBrushClicked", &S::_SilverBrushSelected, &kNine, "44444",
     "wwwwbww", L, -1},
    {"customiseCasement", "onFlemishGoldClicked", &S::_FlemishGoldSelected, &kNine, "55555",
     "wwwwwbw", L, -1},
    {"customiseCasement", "onWalnutClicked", &S::_WalnutSelected, &kNine, "66666", "wwwwwwb", L,
     -1},
    {"customiseCasement", "OnChampagneGoldClicked", &S::_champagneGold, &kNine, "77777", "wbwwwww",
     L, -1},
    {"customiseCasement", "OnDiamondGreyClicked", &S::_diamondGrey, &kNine, "88888", "wbwwwww", L,
     -1},
    {"customiseCasement", "defaultState", &S::_WhitePristineSelected, &kNine, "22222", "wwwwwww", L,
     -1},
    {"customiseTiltTurn", "onDarkOakClicked", &S::_DarkOakSelected, &kUpvc, "0", "", L, -1},
    {"customiseTiltTurn", "onLightOakClicked", &S::_LightOakSelected, &kUpvc, "1", "", L, -1},
    {"customiseTiltTurn", "onWhitePristineClicked", &S::_WhitePristineSelected, &kUpvc, "2", "", L,
     -1},
    {"customiseTiltTurn", "onMahagonyClicked", &S::_MahagonySelected, &kUpvc, "3", "", L, -1},
    {"customiseTiltTurn", "onSilverBrushClicked", &S::_SilverBrushSelected, &kUpvc, "4", "", L, -1},
    {"customiseTiltTurn", "onFlemishGoldClicked", &S::_FlemishGoldSelected, &kUpvc, "5", "", L, -1},
    {"customiseTiltTurn", "onWalnutClicked", &S::_WalnutSelected, &kUpvc, "6", "", L, -1},
    {"CustomiseWoodTexBalcony", "onDarkOakClicked", &S::_DarkOakSelected, &kDoor, "0000-",
     "bwwwwww", C, 0},
    {"CustomiseWoodTexBalcony", "onLightOakClicked", &S::_LightOakSelected, &kDoor, "1111-",
     "wbwwwww", C, 0},
    {"CustomiseWoodTexBalcony", "onWhitePristineClicked", &S::_WhitePristineSelected, &kDoor,
     "2222-", "wwbwwww", C, 1},
    {"CustomiseWoodTexBalcony", "onMahagonyClicked", &S::_MahagonySelected, &kDoor, "3333-",
     "wwwbwww", C, 0},
    {"CustomiseWoodTexBalcony", "onSilverBrushClicked", &S::_SilverBrushSelected, &kDoor, "4444-",
     "wwwwbww", C, 0},
    {"CustomiseWoodTexBalcony", "onFlemishGoldClicked", &S::_FlemishGoldSelected, &kDoor, "5555-",
     "wwwwwbw", C, 0},
    {"CustomiseWoodTexBalcony", "onWalnutClicked", &S::_WalnutSelected, &kDoor, "6666-", "wwwwwwb",
     C, 0},
    {"CustomiseWoodTexBalcony", "onDarkOakKitchenClicked", &S::_DarkOakSelected, &kDoor, "0----",
     "bwwwwww", C, -1},
    {"CustomiseWoodTexBalcony", "onLightOakKitchenClicked", &S::_LightOakSelected, &kDoor, "1----",
     "wbwwwww", C, -1},
    {"CustomiseWoodTexBalcony", "onWhitePristineKitchenClicked", &S::_WhitePristineSelected, &kDoor,
     "2----", "wwbwwww", C, -1},
    {"CustomiseWoodTexBalcony", "onMahagonyKitchenClicked", &S::_MahagonySelected, &kDoor, "3----",
     "wwwbwww", C, -1},
    {"CustomiseWoodTexBalcony", "onSilverBrushKitchenClicked", &S::_SilverBrushSelected, &kDoor,
     "4----", "wwwwbww", C, -1},
    {"CustomiseWoodTexBalcony", "onFlemishGoldKitchenClicked", &S::_FlemishGoldSelected, &kDoor,
     "5----", "wwwwwbw", C, -1},
    {"CustomiseWoodTexBalcony", "onWalnutKitchenClicked", &S::_WalnutSelected, &kDoor, "6----",
     "wwwwwwb", C, -1},
    {"CustomiseWoodTexBalcony", "onNaturalOakClicked", &S::_NaturalOakSelected, &kDoor, "----0",
     "bwww---", C, -1},
    {"CustomiseWoodTexBalcony", "onTeakClicked", &S::_TeakSelected, &kDoor, "----1", "wbww---", C,
     -1},
    {"CustomiseWoodTexBalcony", "onWhiteOakClicked", &S::_WhiteOakSelected, &kDoor, "----2",
     "wwbw---", C, -1},
    {"CustomiseWoodTexBalcony", "onWalnutDoorClicked", &S::_WalnutIntSelected, &kDoor, "----3",
     "wwwb---", C, -1},
    // Arrays: casement, tilt-turn, slider, lift-and-slide, slim-line slider, bi-fold.
    {"CustomizeSelectTexture_AL", "OnLightOakClicked", &S::_LightOakSelected, &kNine, "000000",
     "bwwww", C, -1},
    {"CustomizeSelectTexture_AL", "OnWalnutClicked", &S::_WalnutSelected, &kNine, "111111", "wbwww",
     C, -1},
    {"CustomizeSelectTexture_AL", "OnWhitePristineClicked", &S::_WhitePristineSelected, &kNine,
     "222242", "wwbww", St, -1},
    {"CustomizeSelectTexture_AL", "OnChampagneGoldClicked", &S::_champagneGold, &kNine, "333333",
     "wwwbw", C, -1},
    {"CustomizeSelectTexture_AL", "OnDiamondGreyClicked", &S::_diamondGrey, &kNine, "444444",
     "wwwwb", C, -1},
    {"CustomizeSelectTexture_AL", "DefaultState", &S::_WhitePristineSelected, &kNine, "222242",
     "wwwww", St, -1},
};

class FinishButton : public ::testing::TestWithParam<Row> {};

// True also for the row's own flag, so the caller has to test that flag before it asks about the
// group.
bool inGroup(const Row& r, Flag f) {
    for (Flag g : *r.group)
        if (g == f)
            return true;
    return false;
}

// Runs with all flags true and then all false. The first pass shows that the rest of the group is
// cleared, the second that the button's own flag is set, and the two together that flags outside
// the group keep either value.
TEST_P(FinishButton, SetsItsFlagAloneInItsGroupAndNothingElse) {
    const Row& r = GetParam();
    for (bool preset : {true, false}) {
        Rig rig(r.panel);
        // Comes after the rig is built, because a panel's start may write flags of its own and
        // would spoil the preset.
        rig.setAll(preset);
        rig.press(r.handler);
        for (const auto& f : S::flags()) {
            // The branches go from special to general. For the casement's dark oak with preset
            // true, the dark oak flag stays true, the other eight of its group turn false and all
            // remaining flags are expected to stay true.
            bool expected = preset;
            if (f.field == r.flag)
                expected = true;
            else if (inGroup(r, f.field))
                expected = false;
            else if (f.field == &S::_noTextureSelectedDoor && r.marker != Marker::Leave)
                expected = r.marker == Marker::Set;
            // Names the flag and the preset, as one row checks the whole flag list twice.
            EXPECT_EQ(rig.flags().*f.field, expected) << f.name << " preset " << preset;
        }
    }
}

// The strings cover every array and swatch, so the test catches both a part left out and a part
// painted by mistake.
TEST_P(FinishButton, PaintsEveryPartOfItsArraysAndTintsTheSwatches) {
    const Row& r = GetParam();
    Rig rig(r.panel);
    rig.press(r.handler);
    EXPECT_EQ(rig.paintState(), r.paints);
    EXPECT_EQ(rig.swatchState(), r.swatches);
}

// A finish button is not a toggle: the second press has to keep the finish and its flag.
TEST_P(FinishButton, PressingAgainRepeatsTheSameWrites) {
    const Row& r = GetParam();
    Rig rig(r.panel);
    rig.press(r.handler);
    rig.press(r.handler);
    EXPECT_EQ(rig.paintState(), r.paints);
    EXPECT_EQ(rig.swatchState(), r.swatches);
    EXPECT_TRUE(rig.flags().*r.flag);
}

// Panel and handler together make the name, since the same handler name occurs on several panels.
INSTANTIATE_TEST_SUITE_P(Panels, FinishButton, ::testing::ValuesIn(kRows), [](const auto& info) {
    return std::string(info.param.panel) + "_" + info.param.handler;
});

// Compares as std::string, because comparing two char pointers would compare addresses. The rows
// are copied, so the result does not depend on the table.
std::vector<Row> doorRows() {
    std::vector<Row> out;
    for (const Row& r : kRows)
        if (std::string(r.panel) == "CustomiseWoodTexBalcony")
            out.push_back(r);
    return out;
}

// Takes the same rows as the table test, limited to the door panel, the one panel of the rig that
// has hinges.
class DoorHinges : public ::testing::TestWithParam<Row> {};

TEST_P(DoorHinges, GetTheFinishAndItsHingeColourOnlyFromThePlainDoorFinishes) {
    const Row& r = GetParam();
    Rig rig(r.panel);
    // Copies of both lists, taken before the press so there is something to compare with when the
    // hinges must not change.
    auto asBuilt0 = rig.door->_HingeRenderer[0]->materials();
    auto asBuilt1 = rig.door->_HingeRenderer[1]->materials();
    rig.press(r.handler);
    // Kitchen and internal-door finishes end here: both hinges must still hold the very materials
    // they were built with.
    if (r.hingeColour < 0) {
        EXPECT_EQ(rig.door->_HingeRenderer[0]->materials(), asBuilt0);
        EXPECT_EQ(rig.door->_HingeRenderer[1]->materials(), asBuilt1);
        return;
    }
    // The first character of the paint state is also the index of the finish: "2222-" gives 2 and
    // so Textures[2]. Rows that get this far start with a digit, not with '-'.
    int k = r.paints[0] - '0';
    // Slot 0 is the finish, slot 1 the hinge colour and slot 2 the extra material of the last
    // hinge. The hinge that had two slots must now have these three as well.
    std::vector<MaterialPtr> expected{rig.door->Textures[size_t(k)],
                                      rig.door->_materialColor[size_t(r.hingeColour)],
                                      rig.hingeExtra};
    for (auto* h : rig.door->_HingeRenderer)
        EXPECT_EQ(h->materials(), expected);
}

// The handler alone names the test, which is enough because these rows share one panel.
INSTANTIATE_TEST_SUITE_P(Door, DoorHinges, ::testing::ValuesIn(doorRows()),
                         [](const auto& info) { return std::string(info.param.handler); });

// ---- starts and sequences

TEST(FinishPanels, AluminiumPanelStartsInItsDefault) {
    // No button is pressed, so the state comes from the step at the end of the rig's constructor.
    Rig rig("CustomizeSelectTexture_AL");
    EXPECT_EQ(rig.paintState(), "222242");
    EXPECT_EQ(rig.swatchState(), "wwwww");
    EXPECT_TRUE(rig.flags()._WhitePristineSelected);
    EXPECT_TRUE(rig.flags()._noTextureSelectedDoor);
}

// Shows that the odd fifth digit is whatever was there before: Walnut puts 1 on all six arrays,
// White Pristine then writes 2 to five of them, and the slim-line slider keeps its 1.
TEST(FinishPanels, AluminiumWhitePristineAfterWalnutLeavesSlimLineWalnut) {
    Rig rig("CustomizeSelectTexture_AL");
    rig.press("OnWalnutClicked");
    rig.press("OnWhitePristineClicked");
    EXPECT_EQ(rig.paintState(), "222212");
}

// Unlike the aluminium panel, the door panel paints nothing at its start and just sets the marker.
TEST(FinishPanels, DoorPanelStartKeepsNothingChosenUntilAFinish) {
    Rig rig("CustomiseWoodTexBalcony");
    EXPECT_TRUE(rig.flags()._noTextureSelectedDoor);
    EXPECT_EQ(rig.paintState(), "-----");
    EXPECT_EQ(rig.swatchState(), "-------");
    // Lets the scene run on, to show that the marker is not dropped by a later update but by a
    // finish.
    rig.world.step(5);
    EXPECT_TRUE(rig.flags()._noTextureSelectedDoor);
    rig.press("onTeakClicked");
    EXPECT_FALSE(rig.flags()._noTextureSelectedDoor);
}

// White pristine is the one finish with another hinge colour, so the next finish has to write slot
// 1 again and cannot leave it alone.
TEST(FinishPanels, DoorHingesGoBackToTheUsualColourAfterWhitePristine) {
    Rig rig("CustomiseWoodTexBalcony");
    rig.press("onWhitePristineClicked");
    EXPECT_EQ(rig.door->_HingeRenderer[0]->materials()[1], rig.door->_materialColor[1]);
    rig.press("onWalnutClicked");
    for (auto* h : rig.door->_HingeRenderer)
        EXPECT_EQ(h->materials()[1], rig.door->_materialColor[0]);
}

// Walnut gives "wwwwwwb". Teak then writes the first four as "wbww" and leaves the last three at
// "wwb", so two swatches are blue at the end.
TEST(FinishPanels, InternalDoorFinishLeavesTheLastThreeSwatchesAsTheyWere) {
    Rig rig("CustomiseWoodTexBalcony");
    rig.press("onWalnutClicked");
    rig.press("onTeakClicked");
    EXPECT_EQ(rig.swatchState(), "wbwwwwb");
}

// Builds its scene by hand because a rig holds one panel, and this needs two that share the flags.
TEST(FinishPanels, TiltTurnPanelLeavesTheAluminiumFlags) {
    testing_support::TestWorld world;
    world->createObject("Statics_NonDestructables").addComponent<S>();
    auto& casement = world->createObject("casement").addComponent<talvero::customiseCasement>();
    auto& tilt = world->createObject("tiltTurn").addComponent<talvero::customiseTiltTurn>();
    world.step();
    casement.OnChampagneGoldClicked();
    // The tilt-turn panel clears its seven uPVC flags and no others, so the champagne gold flag
    // set by the casement panel stays true beside dark oak.
    tilt.onDarkOakClicked();
    EXPECT_TRUE(S::inst->_champagneGold);
    EXPECT_TRUE(S::inst->_DarkOakSelected);
}

TEST(FinishPanels, EmptyArraysAreSkippedAndTheRestIsDone) {
    // Zero parts per array: the arrays exist but are empty, which paintState() writes as '.'.
    // Swatches and flag must still be written.
    Rig rig("customiseCasement", 0);
    rig.press("onMahagonyClicked");
    EXPECT_EQ(rig.paintState(), ".....");
    EXPECT_EQ(rig.swatchState(), "wwwbwww");
    EXPECT_TRUE(rig.flags()._MahagonySelected);
}

// The panel is set up with too few materials, a part without a renderer, a null part and a null
// swatch. Each press has to get through all of them and still set its flag.
TEST(FinishPanels, BrokenSceneDataIsLoggedNotFatal) {
    testing_support::TestWorld world;
    world->createObject("Statics_NonDestructables").addComponent<S>();
    auto& p = world->createObject("panel").addComponent<talvero::customiseCasement>();
    p.Textures.push_back(platform::Material::make("only one"));
    p.wood.push_back(&world->createObject("no renderer"));
    p.wood.push_back(nullptr);
    p.TextureFrame.push_back(nullptr);
    world.step();
    p.onWalnutClicked(); // material 6 is missing, swatch 6 too
    // Material 0 does exist, so this press has a finish to paint and meets the bad parts with it,
    // unlike the press before.
    p.onDarkOakClicked();
    EXPECT_TRUE(S::inst->_DarkOakSelected);
    // The index is part of the message, which ties it to the walnut press, the one that asks for
    // material 6.
    EXPECT_TRUE(world.log.contains("no finish material 6"));
    EXPECT_TRUE(world.log.contains("without a renderer"));
}

} // namespace
