#include "app/Placeholders.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Style.h"
#include "shell/ShellScenes.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/Theme.h"

namespace talvero::app {

namespace {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;

bool isCustomiser(const std::string& name) {
    return name.rfind("New_AllComplete", 0) == 0 || name.rfind("NewLiveViewSelection", 0) == 0;
}

bool isLiveView(const std::string& name) {
    return name.rfind("NewLiveViewSelection", 0) == 0;
}

std::string setFlags() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return "No choices kept yet.";
    std::string out;
    for (const auto& f : Statics_NonDestructables::flags())
        if (s->*f.field)
            out += (out.empty() ? "" : "\n") + std::string(f.name);
    return out.empty() ? "No choice flags set." : out;
}

// A named type, so a registered stand-in can be told from a real builder.
struct PlaceholderBuilder {
    std::string name;
    void operator()(platform::Engine& engine) const {
        addSurvivingObjects(engine);
        auto& canvas = ui::canvas(engine);
        ui::panel(canvas, "background", theme::page);
        ui::style(
            ui::label(canvas, "placeholderTitle", name, Place::at(Align::Top, 0, -160, 1000, 120)),
            {theme::size::title, theme::text, true});
        ui::label(canvas, "placeholderNote", "This screen is on its way.",
                  Place::at(Align::Top, 0, -290, 1000, 80), theme::size::body, Align::Centre);
        if (isCustomiser(name)) {
            ui::label(canvas, "placeholderFlags", setFlags(),
                      Place::at(Align::Top, 0, -420, 1000, 1000), 40, Align::Centre);
        }
        ui::style(ui::button(
                      canvas, "placeholderBack", [&engine] { engine.loadScene("Menu 1"); },
                      Place::at(Align::Bottom, 0, 120, 940, 160), "Back to home"),
                  theme::button::primary);
        if (isLiveView(name))
            addSidePanelScript(canvas);
        if (isCustomiser(name)) {
            addOnBoarding(canvas);
            addFadeOut(engine, 1.0f);
        }
    }
};

} // namespace

const std::vector<std::string>& loadedSceneNames() {
    static const std::vector<std::string> names = {
        // Start-up, home and accounts.
        "Splash", "Menu 1", "Login-SignUp4", "MyProfile", "EditProfile", "SavedDesigns",
        // Environment menus.
        "Live_MenuSel 1", "Live_MenuSelDoor", "Live_MenuSel_AL", "Live_MenuSelDoor_AL",
        // Customisers.
        "New_AllComplete Customise 1", "New_AllComplete CustomiseBal",
        "New_AllComplete Customise_AL", "NewLiveViewSelection 1", "NewLiveViewSelection_AL",
        "New_AllComplete Customise DoorsEnv", "New_AllComplete CustomisePelvarDoor",
        "New_AllComplete_CustomiseBalconyDoor_AL", "NewLiveViewSelectionDoorPelvar",
        "NewLiveViewSelectionDoorPelvar_AL",
        // Information screens.
        "WindowListing", "DoorListing", "LocateUs", "ContactUs", "AboutTalvero", "WhatisUPVC",
        "UpvcBenifits", "PrivacyPolicy", "Terms", "SiteReadiness", "Innovation",
        "AwardsAccredation", "GreenWindow", "serviceinfra", "Trivia", "ProductVideos",
        "Demo-FullVideoView",
        // The older visualiser screens.
        "Menu", "MainMenu", "Live_MenuSel", "ARW", "Visualise", "Visualise 1",
        "WindowVisualisation", "DoorVisualisationBal", "AboutTal", "UpvcDet", "UpvcBen",
        "DealerNetwork", "ContactForm", "Innovations", "Awards", "GreenWindows", "Infra", "Vids"};
    return names;
}

void registerPlaceholders(platform::SceneRegistry& registry) {
    for (const auto& name : loadedSceneNames())
        if (!registry.contains(name))
            registry.add(name, PlaceholderBuilder{name});
}

std::vector<std::string> placeholderSceneNames(const platform::SceneRegistry& registry) {
    std::vector<std::string> out;
    for (const auto& name : loadedSceneNames())
        if (const auto* b = registry.find(name); b && b->target<PlaceholderBuilder>())
            out.push_back(name);
    return out;
}

} // namespace talvero::app
