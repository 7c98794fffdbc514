#include "customise/common/finishes/customiseCasement.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/room_window/RoomWindowScenes.h"
#include "customise/room_window/stepsManager.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using platform::SceneObject;
using platform::ui::Place;
using M = stepsManager;
using Handler = void (M::*)();

constexpr float kBottomBar = 200;
constexpr float kPanelArea = 540;
constexpr float kJourneyWidth = 760;
constexpr float kJourneyWide = 980;
constexpr float kSlide = 0.35f;

platform::Sprite circleSprite(Color fill, Color ring, const char* name) {
    const int n = 64;
    std::vector<uint8_t> px(size_t(n * n * 4), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float d = std::hypot(float(x) - 31.5f, float(y) - 31.5f);
            Color c = d < 26 ? fill : d < 31 ? ring : theme::clear;
            uint8_t* p = &px[size_t((y * n + x) * 4)];
            p[0] = uint8_t(c.r * 255);
            p[1] = uint8_t(c.g * 255);
            p[2] = uint8_t(c.b * 255);
            p[3] = uint8_t(c.a * 255);
        }
    return {std::make_shared<platform::Texture>(n, n, std::move(px), name), 0, 0, 0, 0, name};
}

SceneObject& titled(SceneObject& parent, const char* name, const char* title, const Place& place) {
    SceneObject& p = ui::panel(parent, name, theme::surface, place);
    ui::label(p, "Title", title, Place::at(Align::Top, 0, -16, 1000, 60), 40).color = theme::muted;
    return p;
}

// A tile that shows an option (the option's own buttons come with their step's handlers).
SceneObject& tile(SceneObject& parent, const char* name, const char* caption, const Place& place) {
    SceneObject& t = ui::panel(parent, name, theme::pale, place);
    ui::label(t, "Text", caption, Place::fill(8, 8, 8, 8), 32);
    return t;
}

platform::AnimatorEffect slideX(float from, float to, float seconds = kSlide) {
    return platform::AnimatorEffect::value(from, to, seconds, [](SceneObject& o, float v) {
        if (auto* r = o.getComponent<platform::RectArea>())
            r->anchoredPosition.x = v;
    });
}

platform::AnimatorEffect width(float from, float to) {
    return platform::AnimatorEffect::value(from, to, kSlide, [](SceneObject& o, float v) {
        if (auto* r = o.getComponent<platform::RectArea>())
            r->sizeOffset.x = v;
    });
}

void header(SceneObject& root, M& m) {
    SceneObject& bar = ui::panel(root, "HeaderBar", theme::ink, Place::top(200));
    ui::field<&M::headerText>(m, ui::style(ui::label(bar, {}, "Select Wall Color",
                                                     Place::at(Align::Centre, 0, -10, 640, 90)),
                                           {theme::size::heading, theme::surface, false}));
    ui::field<&M::homeBtn>(m, ui::button<&M::onEnvironmentChangeClicked>(
                                  bar, m, Place::at(Align::Left, 30, -10, 170, 100), "Home"));
    ui::field<&M::editBtn>(m, ui::button<&M::onRightSideButtonClicked>(
                                  bar, m, Place::at(Align::Right, -30, -10, 190, 100), "Journey"));

    // Eight circles with seven segments between them.
    SceneObject& progress = ui::panel(root, "Progress", theme::page, Place::top(100, 200));
    const platform::Sprite current = circleSprite(theme::accent, theme::accent, "CurrentCircle");
    const platform::Sprite previous = circleSprite(Color::white(), theme::line, "PreviousCircle");
    m.CurrentCircle = current;
    m.PreviousCircle = previous;
    platform::Image** segments[7] = {&m._progressStep1, &m._progressStep2, &m._progressStep3,
                                     &m._progressStep4, &m._progressStep5, &m._progressStep6,
                                     &m._progressStep7};
    platform::Image** circles[6] = {&m.ThirdCircle, &m.FourthCircle,  &m.FifthCircle,
                                    &m.SixthCircle, &m.SeventhCircle, &m.EighthCircle};
    const char* circleNames[8] = {"FirstCircle", "SecondCircle", "ThirdCircle",   "FourthCircle",
                                  "FifthCircle", "SixthCircle",  "SeventhCircle", "EighthCircle"};
    const char* segmentNames[7] = {"_progressStep1", "_progressStep2", "_progressStep3",
                                   "_progressStep4", "_progressStep5", "_progressStep6",
                                   "_progressStep7"};
    const float step = 130, x0 = 85;
    for (int i = 0; i < 7; ++i) {
        const float x = x0 + step * float(i) + step / 2;
        ui::image(progress, fmt::format("Track {}", i), theme::line,
                  Place::at(Align::Left, x - step / 2, 0, step, 10));
        platform::Image& seg = ui::image(progress, segmentNames[i], theme::accent,
                                         Place::at(Align::Left, x - step / 2, 0, step, 10));
        seg.kind = platform::Image::Kind::Filled;
        seg.fillMethod = platform::Image::FillMethod::Horizontal;
        seg.setFillAmount(0);
        seg.setEnabled(false);
        *segments[i] = &seg;
    }
    auto& tick = m._progressStep2->object().addComponent<platform::Animator>();
    tick.addState("Idle");
    tick.addState("3rdTickprogress")
        .add(platform::AnimatorEffect::value(0, 1, 0.5f, [](SceneObject& o, float v) {
            if (auto* i = o.getComponent<platform::Image>())
                i->setFillAmount(v);
        }));
    for (int i = 0; i < 8; ++i) {
        platform::Image& c =
            ui::image(progress, circleNames[i], i < 2 ? current : previous,
                      Place::at(Align::Left, x0 + step * float(i) - 28, 0, 56, 56));
        if (i >= 2)
            *circles[i - 2] = &c;
    }
}

void colourSwatches(SceneObject& parent, M& m, bool frames) {
    static const std::array<ui::Action<M>, 6> swatches{
        ui::action<&M::onColor1Clicked>(""), ui::action<&M::OnColor2Clicked>(""),
        ui::action<&M::OnColor3Clicked>(""), ui::action<&M::OnColor4Clicked>(""),
        ui::action<&M::OnColor5Clicked>(""), ui::action<&M::OnColor6Clicked>("")};
    const std::array<Color, 6> colours{Color::rgba8(251, 233, 161), Color::rgba8(213, 238, 206),
                                       Color::rgba8(238, 196, 203), Color::rgba8(58, 171, 201),
                                       Color::rgba8(249, 249, 249), Color::rgba8(198, 171, 209)};
    const std::array<const char*, 6> captions{"Light Yellow", "Light Green", "Light Pink",
                                              "Light Blue",   "Off White",   "Lavender"};
    SceneObject& row = ui::area(parent, "Swatches", Place::fill(20, 20, 20, 90));
    ui::grid(row, frames ? platform::Vec2{165, 220} : platform::Vec2{140, 140}, {8, 8},
             frames ? 6 : 2);
    for (size_t i = 0; i < 6; ++i) {
        SceneObject& cell = ui::area(row, fmt::format("ColorFrame {}", i), Place::sized(165, 220));
        if (frames)
            m.ColorFrame.push_back(
                &ui::image(cell, "Frame", Color::white(), Place::at(Align::Top, 0, 0, 150, 150)));
        auto& b = ui::button(cell, m, swatches[i], Place::at(Align::Top, 0, -10, 130, 130));
        b.object().getComponent<platform::Image>()->color = colours[i];
        if (frames)
            ui::label(cell, "Text", captions[i], Place::at(Align::Bottom, 0, 0, 165, 60), 26)
                .color = theme::muted;
    }
}

void stepPanels(SceneObject& root, M& m, customiseCasement*& finishes) {
    const Place area = Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea);
    SceneObject& panels = ui::area(root, "StepPanels", area);

    m._ColorPanel = &titled(panels, "_ColorPanel", "Choose a wall colour", Place::fill());
    colourSwatches(*m._ColorPanel, m, true);

    // Window step: families below, models above.
    m.windowSelectionPanel =
        &titled(panels, "windowSelectionPanel", "Choose a window family", Place::bottom(260));
    SceneObject& families =
        ui::area(*m.windowSelectionPanel, "Families", Place::fill(10, 10, 10, 80));
    ui::horizontal(families, 10, {}, Align::Centre);
    struct FamilyButton {
        ui::Action<M> row;
        const char* prefix;
        const char* caption;
        platform::Image* M::*bg;
        platform::Image* M::*icon;
        platform::TextLabel* M::*text;
    };
    // In the order of `windowSelections`: casement, sliding, tilt & turn, comb, villa.
    const std::array<FamilyButton, 5> familyButtons{{
        {ui::action<&M::onCasementWindowClicked>(""), "Casement", "Casement",
         &M::CasementImageBgStyle, &M::CasementImageColor, &M::CasementTextColor},
        {ui::action<&M::onSlidingWindowClicked>(""), "sliding", "Sliding", &M::slidingImageBgStyle,
         &M::slidingImageColor, &M::slidingTextColor},
        {ui::action<&M::onTiltTurnClicked>(""), "TiltTurn", "Tilt & Turn", &M::TiltTurnImageBgStyle,
         &M::TiltTurnImageColor, &M::TiltTurnTextColor},
        {ui::action<&M::onCombinationClicked>(""), "Comb", "Combination", &M::CombImageBgStyle,
         &M::CombImageColor, &M::CombTextColor},
        {ui::action<&M::onVillaClicked>(""), "Villa", "Villa", &M::VillaImageBgStyle,
         &M::VillaImageColor, &M::VillaTextColor},
    }};
    for (const FamilyButton& f : familyButtons) {
        auto& b = ui::button(families, m, f.row, Place::sized(200, 160));
        b.object().getComponent<platform::Image>()->color = theme::clear;
        m.*f.bg = &ui::image(b.object(), fmt::format("{}ImageBgStyle", f.prefix), theme::clear,
                             Place::fill());
        m.*f.icon = &ui::image(b.object(), fmt::format("{}ImageColor", f.prefix), Color::white(),
                               Place::at(Align::Top, 0, -12, 70, 70));
        m.*f.text = &ui::label(b.object(), fmt::format("{}TextColor", f.prefix), f.caption,
                               Place::at(Align::Bottom, 0, 8, 196, 56), 30);
        (m.*f.text)->color = Color::rgba8(147, 149, 149);
        for (auto* g :
             {static_cast<platform::Graphic*>(m.*f.bg), static_cast<platform::Graphic*>(m.*f.icon),
              static_cast<platform::Graphic*>(m.*f.text)})
            g->catchesPointer = false;
        m.windowSelections.push_back(&b.object());
    }

    m.windowTypeSelPanel =
        &titled(panels, "windowTypeSelPanel", "Choose a model", Place::top(kPanelArea - 270));
    m.windowTypeText = &ui::label(*m.windowTypeSelPanel, "windowTypeText", "",
                                  Place::at(Align::TopRight, -30, -16, 300, 60), 34, Align::Right);
    m.windowTypeText->color = theme::accent;
    struct ModelButton {
        ui::Action<M> row;
        int family;
    };
    const std::array<ModelButton, 20> models{{
        {ui::action<&M::oncasement1Clicked>("Casement 1"), 0},
        {ui::action<&M::oncasement2Clicked>("Casement 2"), 0},
        {ui::action<&M::oncasement3Clicked>("Casement 3"), 0},
        {ui::action<&M::oncasement4Clicked>("Casement 4"), 0},
        {ui::action<&M::oncasement5Clicked>("Casement 5"), 0},
        {ui::action<&M::oncasement6Clicked>("Casement 6"), 0},
        {ui::action<&M::ontiltturn1Clicked>("Tilt & Turn 1"), 1},
        {ui::action<&M::ontiltturn2Clicked>("Tilt & Turn 2"), 1},
        {ui::action<&M::onsliding1Clicked>("Sliding 1"), 2},
        {ui::action<&M::onsliding2Clicked>("Sliding 2"), 2},
        {ui::action<&M::onsliding3Clicked>("Sliding 3"), 2},
        {ui::action<&M::onsliding4Clicked>("Sliding 4"), 2},
        {ui::action<&M::oncomb1Clicked>("Combination 1"), 3},
        {ui::action<&M::oncomb2Clicked>("Combination 2"), 3},
        {ui::action<&M::oncomb3Clicked>("Combination 3"), 3},
        {ui::action<&M::oncomb4Clicked>("Combination 4"), 3},
        {ui::action<&M::onVilla1Clicked>("Villa 1"), 4},
        {ui::action<&M::onVilla2Clicked>("Villa 2"), 4},
        {ui::action<&M::onVilla3Clicked>("Villa 3"), 4},
        {ui::action<&M::onVilla4Clicked>("Villa 4"), 4},
    }};
    const std::array<std::pair<const char*, SceneObject * M::*>, 5> familyPanels{{
        {"casementType", &M::casementType},
        {"tiltTurnType", &M::tiltTurnType},
        {"slidingType", &M::slidingType},
        {"combinationType", &M::combinationType},
        {"villaType", &M::villaType},
    }};
    for (const auto& [name, field] : familyPanels) {
        SceneObject& p = ui::area(*m.windowTypeSelPanel, name, Place::fill(20, 20, 20, 90));
        ui::grid(p, {196, 84}, {8, 8}, 5);
        m.*field = &p;
    }
    for (const ModelButton& b : models) {
        auto& button = ui::button(*(m.*familyPanels[size_t(b.family)].second), m, b.row,
                                  Place::sized(196, 84));
        button.object().getComponent<platform::Image>()->color = theme::pale;
        if (auto* t = button.object().findChild("Text"))
            t->getComponent<platform::TextLabel>()->fontSize = 28;
        m.WindowTypeSelections.push_back(&button.object());
    }

    m.texturePanel = &titled(panels, "texturePanel", "Choose a finish", Place::fill());
    SceneObject& finishObject =
        ui::area(*m.texturePanel, "customiseCasement", Place::fill(20, 20, 20, 90));
    finishes = &finishObject.addComponent<customiseCasement>();
    ui::grid(finishObject, {140, 260}, {8, 8}, 7);
    using F = customiseCasement;
    struct FinishButton {
        ui::Action<F> row;
        const char* caption;
        Color colour; // the finish's own colour
    };
    const std::array<FinishButton, 7> finishButtons{{
        {ui::action<&F::onDarkOakClicked>(""), "Dark Oak", Color::rgba8(92, 58, 36)},
        {ui::action<&F::onLightOakClicked>(""), "Light Oak", Color::rgba8(196, 150, 98)},
        {ui::action<&F::onWhitePristineClicked>(""), "White Pristine", Color::rgba8(246, 246, 244)},
        {ui::action<&F::onMahagonyClicked>(""), "Mahagony", Color::rgba8(120, 46, 32)},
        {ui::action<&F::onSilverBrushClicked>(""), "Silver Brush", Color::rgba8(176, 180, 186)},
        {ui::action<&F::onFlemishGoldClicked>(""), "Flemish Gold", Color::rgba8(190, 150, 70)},
        {ui::action<&F::onWalnutClicked>(""), "Walnut", Color::rgba8(110, 76, 50)},
    }};
    for (size_t i = 0; i < finishButtons.size(); ++i) {
        const FinishButton& f = finishButtons[i];
        SceneObject& cell =
            ui::area(finishObject, fmt::format("TextureFrame {}", i), Place::sized(140, 260));
        finishes->TextureFrame.push_back(
            &ui::image(cell, "Frame", Color::white(), Place::at(Align::Top, 0, 0, 136, 136)));
        auto& b = ui::button(cell, *finishes, f.row, Place::at(Align::Top, 0, -8, 120, 120));
        b.object().getComponent<platform::Image>()->color = f.colour;
        ui::label(cell, "Text", f.caption, Place::at(Align::Bottom, 0, 0, 140, 110), 26).color =
            theme::muted;
    }

    m.HandlePanel = &titled(panels, "HandlePanel", "Handles", Place::fill());
    SceneObject& styles = ui::area(*m.HandlePanel, "Styles", Place::fill(20, 200, 20, 90));
    ui::grid(styles, {230, 100}, {12, 12}, 4);
    const std::array<const char*, 9> styleNames{"Inline", "Flush",   "Pull", "Scroll", "Patio",
                                                "D-Line", "Bi-Fold", "DSC",  "Offset"};
    for (size_t i = 0; i < styleNames.size(); ++i) {
        SceneObject& t = tile(styles, fmt::format("_handlesType {}", i).c_str(), styleNames[i],
                              Place::sized(230, 100));
        t.setActive(false);
        m._handlesType.push_back(&t);
    }
    m._HandleColorPanel = &ui::area(*m.HandlePanel, "_HandleColorPanel", Place::bottom(180, 10));

    m.glassPanel = &titled(panels, "glassPanel", "Glass", Place::fill());
    SceneObject& glassRow = ui::area(*m.glassPanel, "Glasses", Place::fill(20, 40, 20, 90));
    ui::horizontal(glassRow, 16, {}, Align::Centre);
    tile(glassRow, "Single", "Single", Place::sized(220, 160));
    tile(glassRow, "Double", "Double", Place::sized(220, 160));
    m.TripleGlass = &tile(glassRow, "TripleGlass", "Triple", Place::sized(220, 160));
    m.FrostedGlass = &tile(glassRow, "FrostedGlass", "Frosted", Place::sized(220, 160));
    m.FrostedGlass->setActive(false);

    m.TrimsPanel = &titled(panels, "TrimsPanel", "Trims", Place::fill());
    SceneObject& trimRow = ui::area(*m.TrimsPanel, "Trims", Place::fill(20, 40, 20, 90));
    ui::horizontal(trimRow, 16, {}, Align::Centre);
    for (const char* t : {"Bullnose", "L-Trim", "Pencil", "Quadrant"})
        tile(trimRow, t, t, Place::sized(220, 160));

    m.meshPanel = &titled(panels, "meshPanel", "Mesh", Place::fill());
    SceneObject& meshRow = ui::area(*m.meshPanel, "Meshes", Place::fill(20, 120, 20, 90));
    ui::horizontal(meshRow, 16, {}, Align::Centre);
    m._NormalMesh = &tile(meshRow, "_NormalMesh", "Normal", Place::sized(220, 160));
    m._PullDownMesh = &tile(meshRow, "_PullDownMesh", "Pull-down", Place::sized(220, 160));
    m._pleatedMesh = &tile(meshRow, "_pleatedMesh", "Pleated", Place::sized(220, 160));
    m._slidingMesh = &tile(meshRow, "_slidingMesh", "Sliding", Place::sized(220, 160));
    m._messageMesh = &ui::label(*m.meshPanel, "_messageMesh", "This window has no mesh option.",
                                Place::bottom(100, 20), 36)
                          .object();

    m.barPanel = &titled(panels, "barPanel", "Grills and bars", Place::fill());
    SceneObject& barRow = ui::area(*m.barPanel, "Bars", Place::fill(20, 120, 20, 90));
    ui::horizontal(barRow, 16, {}, Align::Centre);
    m._SingleGeorgian = &tile(barRow, "_SingleGeorgian", "Single Georgian", Place::sized(260, 160));
    m._DoubleGeorgian = &tile(barRow, "_DoubleGeorgian", "Double Georgian", Place::sized(260, 160));
    m._Grill = &tile(barRow, "_Grill", "Grill", Place::sized(260, 160));
    m._messageBar =
        &ui::label(*m.barPanel, "_messageBar", "Georgian bars come with single or double glass.",
                   Place::bottom(100, 20), 34)
             .object();
    // The first step leaves the bars panel as the scene has it.
    m.barPanel->setActive(false);
}

void stepButtons(SceneObject& root, M& m) {
    SceneObject& bar = ui::panel(root, "BottomBar", theme::ink, Place::bottom(kBottomBar));
    struct Pair {
        const char* back;
        Handler onBack;
        SceneObject* M::*backField;
        const char* forward;
        Handler onForward;
        SceneObject* M::*forwardField;
    };
    // A row named after the field that holds its button.
    auto row = [](const char* field, Handler h, const char* caption) {
        return ui::Action<M>{field, h, caption};
    };
    const std::array<Pair, 8> pairs{{
        {"_backFromColorPanel", &M::onbackFromColorSelClick, &M::_backFromColorPanel,
         "_forwardFromColorPanel", &M::onforwardFromColorClick, &M::_forwardFromColorPanel},
        {"_backFromWindowSelPanel", &M::onbackFromWinSelClick, &M::_backFromWindowSelPanel,
         "_forwardFromWindowSelPanel", &M::onforwardFromSelClick, &M::_forwardFromWindowSelPanel},
        {"_backFromTextureSelPanel", &M::onBackfromTextureSel, &M::_backFromTextureSelPanel,
         "_forwardFromTextureSelPanel", &M::onForwardFromTextureSel,
         &M::_forwardFromTextureSelPanel},
        {"_backFromHandlePanel", &M::onBackfromHandlesSel, &M::_backFromHandlePanel,
         "_forwardFromHandlePanel", &M::onforwardFromHandlesClick, &M::_forwardFromHandlePanel},
        {"_backFromGlassPanel", &M::onBackfromGlassSel, &M::_backFromGlassPanel,
         "_forwardFromGlassPanel", &M::onforwardFromGlassClick, &M::_forwardFromGlassPanel},
        {"_backFromTrimPanel", &M::onBackfromTrimClick, &M::_backFromTrimPanel,
         "_forwardFromTrimPanel", &M::onforwardFromTrimsClick, &M::_forwardFromTrimPanel},
        {"_backFromMeshPanel", &M::onBackfromMeshSel, &M::_backFromMeshPanel,
         "_forwardFromMeshPanel", &M::onforwardFromMeshClick, &M::_forwardFromMeshPanel},
        {"_backFromBarPanel", &M::onBackfromGrillsBarsSel, &M::_backFromBarPanel,
         "_forwardFromBarPanel", &M::onforwardFromGrillsBarsClick, &M::_forwardFromBarPanel},
    }};
    for (const Pair& p : pairs) {
        m.*p.backField = &ui::button(bar, m, row(p.back, p.onBack, "Back"),
                                     Place::at(Align::Left, 30, 0, 260, 130))
                              .object();
        auto& next = ui::button(bar, m, row(p.forward, p.onForward, "Next"),
                                Place::at(Align::Right, -30, 0, 260, 130));
        next.object().getComponent<platform::Image>()->color = theme::accent;
        m.*p.forwardField = &next.object();
        (m.*p.backField)->setActive(false);
        (m.*p.forwardField)->setActive(false);
    }
    ui::field<&M::Visualise>(m, ui::button<&M::onVisualizeClicked>(
                                    bar, m, Place::at(Align::Centre, 0, 0, 300, 130), "Visualise"));
    // Final screen.
    ui::field<&M::_FinalToMenu>(m, ui::button<&M::onFinalToMenuClicked>(
                                       bar, m, Place::at(Align::Left, 30, 0, 260, 130), "Home"));
    m._FinalToMenu->setActive(false);
}

void finalScreen(SceneObject& root, M& m) {
    // The final card: shown by the final screen and slid up by the house animation.
    SceneObject& done = ui::area(root, "Share", Place::at(Align::Bottom, 0, kBottomBar, 1080, 420));
    m.Share = &done;
    auto& anim = done.addComponent<platform::Animator>();
    anim.addState("Shown").add(
        platform::AnimatorEffect::value(-100, kBottomBar, 0.6f, [](SceneObject& o, float v) {
            if (auto* r = o.getComponent<platform::RectArea>())
                r->anchoredPosition.y = v;
        }));
    anim.setEnabled(false);
    m._HouseAnim = &anim;
    SceneObject& card = ui::panel(done, "Card", theme::surface, Place::fill(40, 0, 40, 20));
    ui::label(card, "Text", "Your window is ready", Place::at(Align::Top, 0, -20, 900, 70), 44);
    ui::style(
        ui::button<&M::onSaveClicked>(card, m, Place::at(Align::Top, -200, -100, 340, 100), "Save"),
        theme::button::primary);
    ui::button<&M::onShareClicked>(card, m, Place::at(Align::Top, 200, -100, 340, 100), "Share");
    SceneObject& links = ui::area(card, "socialLinks", Place::bottom(120, 20, 40));
    ui::horizontal(links, 16, {}, Align::Centre);
    for (const auto& link : socialLinks()) {
        std::string url = link.url;
        ui::button(
            links, "OpenSocialLink", link.name, [&m, url] { m.OpenSocialLink(url); },
            Place::sized(220, 100), link.name);
    }
    done.setActive(false);
}

void viewControls(SceneObject& root, M& m) {
    SceneObject& touch =
        ui::area(root, "_gyroTouchUi", Place::fill(0, kBottomBar + kPanelArea, 0, 300));
    m._gyroTouchUi = &touch;
    ui::field<&M::intButton>(
        m, ui::button<&M::onInteriorClicked>(touch, m, Place::at(Align::TopLeft, 20, -20, 220, 90),
                                             "Inside"));
    ui::field<&M::extButton>(
        m, ui::button<&M::onExteriorClicked>(touch, m, Place::at(Align::TopLeft, 20, -20, 220, 90),
                                             "Outside"));
    ui::button<&M::onZoomClidked>(touch, m, Place::at(Align::TopRight, -20, -20, 100, 90), "+");
    ui::button<&M::ZoomOut>(touch, m, Place::at(Align::TopRight, -130, -20, 100, 90), "-");
    SceneObject& sliderParent =
        ui::area(touch, "SliderParent", Place::at(Align::Bottom, 0, 30, 700, 36));
    auto& slider =
        ui::field<&M::_Slider>(m, ui::slider(sliderParent, {}, 0, 1, 0.5f, Place::fill()));
    ui::bind<&M::OnSliderChange>(slider.onValueChanged, m);
}

void journeyPanel(SceneObject& root, M& m) {
    SceneObject& side = ui::field<&M::_rightPanelSideButton>(
                            m, ui::button<&M::onRightSideButtonClicked>(
                                   root, m, Place::at(Align::Right, 0, 200, 90, 260), "<"))
                            .object();
    // Opening hides the tab; the end of the closing slide shows it again.
    side.getComponent<platform::Button>()->onClick.add([&side] { side.setActive(false); });

    SceneObject& panel =
        ui::panel(root, "_JourneyPanel", Color::white(),
                  Place::at(Align::Right, kJourneyWidth, -60, kJourneyWidth, 1300));
    m._JourneyPanel = &panel;
    auto& anim = panel.addComponent<platform::Animator>();
    anim.addState("Closed");
    anim.addState("RightSlider").add(slideX(kJourneyWidth, 0));
    auto& back = anim.addState("RightSliderBack");
    back.add(slideX(0, kJourneyWidth));
    back.onEnd = [&m](SceneObject&) { m.onRightCloseAnmComp(); };
    anim.addState("RightExpander").add(width(kJourneyWidth, kJourneyWide));
    anim.addState("RightCollapse").add(width(kJourneyWide, kJourneyWidth));
    m._rightPanelAnim = &anim;

    ui::label(panel, "Title", "Your window", Place::at(Align::TopLeft, 30, -20, 400, 70), 44)
        .color = theme::ink;
    ui::button<&M::onRightCloseButtonClicked>(panel, m,
                                              Place::at(Align::TopRight, -20, -20, 90, 80), "X");
    m._rightpanelClose =
        &ui::area(panel, "_rightpanelClose", Place::at(Align::TopRight, -120, -20, 10, 10));
    ui::button<&M::onRightSideExpander>(panel, m, Place::at(Align::TopRight, -120, -20, 90, 80),
                                        "<>");
    ui::button<&M::onRightSideCollapse>(panel, m, Place::at(Align::TopRight, -220, -20, 90, 80),
                                        "><");

    SceneObject& list = ui::area(panel, "Lines", Place::fill(20, 20, 20, 110));
    ui::vertical(list, 6);
    auto line = [&](const char* name, const char* caption) -> SceneObject& {
        SceneObject& l = ui::area(list, name, Place::sized(kJourneyWidth - 40, 84));
        ui::label(l, "Caption", caption, Place::at(Align::Left, 10, 0, 220, 70), 30, Align::Left)
            .color = theme::muted;
        return l;
    };
    auto text = [&](SceneObject& l, const char* name, float x = 240) -> platform::TextLabel& {
        return ui::label(l, name, "", Place::at(Align::Left, x, 0, 320, 70), 32, Align::Left);
    };
    // An edit slides the panel away so the step it opens can be seen.
    auto edit = [&](SceneObject& l, const ui::Action<M>& row) {
        auto& b = ui::button(l, m, row, Place::at(Align::Right, -10, 0, 130, 70));
        ui::bind<&M::onRightCloseButtonClicked>(b.onClick, m);
        m.interactive.push_back(&b);
    };
    // Blocks: environment, wall colour, window, each with expand and collapse.
    struct BlockSpec {
        const char* name;
        const char* caption;
        ui::Action<M> expand, collapse;
    };
    const std::array<BlockSpec, 3> blocks{{
        {"EnvironmentBlock", "Room", ui::action<&M::roomPanelExpanderClicked>("+"),
         ui::action<&M::roomPanelCollapseClicked>("-")},
        {"WallColourBlock", "Wall", ui::action<&M::wallColorPanelExpandClicked>("+"),
         ui::action<&M::wallColorPanelCollapse>("-")},
        {"WindowBlock", "Window", ui::action<&M::widnowPanelExpand>("+"),
         ui::action<&M::windowPanelCollapse>("-")},
    }};
    std::array<SceneObject*, 3> details{};
    for (size_t i = 0; i < blocks.size(); ++i) {
        SceneObject& head = line(blocks[i].name, blocks[i].caption);
        auto& ex = ui::button(head, m, blocks[i].expand, Place::at(Align::Left, 240, 0, 80, 70));
        auto& co = ui::button(head, m, blocks[i].collapse, Place::at(Align::Left, 240, 0, 80, 70));
        ex.object().setActive(false);
        m.expandorcollapse.push_back(&ex.object());
        m.expandorcollapse.push_back(&co.object());
        SceneObject& d = ui::area(list, fmt::format("scalePanels {}", i).c_str(),
                                  Place::sized(kJourneyWidth - 40, 84));
        m.scalePanels.push_back(&d);
        details[i] = &d;
    }
    m._EnvSelJourneytext = &text(*details[0], "_EnvSelJourneytext", 40);
    m._wallColorimg = &ui::image(*details[1], "_wallColorimg", Color::rgba8(249, 249, 249),
                                 Place::at(Align::Left, 40, 0, 60, 60));
    m._wallColor = &text(*details[1], "_wallColor", 120);
    edit(*details[1], ui::action<&M::onColorUpdateClicked>("Edit"));
    m.windowText = &text(*details[2], "windowText", 40);
    m._SelectedWindowJourneyText = &text(*details[2], "_SelectedWindowJourneyText", 300);
    edit(*details[2], ui::action<&M::onUpdatewindowname>("Edit"));
    m.interactive.push_back(m.interactive.back()); // the family and model lines share one edit
    SceneObject& tex = line("TextureLine", "Finish");
    m._SelectedTextureJourneyText = &text(tex, "_SelectedTextureJourneyText");
    edit(tex, ui::action<&M::onUpdateTextureChange>("Edit"));
    SceneObject& hnd = line("HandleLine", "Handle");
    m._SelectedHandleJourneyText = &text(hnd, "_SelectedHandleJourneyText");
    m._DynamicHandleColorJourneyText = &text(hnd, "_DynamicHandleColorJourneyText", 420);
    edit(hnd, ui::action<&M::onUpdateHandleChange>("Edit"));
    m.interactive.push_back(m.interactive.back());
    SceneObject& trims = line("TrimsLine", "Trims");
    m._SelectedTrimJourneyText = &text(trims, "_SelectedTrimJourneyText");
    edit(trims, ui::action<&M::onUpdateTrimsChange>("Edit"));
    SceneObject& gl = line("GlassLine", "Glass");
    m._SelectedGlassJourneyText = &text(gl, "_SelectedGlassJourneyText");
    edit(gl, ui::action<&M::onUpdateGlassChange>("Edit"));
    SceneObject& mesh = line("MeshLine", "Mesh");
    m._SelectedMeshJourneyText = &text(mesh, "_SelectedMeshJourneyText");
    edit(mesh, ui::action<&M::onUpdateMeshChange>("Edit"));
    SceneObject& bars = line("BarLine", "Grills/Bars");
    m._SelectedBarJourneyText = &text(bars, "_SelectedBarJourneyText");
    edit(bars, ui::action<&M::onUpdateBarChange>("Edit"));
    SceneObject& doneLine = line("DoneLine", "");
    ui::field<&M::interactive>(m,
                               ui::button<&M::onRightCloseButtonClicked>(
                                   doneLine, m, Place::at(Align::Right, -10, 0, 200, 70), "Done"));

    // What is saved and sent, kept out of sight.
    SceneObject& record = ui::area(panel, "JourneyRecord", Place::fill());
    record.setActive(false);
    m._selectedEnvironment = &ui::label(record, "_selectedEnvironment", "");
    m._DynamicTextureJourneyText = &ui::label(record, "_DynamicTextureJourneyText", "");
    m._DynamicHandleJourneyText = &ui::label(record, "_DynamicHandleJourneyText", "");
    m._DynamicTrimsJourneyText = &ui::label(record, "_DynamicTrimsJourneyText", "");
    m._DynamicGlassJourneyText = &ui::label(record, "_DynamicGlassJourneyText", "");
    m._DynamicMeshJourneyText = &ui::label(record, "_DynamicMeshJourneyText", "");
    m._DynamicBarJourneyText = &ui::label(record, "_DynamicBarJourneyText", "");
}

void editBars(SceneObject& root, M& m) {
    auto barPanel = [&](const char* name) -> SceneObject& {
        SceneObject& b = ui::panel(root, name, theme::ink, Place::bottom(kBottomBar));
        b.setActive(false);
        return b;
    };
    SceneObject& window = barPanel("bottomChange 0");
    ui::button<&M::updatewindowChange>(window, m, Place::at(Align::Right, -30, 0, 260, 130),
                                       "Update");
    ui::button<&M::cancelwindowchange>(window, m, Place::at(Align::Left, 30, 0, 260, 130),
                                       "Cancel");
    m.bottomChange.push_back(&window);
    static const std::array<ui::Action<M>, 6> closers{
        ui::action<&M::onUpdatefromTexture>("Update"), ui::action<&M::UpdateHandle>("Update"),
        ui::action<&M::UpdateTrims>("Update"),         ui::action<&M::UpdateGlass>("Update"),
        ui::action<&M::UpdateMesh>("Update"),          ui::action<&M::UpdateBar>("Update"),
    };
    for (size_t i = 0; i < closers.size(); ++i) {
        SceneObject& b = barPanel(fmt::format("bottomChange {}", i + 1).c_str());
        ui::button(b, m, closers[i], Place::at(Align::Centre, 0, 0, 360, 130));
        m.bottomChange.push_back(&b);
    }
    m.bottompanelUpdate = &barPanel("bottompanelUpdate");
    ui::field<&M::updatefromColor>(
        m, ui::button<&M::UpdateFromColor>(*m.bottompanelUpdate, m,
                                           Place::at(Align::Right, -30, 0, 260, 130), "Update"));
    ui::field<&M::cancelfromColor>(
        m, ui::button<&M::CancelFromColor>(*m.bottompanelUpdate, m,
                                           Place::at(Align::Left, 30, 0, 260, 130), "Cancel"));
    m._RightColorPanel =
        &titled(root, "_RightColorPanel", "Wall colour", Place::at(Align::Right, -20, 0, 340, 600));
    colourSwatches(*m._RightColorPanel, m, false);
    m._RightColorPanel->setActive(false);
}

void overlays(platform::Engine& engine, M& m) {
    SceneObject& top = ui::canvas(engine, "WarningCanvas", 20);
    ui::field<&M::_WarningPanel>(m, ui::panel(top, {}, theme::dim));
    m._wrongSelection =
        &ui::panel(*m._WarningPanel, "_wrongSelection", Color::white(), Place::centre(860, 420));
    ui::label(*m._wrongSelection, "Text", "Please select a window to continue.",
              Place::at(Align::Top, 0, -60, 780, 140), 42);
    ui::button<&M::onOkayFromWrongSelClicked>(*m._wrongSelection, m,
                                              Place::at(Align::Bottom, 0, 40, 300, 120), "OK");
    m._WarningPanel->setActive(false);
    m._wrongSelection->setActive(false);

    ui::field<&M::_ExitWarning>(m, ui::panel(top, {}, theme::dim));
    SceneObject& box = ui::panel(*m._ExitWarning, "Box", Color::white(), Place::centre(860, 460));
    ui::label(box, "Text", "Leave this window? Your choices will be cleared.",
              Place::at(Align::Top, 0, -50, 780, 180), 42);
    ui::button<&M::onNoFromWarningPanelClicked>(
        box, m, Place::at(Align::BottomLeft, 60, 40, 320, 120), "No");
    ui::style(ui::button<&M::onYesFromWarningPanelClicked>(
                  box, m, Place::at(Align::BottomRight, -60, 40, 320, 120), "Yes"),
              theme::button::primary);
    m._ExitWarning->setActive(false);

    SceneObject& view = ui::canvas(engine, "VisualiseCanvas", 10);
    m._gyroTouchFull = &ui::area(view, "_gyroTouchFull");
    ui::field<&M::_customise>(
        m, ui::button<&M::onCustomiseClicked>(view, m, Place::at(Align::Bottom, 0, 60, 360, 130),
                                              "Customise"));
}

void buildScene(platform::Engine& engine, bool balcony) {
    addSurvivingObjects(engine);
    SceneObject& controller = engine.createObject("stepsManager");
    M& m = controller.addComponent<M>();
    m.imagectr = &engine.createObject("imagectr").addComponent<ImagePickAndSave>();
    auto& saver = engine.createObject("DesignSaver").addComponent<customise::DesignSaver>();
    saver.settings.category_type = "0";
    saver.settings.record = [&m] { return m.record(); };
    saver.imagectr = m.imagectr;
    m.saver = &saver;

    SceneObject& root = ui::canvas(engine, "BackgroundCanvas", 0);
    m.BackgroundCanvas = root.getComponent<platform::Canvas>();
    customiseCasement* finishes = nullptr;
    viewControls(root, m);
    header(root, m);
    stepPanels(root, m, finishes);
    finalScreen(root, m);
    stepButtons(root, m);
    journeyPanel(root, m);
    editBars(root, m);
    overlays(engine, m);
    buildRoomWindowModels(engine, m, *finishes, balcony);
    SceneObject& saving = ui::canvas(engine, "SaveCanvas", 25);
    customise::buildSaveControls(saving, saver, "customisedWindowNameInput");
    m.customisedWindowNameInput = saver.nameInput;
    saver._gyroTouchUi = m._gyroTouchUi;
    SceneObject& extras = ui::canvas(engine, "OverlayCanvas", 30);
    addOnBoarding(extras);
    addFadeOut(engine, 1.0f);
}

} // namespace

void buildRoomWindowScene(platform::Engine& engine) {
    buildScene(engine, false);
}

void buildRoomWindowBalconyScene(platform::Engine& engine) {
    buildScene(engine, true);
}

void registerRoomWindowScenes(platform::SceneRegistry& registry) {
    registry.add("New_AllComplete Customise 1", buildRoomWindowScene);
    registry.add("New_AllComplete CustomiseBal", buildRoomWindowBalconyScene);
}

} // namespace talvero
