#include "app/Placeholders.h"
#include "platform/ui/TextLabel.h"
#include "shell/ShellFixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace talvero::test {
namespace {

// Collects the quoted names listed under the README heading for unbuilt scenes; any other
// second-level heading ends the section. A line counts only if it starts with a dash, a space and
// a quote and ends with a quote, so a bullet with trailing words is passed over. For - "Terms", 9
// characters long, substr(3, 5) leaves Terms. A README that can't be opened gives an empty list.
std::vector<std::string> readmeList() {
    std::ifstream in(std::string(TALVERO_SOURCE_DIR) + "/README.md");
    std::vector<std::string> out;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0)
            inSection = line == "## Not built yet";
        else if (inSection && line.rfind("- \"", 0) == 0 && line.back() == '"')
            out.push_back(line.substr(3, line.size() - 4));
    }
    return out;
}

TEST_F(ShellTest, EverySceneTheAppLoadsIsRegistered) {
    for (const auto& name : app::loadedSceneNames())
        EXPECT_TRUE(engine().sceneRegistry().contains(name)) << name;
    auto stand = app::placeholderSceneNames(engine().sceneRegistry());
    EXPECT_EQ(std::count(stand.begin(), stand.end(), "Menu 1"), 0);
    EXPECT_EQ(std::count(stand.begin(), stand.end(), "Splash"), 0);
    EXPECT_EQ(std::count(stand.begin(), stand.end(), "ARW"), 0);
}

TEST_F(ShellTest, ReadmeListsExactlyTheScenesStillStandIns) {
    // Comparing vectors makes order count as well as content: the README has to list the names in
    // the order placeholderSceneNames returns them.
    EXPECT_EQ(readmeList(), app::placeholderSceneNames(engine().sceneRegistry()));
}

TEST_F(ShellTest, PlaceholderKeepsARealBuilderRegisteredFirst) {
    platform::SceneRegistry registry;
    bool built = false;
    registry.add("Trivia", [&built](platform::Engine&) { built = true; });
    app::registerPlaceholders(registry);
    auto stand = app::placeholderSceneNames(registry);
    EXPECT_EQ(std::count(stand.begin(), stand.end(), "Trivia"), 0);
    EXPECT_EQ(std::count(stand.begin(), stand.end(), "Terms"), 1);
}

// Puts the stand-in of `name` in place of its scene, as a build without that screen would have.
void standIn(platform::Engine& engine, const std::string& name) {
    platform::SceneRegistry placeholders;
    app::registerPlaceholders(placeholders);
    if (const auto* b = placeholders.find(name))
        engine.sceneRegistry().add(name, *b);
}

class PlaceholderSceneTest : public ShellTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PlaceholderSceneTest, ShowsItsNameAndGoesBackHome) {
    world->prefs->setInt("HasPlayed", 1); // the customisers' first-run overlay stays away
    standIn(engine(), GetParam());
    open(GetParam());
    world->runFor(1.2); // a customiser's white cover fades away
    EXPECT_EQ(find("placeholderTitle")->getComponent<platform::TextLabel>()->text, GetParam());
    tap("placeholderBack");
    EXPECT_EQ(scene(), "Menu 1");
}

// The scenes still stand-ins, and a customiser and an information screen standing in for
// themselves, so both kinds of stand-in are shown when every scene is built.
INSTANTIATE_TEST_SUITE_P(StandIns, PlaceholderSceneTest, ::testing::ValuesIn([] {
                             // The parameters are worked out before any fixture exists, so this
                             // uses a registry of its own instead of the engine's.
                             platform::SceneRegistry r;
                             app::registerAllScenes(r);
                             auto names = app::placeholderSceneNames(r);
                             // The two extra scenes are added only if not listed already, since a
                             // repeated parameter would produce two tests of the same name.
                             for (const char* n : {"NewLiveViewSelectionDoorPelvar_AL", "Trivia"})
                                 if (std::find(names.begin(), names.end(), n) == names.end())
                                     names.push_back(n);
                             return names;
                         }()),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so Menu 1 would become Menu_1. The cast is needed because
                             // isalnum is undefined for negative char values.
                             std::string n;
                             for (char c : info.param)
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

TEST_F(ShellTest, CustomiserStandInListsTheChoiceFlagsThatAreSet) {
    // Splash is opened first, and only then is the shared instance read. The flags are set before
    // the customiser opens, and its label must list just these two, one to a line.
    open("Splash");
    auto* s = Statics_NonDestructables::inst.get();
    s->_isWindowSelected = true;
    s->_LiveviewSelected = true;
    standIn(engine(), "NewLiveViewSelectionDoorPelvar_AL");
    open("NewLiveViewSelectionDoorPelvar_AL");
    EXPECT_EQ(find("placeholderFlags")->getComponent<platform::TextLabel>()->text,
              "_isWindowSelected\n_LiveviewSelected");
    EXPECT_NE(engine().findComponent<SidePanelScript>(), nullptr);
}

} // namespace
} // namespace talvero::test
