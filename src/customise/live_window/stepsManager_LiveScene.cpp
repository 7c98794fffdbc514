#include "customise/common/finishes/customiseCasement.h"
#include "customise/common/live/LiveBackground.h"
#include "customise/common/models/UpvcWindowCatalogue.h"
#include "customise/common/room/RoomSet.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/live_window/LiveWindowScenes.h"
#include "customise/live_window/stepsManager_Live.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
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
using platform::Vec3;
using platform::ui::Place;
using M = stepsManager_Live;
using Handler = void (M::*)();

constexpr float kBottomBar = 200;
constexpr float kPanelArea = 500;
constexpr float kJourneyWidth = 760;
constexpr float kJourneyWide = 980;
constexpr float kSlide = 0.35f;

platform::Sprite circleSprite(Color fill, Color ring, const char* name) {
    const int n = 64;
    std::vector<uint8_t> px(size_t(n * n * 4), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float d = std::hypot(float(x) - 31.5f, float(y) - 31.5f);
            const Color c = d < 26 ? fill : d < 31 ? ring : theme::clear;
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
    ui::label(p, "Title", title, Place::at(Align::Top, 0, -12, 1000, 56), 38).color = theme::muted;
    return p;
}

// A tile of a later step's choice, white until chosen.
SceneObject& tile(SceneObject& parent, const char* name, const char* caption) {
    SceneObject& t = ui::panel(parent, name, Color::white(), Place::sized(230, 100));
    ui::label(t, "Text", caption, Place::fill(8, 8, 8, 8), 30).color = theme::ink;
    return t;
}

platform::AnimatorEffect slideX(float from, float to) {
    return platform::AnimatorEffect::value(from, to, kSlide, [](SceneObject& o, float v) {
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
    ui::field<&M::headerText>(
        m, ui::style(ui::label(bar, {}, "Select Window", Place::at(Align::Centre, 0, -10, 560, 90)),
                     {theme::size::heading, theme::surface, false}));
    ui::field<&M::homeBtn>(m, ui::button<&M::onEnvironmentChangeClicked>(
                                  bar, m, Place::at(Align::Left, 30, -10, 170, 100), "Home"));
    ui::field<&M::editBtn>(m, ui::button<&M::onRightSideButtonClicked>(
                                  bar, m, Place::at(Align::Right, -30, -10, 190, 100), "Journey"));

    // Seven circles after the first two, seven segments between them.
    SceneObject& progress = ui::panel(root, "Progress", theme::page, Place::top(100, 200));
    m.CurrentCircle = circleSprite(theme::accent, theme::accent, "CurrentCircle");
    m.PreviousCircle = circleSprite(Color::white(), theme::line, "PreviousCircle");
    platform::Image** segments[7] = {&m._progressStep1, &m._progressStep2, &m._progressStep3,
                                     &m._progressStep4, &m._progressStep5, &m._progressStep6,
                                     &m._progressStep7};
    platform::Image** circles[6] = {&m.ThirdCircle, &m.FourthCircle,  &m.FifthCircle,
                                    &m.SixthCircle, &m.SeventhCircle, &m.EighthCircle};
    const char* circleNames[8] = {"FirstCircle", "SecondCircle", "ThirdCircle",   "FourthCircle",
                                  "FifthCircle", "SixthCircle",  "SeventhCircle", "EighthCircle"};
    const float step = 130, x0 = 85;
    for (int i = 0; i < 7; ++i) {
        const float x = x0 + step * float(i);
        ui::image(progress, fmt::format("Track {}", i), theme::line,
                  Place::at(Align::Left, x, 0, step, 10));
        platform::Image& seg = ui::image(progress, fmt::format("_progressStep{}", i + 1),
                                         theme::accent, Place::at(Align::Left, x, 0, step, 10));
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
            ui::image(progress, circleNames[i], i < 2 ? m.CurrentCircle : m.PreviousCircle,
                      Place::at(Align::Left, x0 + step * float(i) - 28, 0, 56, 56));
        if (i >= 2)
            *circles[i - 2] = &c;
    }
}

void windowStep(SceneObject& panels, M& m) {
    m.windowSelectionPanel =
        &titled(panels, "windowSelectionPanel", "Choose a window family", Place::bottom(240));
    SceneObject& families =
        ui::area(*m.windowSelectionPanel, "Families", Place::fill(10, 10, 10, 70));
    ui::horizontal(families, 10, {}, Align::Centre);
    struct FamilyButton {
        ui::Action<M> row;
        const char* prefix;
        const char* caption;
        platform::Image* M::*bg;
        platform::Image* M::*icon;
        platform::TextLabel* M::*text;
    };
    const std::array<FamilyButton, 5> familyButtons{{
        {ui::action<&M::onCasementWindowClicked>(""), "Casement", "Casement",
         &M::CasementImageBgStyle, &M::CasementImageColor, &M::CasementTextColor},
        {ui::action<&M::onTiltTurnClicked>(""), "TiltTurn", "Tilt & Turn", &M::TiltTurnImageBgStyle,
         &M::TiltTurnImageColor, &M::TiltTurnTextColor},
        {ui::action<&M::onSlidingWindowClicked>(""), "sliding", "Sliding", &M::slidingImageBgStyle,
         &M::slidingImageColor, &M::slidingTextColor},
        {ui::action<&M::onCombinationClicked>(""), "Comb", "Combination", &M::CombImageBgStyle,
         &M::CombImageColor, &M::CombTextColor},
        {ui::action<&M::onVillaClicked>(""), "Villa", "Villa", &M::VillaImageBgStyle,
         &M::VillaImageColor, &M::VillaTextColor},
    }};
    for (const FamilyButton& f : familyButtons) {
        auto& b = ui::button(families, m, f.row, Place::sized(200, 150));
        b.object().getComponent<platform::Image>()->color = theme::clear;
        m.*f.bg = &ui::image(b.object(), fmt::format("{}ImageBgStyle", f.prefix), theme::clear,
                             Place::fill());
        m.*f.icon = &ui::image(b.object(), fmt::format("{}ImageColor", f.prefix), Color::white(),
                               Place::at(Align::Top, 0, -12, 64, 64));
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
        &titled(panels, "windowTypeSelPanel", "Choose a model", Place::top(kPanelArea - 250));
    m.windowTypeText = &ui::label(*m.windowTypeSelPanel, "windowTypeText", "",
                                  Place::at(Align::TopRight, -30, -12, 300, 56), 34, Align::Right);
    m.windowTypeText->color = theme::accent;
    const std::array<std::pair<const char*, SceneObject * M::*>, 5> lists{{
        {"casementType", &M::casementType},
        {"tiltTurnType", &M::tiltTurnType},
        {"slidingType", &M::slidingType},
        {"combinationType", &M::combinationType},
        {"villaType", &M::villaType},
    }};
    for (const auto& [name, field] : lists) {
        SceneObject& p = ui::area(*m.windowTypeSelPanel, name, Place::fill(20, 20, 20, 80));
        ui::grid(p, {196, 74}, {8, 8}, 5);
        m.*field = &p;
    }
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
    for (const ModelButton& b : models) {
        auto& button =
            ui::button(*(m.*lists[size_t(b.family)].second), m, b.row, Place::sized(196, 74));
        button.object().getComponent<platform::Image>()->color = theme::pale;
        if (auto* t = button.object().findChild("Text"))
            t->getComponent<platform::TextLabel>()->fontSize = 28;
    }
}

customiseCasement& finishStep(SceneObject& panels, M& m) {
    m.texturePanel = &titled(panels, "texturePanel", "Choose a finish", Place::fill());
    SceneObject& holder =
        ui::area(*m.texturePanel, "customiseCasement", Place::fill(20, 20, 20, 80));
    auto& finishes = holder.addComponent<customiseCasement>();
    ui::grid(holder, {140, 240}, {8, 8}, 7);
    using F = customiseCasement;
    struct FinishButton {
        ui::Action<F> row;
        const char* caption;
        Color colour;
    };
    const std::array<FinishButton, 7> buttons{{
        {ui::action<&F::onDarkOakClicked>(""), "Dark Oak", Color::rgba8(92, 58, 36)},
        {ui::action<&F::onLightOakClicked>(""), "Light Oak", Color::rgba8(196, 150, 98)},
        {ui::action<&F::onWhitePristineClicked>(""), "White Pristine", Color::rgba8(246, 246, 244)},
        {ui::action<&F::onMahagonyClicked>(""), "Mahagony", Color::rgba8(120, 46, 32)},
        {ui::action<&F::onSilverBrushClicked>(""), "Silver Brush", Color::rgba8(176, 180, 186)},
        {ui::action<&F::onFlemishGoldClicked>(""), "Flemish Gold", Color::rgba8(190, 150, 70)},
        {ui::action<&F::onWalnutClicked>(""), "Walnut", Color::rgba8(110, 76, 50)},
    }};
    for (size_t i = 0; i < buttons.size(); ++i) {
        SceneObject& cell =
            ui::area(holder, fmt::format("TextureFrame {}", i), Place::sized(140, 240));
        finishes.TextureFrame.push_back(
            &ui::image(cell, "Frame", Color::white(), Place::at(Align::Top, 0, 0, 136, 136)));
        auto& b =
            ui::button(cell, finishes, buttons[i].row, Place::at(Align::Top, 0, -8, 120, 120));
        b.object().getComponent<platform::Image>()->color = buttons[i].colour;
        ui::label(cell, "Text", buttons[i].caption, Place::at(Align::Bottom, 0, 0, 140, 100), 26)
            .color = theme::muted;
    }
    return finishes;
}

// The handle, glass, trims, mesh and bars panels with the choices that a model pick offers.
void optionSteps(SceneObject& panels, M& m) {
    auto grid = [](SceneObject& panel) -> SceneObject& {
        SceneObject& g = ui::area(panel, "Choices", Place::fill(20, 20, 20, 80));
        ui::grid(g, {230, 100}, {12, 12}, 4);
        return g;
    };
    m.HandlePanel = &titled(panels, "HandlePanel", "Choose a handle", Place::fill());
    SceneObject& types = grid(*m.HandlePanel);
    for (const char* caption :
         {"Inline", "Flush", "Pull", "Scroll", "Patio", "D-Line", "Bi-Fold", "DSC", "Offset"}) {
        SceneObject& t =
            tile(types, fmt::format("_handlesType {}", m._handlesType.size()).c_str(), caption);
        t.setActive(false);
        m._handlesType.push_back(&t);
    }
    m._HandleColorPanel = &ui::area(*m.HandlePanel, "_HandleColorPanel", Place::bottom(150, 10));

    m.glassPanel = &titled(panels, "glassPanel", "Choose the glass", Place::fill());
    SceneObject& glass = grid(*m.glassPanel);
    tile(glass, "SingleGlass", "Single");
    tile(glass, "DoubleGlass", "Double");
    m.TripleGlass = &tile(glass, "TripleGlass", "Triple");
    m.FrostedGlass = &tile(glass, "FrostedGlass", "Frosted");

    m.TrimsPanel = &titled(panels, "TrimsPanel", "Choose trims", Place::fill());
    SceneObject& trims = grid(*m.TrimsPanel);
    for (const char* caption : {"Bullnose", "L-Trim", "Pencil", "Quadrant"})
        tile(trims, caption, caption);

    m.meshPanel = &titled(panels, "meshPanel", "Choose a mesh", Place::fill());
    SceneObject& mesh = grid(*m.meshPanel);
    m._NormalMesh = &tile(mesh, "_NormalMesh", "Normal");
    m._PullDownMesh = &tile(mesh, "_PullDownMesh", "Pull-down");
    m._pleatedMesh = &tile(mesh, "_pleatedMesh", "Pleated");
    m._slidingMesh = &tile(mesh, "_slidingMesh", "Sliding");
    m._messageMesh = &ui::label(*m.meshPanel, "_messageMesh", "No mesh for this window",
                                Place::at(Align::Bottom, 0, 30, 900, 60), 32)
                          .object();

    m.barPanel = &titled(panels, "barPanel", "Choose grills or bars", Place::fill());
    SceneObject& bars = grid(*m.barPanel);
    m._SingleGeorgian = &tile(bars, "_SingleGeorgian", "Single Georgian");
    m._DoubleGeorgian = &tile(bars, "_DoubleGeorgian", "Double Georgian");
    m._Grill = &tile(bars, "_Grill", "Grill");
    m._messageBar = &ui::label(*m.barPanel, "_messageBar", "Georgian bars come with single glass",
                               Place::at(Align::Bottom, 0, 30, 900, 60), 32)
                         .object();
    m._GyroScript = &ui::area(panels, "_GyroScript", Place::fill());
}

void stepButtons(SceneObject& root, M& m) {
    SceneObject& bar = ui::panel(root, "BottomBar", theme::ink, Place::bottom(kBottomBar));
    struct Pair {
        ui::Action<M> back;
        SceneObject* M::*backField;
        ui::Action<M> forward;
        SceneObject* M::*forwardField;
    };
    auto row = [](const char* field, Handler h, const char* caption) {
        return ui::Action<M>{field, h, caption};
    };
    const std::array<Pair, 7> pairs{{
        {row("_backFromWindowSelPanel", &M::onbackFromWinSelClick, "Back"),
         &M::_backFromWindowSelPanel,
         row("_forwardFromWindowSelPanel", &M::onforwardFromSelClick, "Next"),
         &M::_forwardFromWindowSelPanel},
        {row("_backFromTextureSelPanel", &M::onBackfromTextureSel, "Back"),
         &M::_backFromTextureSelPanel,
         row("_forwardFromTextureSelPanel", &M::onForwardFromTextureSel, "Next"),
         &M::_forwardFromTextureSelPanel},
        {row("_backFromHandlePanel", &M::onBackfromHandlesSel, "Back"), &M::_backFromHandlePanel,
         row("_forwardFromHandlePanel", &M::onforwardFromHandlesClick, "Next"),
         &M::_forwardFromHandlePanel},
        {row("_backFromGlassPanel", &M::onBackfromGlassSel, "Back"), &M::_backFromGlassPanel,
         row("_forwardFromGlassPanel", &M::onforwardFromGlassClick, "Next"),
         &M::_forwardFromGlassPanel},
        {row("_backFromTrimPanel", &M::onBackfromTrimClick, "Back"), &M::_backFromTrimPanel,
         row("_forwardFromTrimPanel", &M::onforwardFromTrimsClick, "Next"),
         &M::_forwardFromTrimPanel},
        {row("_backFromMeshPanel", &M::onBackfromMeshSel, "Back"), &M::_backFromMeshPanel,
         row("_forwardFromMeshPanel", &M::onforwardFromMeshClick, "Next"),
         &M::_forwardFromMeshPanel},
        {row("_backFromBarPanel", &M::onBackfromGrillsBarsSel, "Back"), &M::_backFromBarPanel,
         row("_forwardFromBarPanel", &M::onforwardFromGrillsBarsClick, "Next"),
         &M::_forwardFromBarPanel},
    }};
    for (const Pair& p : pairs) {
        m.*p.backField =
            &ui::button(bar, m, p.back, Place::at(Align::Left, 30, 0, 260, 130)).object();
        auto& next = ui::button(bar, m, p.forward, Place::at(Align::Right, -30, 0, 260, 130));
        next.object().getComponent<platform::Image>()->color = theme::accent;
        m.*p.forwardField = &next.object();
        (m.*p.backField)->setActive(false);
        (m.*p.forwardField)->setActive(false);
    }
    ui::field<&M::Visualise>(m, ui::button<&M::onVisualizeClicked>(
                                    bar, m, Place::at(Align::Centre, 0, 0, 300, 130), "Visualise"));
    ui::field<&M::_FinalToMenu>(m, ui::button<&M::onFinalToMenuClicked>(
                                       bar, m, Place::at(Align::Left, 30, 0, 260, 130), "Home"));
    m._FinalToMenu->setActive(false);
}

void backgroundControls(SceneObject& root, M& m) {
    SceneObject& row =
        ui::area(root, "BackgroundButtons", Place::at(Align::TopLeft, 20, -320, 520, 100));
    ui::horizontal(row, 16);
    ui::button<&M::OnPressShowPicker>(row, m, Place::sized(250, 96), "Photo");
    ui::button<&M::LiveViewRender>(row, m, Place::sized(250, 96), "Camera");
}

void finalScreen(SceneObject& root, M& m) {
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

void journeyPanel(SceneObject& root, M& m) {
    SceneObject& side = ui::field<&M::_rightPanelSideButton>(
                            m, ui::button<&M::onRightSideButtonClicked>(
                                   root, m, Place::at(Align::Right, 0, 200, 90, 260), "<"))
                            .object();
    side.getComponent<platform::Button>()->onClick.add([&side] { side.setActive(false); });

    SceneObject& panel =
        ui::panel(root, "_JourneyPanel", Color::white(),
                  Place::at(Align::Right, kJourneyWidth, -60, kJourneyWidth, 1200));
    m._JourneyPanel = &panel;
    auto& anim = panel.addComponent<platform::Animator>();
    anim.addState("Closed");
    anim.addState("RightSlider").add(slideX(kJourneyWidth, 0));
    auto& back = anim.addState("RightSliderBack");
    back.add(slideX(0, kJourneyWidth));
    back.onEnd = [&m](SceneObject&) { m.onRightCloseAnmComp(); };
    anim.addState("RightExpander 1").add(width(kJourneyWidth, kJourneyWide));
    anim.addState("RightCollapse 1").add(width(kJourneyWide, kJourneyWidth));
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
    struct BlockSpec {
        const char* name;
        const char* caption;
        ui::Action<M> expand, collapse;
    };
    const std::array<BlockSpec, 2> blocks{{
        {"EnvironmentBlock", "Background", ui::action<&M::roomPanelExpanderClicked>("+"),
         ui::action<&M::roomPanelCollapseClicked>("-")},
        {"WindowBlock", "Window", ui::action<&M::widnowPanelExpand>("+"),
         ui::action<&M::windowPanelCollapse>("-")},
    }};
    std::array<SceneObject*, 2> details{};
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
    m.windowText = &text(*details[1], "windowText", 40);
    m._SelectedWindowJourneyText = &text(*details[1], "_SelectedWindowJourneyText", 300);
    // Element 0 changes the background; the window edit serves 1 and 2.
    m.interactive.push_back(&ui::button<&M::OnPressShowPicker>(
        *details[0], m, Place::at(Align::Right, -10, 0, 130, 70), "Photo"));
    edit(*details[1], ui::action<&M::onUpdatewindowname>("Edit"));
    m.interactive.push_back(m.interactive.back());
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
    auto barPanel = [&](int index) -> SceneObject& {
        SceneObject& b = ui::panel(root, fmt::format("bottomChange {}", index), theme::ink,
                                   Place::bottom(kBottomBar));
        b.setActive(false);
        m.bottomChange.push_back(&b);
        return b;
    };
    SceneObject& window = barPanel(0);
    ui::button<&M::updatewindowChange>(window, m, Place::at(Align::Right, -30, 0, 260, 130),
                                       "Update");
    ui::button<&M::cancelwindowchange>(window, m, Place::at(Align::Left, 30, 0, 260, 130),
                                       "Cancel");
    static const std::array<ui::Action<M>, 6> closers{
        ui::action<&M::onUpdatefromTexture>("Update"), ui::action<&M::UpdateHandle>("Update"),
        ui::action<&M::UpdateTrims>("Update"),         ui::action<&M::UpdateGlass>("Update"),
        ui::action<&M::UpdateMesh>("Update"),          ui::action<&M::UpdateBar>("Update"),
    };
    for (size_t i = 0; i < closers.size(); ++i)
        ui::button(barPanel(int(i) + 1), m, closers[i], Place::at(Align::Centre, 0, 0, 360, 130));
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
    ui::field<&M::_customise>(
        m, ui::button<&M::onCustomiseClicked>(view, m, Place::at(Align::Bottom, 0, 60, 360, 130),
                                              "Customise"));
}

// The camera, the two background planes far behind the window and the 20 windows.
void liveModels(platform::Engine& engine, M& m, live::LiveBackground& bg,
                customiseCasement& finishes) {
    SceneObject& root = engine.createObject("LiveView");
    SceneObject& cam = engine.createObject("Main Camera", &root);
    cam.setTag(platform::Camera::kMainTag);
    cam.transform().setLocalPosition({0, 1.25f, -4.2f});
    cam.transform().lookAt({0, 1.1f, 0});
    auto& camera = cam.addComponent<platform::Camera>();
    camera.fieldOfView = 60;
    camera.nearClip = 0.1f;
    camera.farClip = 100;
    camera.clearColour = Color::rgba8(30, 34, 40);
    platform::lighting(engine).ambient = Color(0.62f, 0.62f, 0.64f, 1);
    SceneObject& light = engine.createObject("Light", &root);
    light.transform().setLocalRotation(platform::Quat::lookRotation({0.25f, -0.6f, 0.75f}));
    light.addComponent<platform::Light>(Color::rgba8(255, 250, 240), 0.5f);

    // Both planes fill the view behind the window, upright and facing the camera.
    auto plane = [&](const char* name) {
        SceneObject& o = engine.createObject(name, &root);
        o.transform().setLocalPosition({0, 1.1f, 8});
        o.transform().setLocalScale({8.3f, 14.8f, 1});
        auto material = platform::Material::make(
            name, Color::white(), platform::Texture::solid(Color::rgba8(40, 44, 52)));
        material->unlit = true;
        o.addComponent<platform::Renderer>(platform::MeshKind::Quad, material);
        return &o;
    };
    bg.webCameraPlane = plane("webCameraPlane");
    bg.imgPlane = plane("imgPlane");

    room::RoomSet none;
    auto cat = models::UpvcWindowCatalogue::build(engine, &root, none);
    // No wall stands in front of a live picture.
    for (SceneObject* w : cat.walls)
        if (w)
            engine.destroy(w);
    const std::array<SceneObject * M::*, 20> fields{
        &M::_CasementWindow,  &M::_Casement2Window, &M::_CasementWindow3, &M::_CasementWindow4,
        &M::_CasementWindow5, &M::_CasementWindow6, &M::_tiltTurn1,       &M::_tiltTurn2,
        &M::_slidingWindow1,  &M::_slidingWindow2,  &M::_slidingWindow3,  &M::_slidingWindow4,
        &M::_comb1,           &M::_comb2,           &M::_comb3,           &M::_comb4,
        &M::_villaWindow1,    &M::_villaWindow2,    &M::_villaWindow3,    &M::_villaWindow4};
    for (size_t i = 0; i < fields.size() && i < cat.windows.size(); ++i)
        m.*fields[i] = cat.windows[i];
    // The scene names each model as its field.
    const std::array<const char*, 20> names{
        "_CasementWindow",  "_Casement2Window", "_CasementWindow3", "_CasementWindow4",
        "_CasementWindow5", "_CasementWindow6", "_tiltTurn1",       "_tiltTurn2",
        "_slidingWindow1",  "_slidingWindow2",  "_slidingWindow3",  "_slidingWindow4",
        "_comb1",           "_comb2",           "_comb3",           "_comb4",
        "_villaWindow1",    "_villaWindow2",    "_villaWindow3",    "_villaWindow4"};
    for (size_t i = 0; i < names.size() && i < cat.windows.size(); ++i)
        if (cat.windows[i])
            cat.windows[i]->setName(names[i]);

    m._Handle = cat._Handle;
    m._HandleCase2 = cat._case2Handle;
    m._case5Handle = cat._case5Handle;
    m._case6Handle = cat._case6Handle;
    m._HandleCase3 = cat._case3Handle;
    m._case4Handle = cat._case4Handle;
    m._HandleVilla1 = cat._villa1Handle;
    m._HandleVilla2 = cat._villa2Handle;
    m._HandleVilla3 = cat._villa3Handle;
    m._villa4Handle = cat._villa4Handle;
    m._HandleTT1 = cat.HandleTT1;
    m.HandleTT2 = cat.HandleTT2;
    m._HandleComb1 = cat._HandleComb1;
    m._HandleComb2 = cat._HandleComb2;
    m._HandleComb3 = cat._HandleComb3;
    m._HandleComb4 = cat._HandleComb4;
    m._HandleSliding1 = cat._HandleSliding1;
    m._HandleSliding2 = cat._HandleSliding2;
    m._HandleSliding3 = cat._HandleSliding3;
    m._HandleSliding4 = cat._HandleSliding4;
    m._NormalmeshVilla1 = cat._NormalmeshVilla1;
    m._NormalMeshVilla2 = cat._NormalMeshVilla2;
    m._NormalMeshVilla3 = cat._NormalMeshVilla3;
    m._NormalMeshVilla4 = cat._NormalMeshVilla4;
    m._normalMeshComb4 = cat._normalMeshComb4;
    m._normalMeshSliding4 = cat._normalMeshSliding4;
    m._normalMeshComb1 = cat._normalMeshComb1;
    m._normalMeshComb3 = cat._normalMeshComb3;
    m._normalMeshSliding3 = cat._normalMeshSliding3;
    m._pulldownCasement1 = cat.pulldown[0];
    m._pulldownCasement2 = cat.pulldown[1];
    m._pulldownCasement3 = cat.pulldown[2];
    m._pulldownCasement4 = cat.pulldown[3];
    m._pulldownCasement5 = cat.pulldown[4];
    m._pulldownCasement6 = cat.pulldown[5];
    m.SingleGeorgianCasement = cat.SingleGeorgianCasement;
    m.DoubleGeorgianCasement = cat.DoubleGeorgianCasement;

    finishes.Textures = cat.Textures;
    finishes.wood = cat.wood;
    finishes.tiltTurnWood = cat.tiltTurnWood;
    finishes.CombWood = cat.CombWood;
    finishes.VillaWood = cat.VillaWood;
    finishes.SlidingWood = cat.SlidingWood;
}

} // namespace

void buildLiveWindowScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    // The background starts before the customiser's own start-up.
    auto& bg = engine.createObject("LiveBackground").addComponent<live::LiveBackground>();
    bg.variant = live::LiveBackground::Variant::StopOnPicker;
    SceneObject& controller = engine.createObject("stepsManager_Live");
    M& m = controller.addComponent<M>();
    m.background = &bg;
    m.imagectr = &engine.createObject("imagectr").addComponent<ImagePickAndSave>();
    bg.imagectr = m.imagectr;
    auto& saver = engine.createObject("DesignSaver").addComponent<customise::DesignSaver>();
    saver.settings.category_type = "0";
    saver.settings.record = [&m] { return m.record(); };
    saver.settings.notice = customise::UploadNotice::OneSecond;
    saver.imagectr = m.imagectr;
    m.saver = &saver;

    SceneObject& root = ui::canvas(engine, "BackgroundCanvas", 0);
    m.BackgroundCanvas = root.getComponent<platform::Canvas>();
    header(root, m);
    backgroundControls(root, m);
    SceneObject& panels =
        ui::area(root, "StepPanels", Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea));
    windowStep(panels, m);
    customiseCasement& finishes = finishStep(panels, m);
    optionSteps(panels, m);
    // Only the window step shows until the steps move on.
    for (SceneObject* p : {m.texturePanel, m.HandlePanel, m.glassPanel, m.TrimsPanel, m.meshPanel,
                           m.barPanel, m.windowTypeSelPanel})
        p->setActive(false);
    finalScreen(root, m);
    stepButtons(root, m);
    journeyPanel(root, m);
    editBars(root, m);
    overlays(engine, m);
    liveModels(engine, m, bg, finishes);
    SceneObject& saving = ui::canvas(engine, "SaveCanvas", 25);
    customise::buildSaveControls(saving, saver, "customisedDoorNameInput");
    m.customisedDoorNameInput = saver.nameInput;
    SceneObject& extras = ui::canvas(engine, "OverlayCanvas", 30);
    addOnBoarding(extras);
    addFadeOut(engine, 1.0f);
}

void registerLiveWindowScenes(platform::SceneRegistry& registry) {
    registry.add("NewLiveViewSelection 1", buildLiveWindowScene);
}

} // namespace talvero
