/*
 * Builds the widgets of a room window customiser and stores them in the controller's fields, with
 * button clicks bound to its methods. build() runs the private helpers in turn and calls back
 * twice, for the step panels and for the models, so that the caller can add its own content.
 * Several lists in the controller are addressed by number elsewhere, so the order in which buttons
 * and bars are added is part of the contract. Trims and bars may be absent: their handlers are
 * then empty, but their widgets are still made to keep the numbering.
 */
#include "customise/room_window/RoomStepScene.h"

#include "customise/common/save/DesignSaver.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Texture.h"
#include "shell/ShellScenes.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace talvero::room_scene {

namespace {

using platform::Align;
using platform::Color;
using M = RoomStepController;
using Handler = void (M::*)();

// The normal width of the journey panel and also the distance it slides. Moved 760 to the right of
// its place at the right edge, it is entirely off the screen.
constexpr float kJourneyWidth = 760;
constexpr float kJourneyWide = 980;
constexpr float kSlide = 0.35f;

// Draws a disc with a ring into a square RGBA texture, four bytes to a pixel, row by row. The
// texture is held by a shared pointer inside the sprite, so copies of the sprite can use the same
// one.
platform::Sprite circleSprite(Color fill, Color ring, const char* name) {
    const int n = 64;
    std::vector<uint8_t> px(size_t(n * n * 4), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // 31.5 is the middle of pixels 0 to 63, which keeps the disc symmetrical. Along the
            // middle row, x = 6 lies about 25.5 away and gets the fill, x = 5 about 26.5 and gets
            // the ring, and x = 0 about 31.5 and stays clear.
            const float d = std::hypot(float(x) - 31.5f, float(y) - 31.5f);
            Color c = d < 26 ? fill : d < 31 ? ring : theme::clear;
            uint8_t* p = &px[size_t((y * n + x) * 4)];
            // Colour parts are expected in the range 0 to 1; the cast drops the fraction, so 0.5
            // becomes 127.
            p[0] = uint8_t(c.r * 255);
            p[1] = uint8_t(c.g * 255);
            p[2] = uint8_t(c.b * 255);
            p[3] = uint8_t(c.a * 255);
        }
    return {std::make_shared<platform::Texture>(n, n, std::move(px), name), 0, 0, 0, 0, name};
}

// Moves only the horizontal position, so the vertical place given at creation is kept. An object
// without a RectArea is left alone.
platform::AnimatorEffect slideX(float from, float to, float seconds = kSlide) {
    return platform::AnimatorEffect::value(from, to, seconds, [](SceneObject& o, float v) {
        if (auto* r = o.getComponent<platform::RectArea>())
            r->anchoredPosition.x = v;
    });
}

// Changes the width alone; the position stays with slideX, so the two effects do not write the
// same value.
platform::AnimatorEffect width(float from, float to) {
    return platform::AnimatorEffect::value(from, to, kSlide, [](SceneObject& o, float v) {
        if (auto* r = o.getComponent<platform::RectArea>())
            r->sizeOffset.x = v;
    });
}

// A button named `name` calling `handler`; without one it is made but does nothing.
platform::Button& handlerButton(SceneObject& parent, const char* name,
                                const std::function<void()>& handler, const Place& place,
                                const char* caption) {
    // Calling an empty std::function throws, so a missing handler is replaced by one that does
    // nothing. This is what allows the trims and bars buttons to exist without their steps.
    return ui::button(
        parent, name, handler ? handler : [] {}, place, caption);
}

} // namespace

// The title takes 16 units of gap and 60 of height, so it ends 76 below the top. Content placed in
// such a panel starts lower, for example at 80 for the families and 90 for the swatches.
SceneObject& titled(SceneObject& parent, const char* name, const char* title, const Place& place) {
    SceneObject& p = ui::panel(parent, name, theme::surface, place);
    ui::label(p, "Title", title, Place::at(Align::Top, 0, -16, 1000, 60), 40).color = theme::muted;
    return p;
}

namespace {

void header(SceneObject& root, M& m) {
    // The bar is 200 high and the progress strip below it 100; viewControls leaves 300 free at the
    // top to match. The first heading is the same text as the header of the wall colour step.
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
    // Addresses of the controller's fields, so that the loops below can fill them by index. The
    // order must follow the names listed after them.
    platform::Image** segments[7] = {&m._progressStep1, &m._progressStep2, &m._progressStep3,
                                     &m._progressStep4, &m._progressStep5, &m._progressStep6,
                                     &m._progressStep7};
    // Six entries for eight circles: the first two have no field in the controller and do not
    // change through these pointers.
    platform::Image** circles[6] = {&m.ThirdCircle, &m.FourthCircle,  &m.FifthCircle,
                                    &m.SixthCircle, &m.SeventhCircle, &m.EighthCircle};
    const char* circleNames[8] = {"FirstCircle", "SecondCircle", "ThirdCircle",   "FourthCircle",
                                  "FifthCircle", "SixthCircle",  "SeventhCircle", "EighthCircle"};
    const char* segmentNames[7] = {"_progressStep1", "_progressStep2", "_progressStep3",
                                   "_progressStep4", "_progressStep5", "_progressStep6",
                                   "_progressStep7"};
    // Circle centres lie at 85 + 130 * i. The last is at 995, which leaves 85 on the right of a
    // width of 1080, the same as on the left.
    const float step = 130, x0 = 85;
    for (int i = 0; i < 7; ++i) {
        // The middle of the segment; taking half a step off again gives its left end. Segment 0
        // runs from 85 to 215, from one circle's centre to the next.
        const float x = x0 + step * float(i) + step / 2;
        ui::image(progress, fmt::format("Track {}", i), theme::line,
                  Place::at(Align::Left, x - step / 2, 0, step, 10));
        platform::Image& seg = ui::image(progress, segmentNames[i], theme::accent,
                                         Place::at(Align::Left, x - step / 2, 0, step, 10));
        // With a horizontal fill, the amount is the share of the segment that is drawn: 0.3 of 130
        // covers 39 units.
        seg.kind = platform::Image::Kind::Filled;
        seg.fillMethod = platform::Image::FillMethod::Horizontal;
        // Starts both empty and disabled, so only the grey track made before it can be seen until
        // a step turns it on.
        seg.setFillAmount(0);
        seg.setEnabled(false);
        *segments[i] = &seg;
    }
    // Has to follow the loop, which is what sets _progressStep2. This segment is the only one with
    // an animation: half a second from empty to full, under the state name that textureStep refers
    // to.
    auto& tick = m._progressStep2->object().addComponent<platform::Animator>();
    tick.addState("Idle");
    tick.addState("3rdTickprogress")
        .add(platform::AnimatorEffect::value(0, 1, 0.5f, [](SceneObject& o, float v) {
            if (auto* i = o.getComponent<platform::Image>())
                i->setFillAmount(v);
        }));
    for (int i = 0; i < 8; ++i) {
        // The first two circles begin with the current look and the others with the previous one.
        // Subtracting 28, half of the 56 width, puts the circle's middle on the end of its
        // segment.
        platform::Image& c =
            ui::image(progress, circleNames[i], i < 2 ? current : previous,
                      Place::at(Align::Left, x0 + step * float(i) - 28, 0, 56, 56));
        if (i >= 2)
            *circles[i - 2] = &c;
    }
}

// Serves two places: with `frames` it fills the step panel with six swatches in a row, framed and
// captioned; without, it fills the narrow edit panel with two columns of bare swatches.
void colourSwatches(SceneObject& parent, M& m, bool frames) {
    // Handlers, colours and captions are matched by index and follow the order of WallColourRow,
    // so a change to one list must be made in the others.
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
    // Six cells of 165 with five gaps of 8 take 1030 of the 1040 left by the side margins; two
    // cells of 140 with one gap take 288 of the 300 in the edit panel.
    ui::grid(row, frames ? platform::Vec2{165, 220} : platform::Vec2{140, 140}, {8, 8},
             frames ? 6 : 2);
    for (size_t i = 0; i < 6; ++i) {
        SceneObject& cell = ui::area(row, fmt::format("ColorFrame {}", i), Place::sized(165, 220));
        // Filled only by the framed call, so ColorFrame keeps one entry for each colour although
        // the swatches are built twice.
        if (frames)
            m.ColorFrame.push_back(
                &ui::image(cell, "Frame", Color::white(), Place::at(Align::Top, 0, 0, 150, 150)));
        // The button is 130 wide and sits 10 below the top of a 150 frame, which leaves a border
        // of 10 on each side.
        auto& b = ui::button(cell, m, swatches[i], Place::at(Align::Top, 0, -10, 130, 130));
        b.object().getComponent<platform::Image>()->color = colours[i];
        if (frames)
            ui::label(cell, "Text", captions[i], Place::at(Align::Bottom, 0, 0, 165, 60), 26)
                .color = theme::muted;
    }
}

// Makes one Back and Next pair for each step. The pairs share the same two places on the bar, so
// no more than one may be active at a time.
void stepButtons(SceneObject& root, M& m, const RoomSceneParts& parts) {
    SceneObject& bar = ui::panel(root, "BottomBar", theme::ink, Place::bottom(kBottomBar));
    struct Pair {
        const char* back;
        std::function<void()> onBack;
        SceneObject* M::*backField;
        const char* forward;
        std::function<void()> onForward;
        SceneObject* M::*forwardField;
    };
    // `h` is a parameter, so the inner lambda copies it; the controller is held by reference and
    // must outlive the buttons.
    auto call = [&m](Handler h) { return [&m, h] { (m.*h)(); }; };
    // The trims and bars entries take their handlers from `parts`, where they can be empty. Their
    // buttons are made all the same, so the fields for them are filled whichever steps the
    // customiser has.
    const std::array<Pair, 8> pairs{{
        {"_backFromColorPanel", call(&M::onbackFromColorSelClick), &M::_backFromColorPanel,
         "_forwardFromColorPanel", call(&M::onforwardFromColorClick), &M::_forwardFromColorPanel},
        {"_backFromWindowSelPanel", call(&M::onbackFromWinSelClick), &M::_backFromWindowSelPanel,
         "_forwardFromWindowSelPanel", call(&M::onforwardFromSelClick),
         &M::_forwardFromWindowSelPanel},
        {"_backFromTextureSelPanel", call(&M::onBackfromTextureSel), &M::_backFromTextureSelPanel,
         "_forwardFromTextureSelPanel", call(&M::onForwardFromTextureSel),
         &M::_forwardFromTextureSelPanel},
        {"_backFromHandlePanel", call(&M::onBackfromHandlesSel), &M::_backFromHandlePanel,
         "_forwardFromHandlePanel", call(&M::onforwardFromHandlesClick),
         &M::_forwardFromHandlePanel},
        {"_backFromGlassPanel", call(&M::onBackfromGlassSel), &M::_backFromGlassPanel,
         "_forwardFromGlassPanel", call(&M::onforwardFromGlassClick), &M::_forwardFromGlassPanel},
        {"_backFromTrimPanel", parts.trimsBack, &M::_backFromTrimPanel, "_forwardFromTrimPanel",
         parts.trimsForward, &M::_forwardFromTrimPanel},
        {"_backFromMeshPanel", call(&M::onBackfromMeshSel), &M::_backFromMeshPanel,
         "_forwardFromMeshPanel", call(&M::onforwardFromMeshClick), &M::_forwardFromMeshPanel},
        {"_backFromBarPanel", parts.barsBack, &M::_backFromBarPanel, "_forwardFromBarPanel",
         parts.barsForward, &M::_forwardFromBarPanel},
    }};
    for (const Pair& p : pairs) {
        // The member pointer comes from the table, so the assignment writes to whichever
        // controller field the row names. Both buttons are then switched off.
        m.*p.backField =
            &handlerButton(bar, p.back, p.onBack, Place::at(Align::Left, 30, 0, 260, 130), "Back")
                 .object();
        auto& next = handlerButton(bar, p.forward, p.onForward,
                                   Place::at(Align::Right, -30, 0, 260, 130), "Next");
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
    // Shares its place with the Back buttons, so it stays off until it is needed.
    m._FinalToMenu->setActive(false);
}

void finalScreen(SceneObject& root, M& m) {
    // The final card: shown by the final screen and slid up by the house animation.
    SceneObject& done = ui::area(root, "Share", Place::at(Align::Bottom, 0, kBottomBar, 1080, 420));
    m.Share = &done;
    // The slide ends at kBottomBar, the height at which the area was placed, so the card rests
    // there with or without the animation. The Animator starts disabled, otherwise the slide could
    // run before the final screen is reached.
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
        // Each button's lambda takes its own copy of the address, so it does not depend on the
        // list once the loop is over.
        std::string url = link.url;
        ui::button(
            links, "OpenSocialLink", link.name, [&m, url] { m.OpenSocialLink(url); },
            Place::sized(220, 100), link.name);
    }
    // Switched off last, after the card and its buttons are in place.
    done.setActive(false);
}

void viewControls(SceneObject& root, M& m) {
    // Covers the space between the step panels and the header: it begins above the bottom bar and
    // panel area and stops 300 below the top.
    SceneObject& touch =
        ui::area(root, "_gyroTouchUi", Place::fill(0, kBottomBar + kPanelArea, 0, 300));
    m._gyroTouchUi = &touch;
    // Inside and Outside have exactly the same place, so the two act as one switch and only one
    // should be shown at a time.
    ui::field<&M::intButton>(
        m, ui::button<&M::onInteriorClicked>(touch, m, Place::at(Align::TopLeft, 20, -20, 220, 90),
                                             "Inside"));
    ui::field<&M::extButton>(
        m, ui::button<&M::onExteriorClicked>(touch, m, Place::at(Align::TopLeft, 20, -20, 220, 90),
                                             "Outside"));
    ui::button<&M::onZoomClidked>(touch, m, Place::at(Align::TopRight, -20, -20, 100, 90), "+");
    ui::button<&M::ZoomOut>(touch, m, Place::at(Align::TopRight, -130, -20, 100, 90), "-");
    // An area for the slider alone: RoomStepController::sliderParent hides the slider's parent,
    // which must not hold the zoom or view buttons.
    SceneObject& sliderParent =
        ui::area(touch, "SliderParent", Place::at(Align::Bottom, 0, 30, 700, 36));
    // Starts at 0.5 in a range of 0 to 1. The recorded field of view is likewise the middle of the
    // bounds that cameraRange sets, for example 60 between 40 and 80.
    auto& slider =
        ui::field<&M::_Slider>(m, ui::slider(sliderParent, {}, 0, 1, 0.5f, Place::fill()));
    ui::bind<&M::OnSliderChange>(slider.onValueChanged, m);
}

// Builds the sliding summary of the choices, with an Edit button for the wall colour and for each
// later step. The order of the lines matters beyond the layout, since it decides the numbers of
// the buttons in `interactive`.
void journeyPanel(SceneObject& root, M& m, const RoomSceneParts& parts) {
    SceneObject& side = ui::field<&M::_rightPanelSideButton>(
                            m, ui::button<&M::onRightSideButtonClicked>(
                                   root, m, Place::at(Align::Right, 0, 200, 90, 260), "<"))
                            .object();
    // Opening hides the tab; the end of the closing slide shows it again.
    side.getComponent<platform::Button>()->onClick.add([&side] { side.setActive(false); });

    // Placed one full width to the right of its open position, so it starts out of view.
    SceneObject& panel =
        ui::panel(root, "_JourneyPanel", Color::white(),
                  Place::at(Align::Right, kJourneyWidth, -60, kJourneyWidth, 1300));
    m._JourneyPanel = &panel;
    auto& anim = panel.addComponent<platform::Animator>();
    anim.addState("Closed");
    // The position runs from 760 to 0 to open and from 0 to 760 to close. The first value equals
    // the resting place at the start, so the panel does not jump.
    anim.addState("RightSlider").add(slideX(kJourneyWidth, 0));
    auto& back = anim.addState("RightSliderBack");
    back.add(slideX(0, kJourneyWidth));
    // Runs when the slide has finished and not when the close button is pressed, so the panel is
    // out of the way by then.
    back.onEnd = [&m](SceneObject&) { m.onRightCloseAnmComp(); };
    anim.addState("RightExpander").add(width(kJourneyWidth, kJourneyWide));
    anim.addState("RightCollapse").add(width(kJourneyWide, kJourneyWidth));
    m._rightPanelAnim = &anim;

    ui::label(panel, "Title", "Your window", Place::at(Align::TopLeft, 30, -20, 400, 70), 44)
        .color = theme::ink;
    ui::button<&M::onRightCloseButtonClicked>(panel, m,
                                              Place::at(Align::TopRight, -20, -20, 90, 80), "X");
    // An empty area of 10 by 10, there to give the controller's field an object.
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
    // The labels start empty and are filled by the controller. `x` lets a line hold two of them:
    // the handle line has its style at 240 and its colour at 420.
    auto text = [&](SceneObject& l, const char* name, float x = 240) -> platform::TextLabel& {
        return ui::label(l, name, "", Place::at(Align::Left, x, 0, 320, 70), 32, Align::Left);
    };
    // An edit slides the panel away so the step it opens can be seen.
    auto edit = [&](SceneObject& l, const ui::Action<M>& row) {
        auto& b = ui::button(l, m, row, Place::at(Align::Right, -10, 0, 130, 70));
        ui::bind<&M::onRightCloseButtonClicked>(b.onClick, m);
        // The order of entry gives the numbers used by the step rows: 0 wall colour, 1 and 2
        // window, 3 finish, 4 and 5 handle, 6 trims, 7 glass, 8 mesh, 9 bars, 10 Done. glassStep,
        // for instance, names 7. A line inserted in between would shift the numbers after it.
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
        // Expand and collapse lie on top of each other. Expand is switched off because the detail
        // area starts open, so the button on view is the one that closes it.
        auto& ex = ui::button(head, m, blocks[i].expand, Place::at(Align::Left, 240, 0, 80, 70));
        auto& co = ui::button(head, m, blocks[i].collapse, Place::at(Align::Left, 240, 0, 80, 70));
        ex.object().setActive(false);
        // Expand before collapse: block i has its buttons at 2i and 2i + 1 and its details at i in
        // scalePanels. The window block, i = 2, gets 4, 5 and 2, as in table.blocks.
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
    // Fills place 2 with the button already at place 1, so that the finish edit lands at 3.
    m.interactive.push_back(m.interactive.back()); // the family and model lines share one edit
    SceneObject& tex = line("TextureLine", "Finish");
    m._SelectedTextureJourneyText = &text(tex, "_SelectedTextureJourneyText");
    edit(tex, ui::action<&M::onUpdateTextureChange>("Edit"));
    SceneObject& hnd = line("HandleLine", "Handle");
    m._SelectedHandleJourneyText = &text(hnd, "_SelectedHandleJourneyText");
    m._DynamicHandleColorJourneyText = &text(hnd, "_DynamicHandleColorJourneyText", 420);
    edit(hnd, ui::action<&M::onUpdateHandleChange>("Edit"));
    // The style and colour of the handle also share one button, at 4 and 5; trims then follow at
    // 6.
    m.interactive.push_back(m.interactive.back());
    // The trims and bars lines keep their places in `interactive`; a customiser without those
    // steps keeps them out of sight.
    auto ownEdit = [&](SceneObject& l, const char* name, const std::function<void()>& h) {
        auto& b = handlerButton(l, name, h, Place::at(Align::Right, -10, 0, 130, 70), "Edit");
        ui::bind<&M::onRightCloseButtonClicked>(b.onClick, m);
        m.interactive.push_back(&b);
        // The line is hidden when there is no handler, but its button has already been entered
        // above, so glass stays at 7 and Done at 10.
        l.setActive(bool(h));
    };
    SceneObject& trims = line("TrimsLine", "Trims");
    m._SelectedTrimJourneyText = &text(trims, "_SelectedTrimJourneyText");
    ownEdit(trims, "onUpdateTrimsChange", parts.trimsEdit);
    SceneObject& gl = line("GlassLine", "Glass");
    m._SelectedGlassJourneyText = &text(gl, "_SelectedGlassJourneyText");
    edit(gl, ui::action<&M::onUpdateGlassChange>("Edit"));
    SceneObject& mesh = line("MeshLine", "Mesh");
    m._SelectedMeshJourneyText = &text(mesh, "_SelectedMeshJourneyText");
    edit(mesh, ui::action<&M::onUpdateMeshChange>("Edit"));
    SceneObject& bars = line("BarLine", "Grills/Bars");
    m._SelectedBarJourneyText = &text(bars, "_SelectedBarJourneyText");
    ownEdit(bars, "onUpdateBarChange", parts.barsEdit);
    SceneObject& doneLine = line("DoneLine", "");
    ui::field<&M::interactive>(m,
                               ui::button<&M::onRightCloseButtonClicked>(
                                   doneLine, m, Place::at(Align::Right, -10, 0, 200, 70), "Done"));

    // What is saved and sent, kept out of sight.
    SceneObject& record = ui::area(panel, "JourneyRecord", Place::fill());
    // The labels are used as storage: they hold the texts for the record while their parent keeps
    // them from being drawn.
    record.setActive(false);
    m._selectedEnvironment = &ui::label(record, "_selectedEnvironment", "");
    m._DynamicTextureJourneyText = &ui::label(record, "_DynamicTextureJourneyText", "");
    m._DynamicHandleJourneyText = &ui::label(record, "_DynamicHandleJourneyText", "");
    m._DynamicGlassJourneyText = &ui::label(record, "_DynamicGlassJourneyText", "");
    m._DynamicMeshJourneyText = &ui::label(record, "_DynamicMeshJourneyText", "");
    // Without this the two fields are not set here, so code that uses them must allow for a
    // customiser that does not save trims and bars.
    if (parts.trimsAndBarsSaved) {
        m._DynamicTrimsJourneyText = &ui::label(record, "_DynamicTrimsJourneyText", "");
        m._DynamicBarJourneyText = &ui::label(record, "_DynamicBarJourneyText", "");
    }
}

// Makes the bars that take the place of the step buttons during an edit. They have the same place
// and height as the bar from stepButtons, and each starts switched off.
void editBars(SceneObject& root, M& m, const RoomSceneParts& parts) {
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
    // Entry 0 is the window's bar, the only one in bottomChange with a Cancel button. Entries 1 to
    // 6 follow in the loop below.
    m.bottomChange.push_back(&window);
    auto call = [&m](Handler h) { return std::function<void()>([&m, h] { (m.*h)(); }); };
    // The order is texture, handle, trims, glass, mesh, bars: the same as the rows that
    // sharedTable passes to modelToBarsEdits after the window. Trims and bars may come without a
    // handler and still take entries 3 and 6.
    const std::array<std::pair<const char*, std::function<void()>>, 6> closers{{
        {"onUpdatefromTexture", call(&M::onUpdatefromTexture)},
        {"UpdateHandle", call(&M::UpdateHandle)},
        {"UpdateTrims", parts.trimsUpdate},
        {"UpdateGlass", call(&M::UpdateGlass)},
        {"UpdateMesh", call(&M::UpdateMesh)},
        {"UpdateBar", parts.barsUpdate},
    }};
    for (size_t i = 0; i < closers.size(); ++i) {
        // Numbered from 1 because the window's bar already has 0, so name and index in
        // bottomChange agree.
        SceneObject& b = barPanel(fmt::format("bottomChange {}", i + 1).c_str());
        handlerButton(b, closers[i].first, closers[i].second,
                      Place::at(Align::Centre, 0, 0, 360, 130), "Update");
        m.bottomChange.push_back(&b);
    }
    // The wall colour edit has a bar of its own outside bottomChange. This bar, its two buttons
    // and the colour panel are the four controls that sharedTable lists in table.colourEdit.
    m.bottompanelUpdate = &barPanel("bottompanelUpdate");
    ui::field<&M::updatefromColor>(
        m, ui::button<&M::UpdateFromColor>(*m.bottompanelUpdate, m,
                                           Place::at(Align::Right, -30, 0, 260, 130), "Update"));
    ui::field<&M::cancelfromColor>(
        m, ui::button<&M::CancelFromColor>(*m.bottompanelUpdate, m,
                                           Place::at(Align::Left, 30, 0, 260, 130), "Cancel"));
    m._RightColorPanel =
        &titled(root, "_RightColorPanel", "Wall colour", Place::at(Align::Right, -20, 0, 340, 600));
    // Built without frames, so these swatches add nothing to ColorFrame.
    colourSwatches(*m._RightColorPanel, m, false);
    m._RightColorPanel->setActive(false);
}

void overlays(platform::Engine& engine, M& m) {
    // Made with 20, above the 0 of the main canvas and the 10 of the visualise canvas, and below
    // the 25 used for saving and the 30 for the overlays.
    SceneObject& top = ui::canvas(engine, "WarningCanvas", 20);
    ui::field<&M::_WarningPanel>(m, ui::panel(top, {}, theme::dim));
    // A child of the dimmed panel, with its own active state. Both are switched off below, so
    // showing the message means switching on both.
    m._wrongSelection =
        &ui::panel(*m._WarningPanel, "_wrongSelection", Color::white(), Place::centre(860, 420));
    ui::label(*m._wrongSelection, "Text", "Please select a window to continue.",
              Place::at(Align::Top, 0, -60, 780, 140), 42);
    ui::button<&M::onOkayFromWrongSelClicked>(*m._wrongSelection, m,
                                              Place::at(Align::Bottom, 0, 40, 300, 120), "OK");
    m._WarningPanel->setActive(false);
    m._wrongSelection->setActive(false);

    // A second dimmed panel beside the first, not inside it, so the exit question does not depend
    // on the window warning being shown.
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
    // This area and the Customise button are left active here, unlike the two warnings.
    m._gyroTouchFull = &ui::area(view, "_gyroTouchFull");
    ui::field<&M::_customise>(
        m, ui::button<&M::onCustomiseClicked>(view, m, Place::at(Align::Bottom, 0, 60, 360, 130),
                                              "Customise"));
}

} // namespace

// Needs windowSelectionPanel and its "Families" child, which build() makes before it calls
// stepPanels. Call this from one of build's two callbacks or later.
void familyButtons(RoomStepController& m, const std::vector<FamilyButton>& buttons) {
    SceneObject& parent = *m.windowSelectionPanel->findChild("Families");
    for (const FamilyButton& f : buttons) {
        auto& b =
            ui::button(parent, f.row.name, f.row.handler, Place::sized(200, 160), f.row.caption);
        // The button's own image is made clear, so the look comes from the background, icon and
        // label added on top. Those are written to the fields named in the row, where they can be
        // restyled later.
        b.object().getComponent<platform::Image>()->color = theme::clear;
        *f.bg = &ui::image(b.object(), fmt::format("{}ImageBgStyle", f.prefix), theme::clear,
                           Place::fill());
        *f.icon = &ui::image(b.object(), fmt::format("{}ImageColor", f.prefix), Color::white(),
                             Place::at(Align::Top, 0, -12, 70, 70));
        *f.text = &ui::label(b.object(), fmt::format("{}TextColor", f.prefix), f.caption,
                             Place::at(Align::Bottom, 0, 8, 196, 56), 30);
        (*f.text)->color = Color::rgba8(147, 149, 149);
        // The three parts cover the button, so they are told not to catch the pointer; a press
        // then reaches the button itself.
        for (auto* g :
             {static_cast<platform::Graphic*>(*f.bg), static_cast<platform::Graphic*>(*f.icon),
              static_cast<platform::Graphic*>(*f.text)})
            g->catchesPointer = false;
        // The position in this list is the number that an Offer uses in familiesHidden, so the
        // rows must be given in that order.
        m.windowSelections.push_back(&b.object());
    }
}

// Makes the panels first and then puts each button into the panel its row names by index.
// windowTypeSelPanel has to exist already.
void modelButtons(RoomStepController& m, const std::vector<ModelPanel>& panels,
                  const std::vector<ModelButton>& buttons) {
    std::vector<SceneObject*> made;
    for (const ModelPanel& p : panels) {
        SceneObject& o = ui::area(*m.windowTypeSelPanel, p.name, Place::fill(20, 20, 20, 90));
        // Five cells of 196 with four gaps of 8 take 1012 of the 1040 between the margins.
        ui::grid(o, {196, 84}, {8, 8}, 5);
        *p.field = &o;
        made.push_back(&o);
    }
    for (const ModelButton& b : buttons) {
        // A row without a valid panel makes no button and takes no place in WindowTypeSelections,
        // so the next one moves up. The numbers in Offer's `listed` count the buttons actually
        // made.
        if (b.panel < 0 || size_t(b.panel) >= made.size())
            continue;
        auto& button = ui::button(*made[size_t(b.panel)], b.row.name, b.row.handler,
                                  Place::sized(196, 84), b.row.caption);
        button.object().getComponent<platform::Image>()->color = theme::pale;
        // Sets a smaller caption, provided that the button has a child named "Text".
        if (auto* t = button.object().findChild("Text"))
            t->getComponent<platform::TextLabel>()->fontSize = 28;
        m.WindowTypeSelections.push_back(&button.object());
    }
}

void useRooms(RoomStepController& m, const room::RoomSet& rooms) {
    // A room without a view of its own borrows the balcony's, interior for interior and exterior
    // for exterior. If both are null the field stays null.
    auto view = [](SceneObject* own, SceneObject* balconyView) { return own ? own : balconyView; };
    m.interiorDrawing = view(rooms.interiorDrawing, rooms.balconyInterior);
    m.interiorBed = view(rooms.interiorBed, rooms.balconyInterior);
    m.interiorBath = view(rooms.interiorBath, rooms.balconyInterior);
    m.interiorKitchen = view(rooms.interiorKitchen, rooms.balconyInterior);
    m.exteriorDrawing = view(rooms.exteriorDrawing, rooms.balconyExterior);
    m.exteriorBed = view(rooms.exteriorBed, rooms.balconyExterior);
    m.exteriorBath = view(rooms.exteriorBath, rooms.balconyExterior);
    m.exxteriorKitchen = view(rooms.exxteriorKitchen, rooms.balconyExterior);
    m.activeSurfaces = rooms.activeSurfaces;
    m.wallColors = rooms.wallColors;
}

// The order of the calls matters: later parts use fields set by earlier ones. stepPanels gets the
// parent for the caller's panels and runs once the window panels exist; models runs after the main
// canvas and overlays are complete.
void build(platform::Engine& engine, RoomStepController& m, const RoomSceneParts& parts,
           const std::function<void(SceneObject& panels)>& stepPanels,
           const std::function<void()>& models) {
    m.imagectr = &engine.createObject("imagectr").addComponent<ImagePickAndSave>();
    auto& saver = engine.createObject("DesignSaver").addComponent<customise::DesignSaver>();
    saver.settings.category_type = "0";
    // Asks the controller for the record when it is wanted and not now, so it holds the choices of
    // that moment. The controller is held by reference and must outlive the saver.
    saver.settings.record = [&m] { return m.record(); };
    saver.imagectr = m.imagectr;
    m.saver = &saver;

    SceneObject& root = ui::canvas(engine, "BackgroundCanvas", 0);
    m.BackgroundCanvas = root.getComponent<platform::Canvas>();
    viewControls(root, m);
    header(root, m);

    // Sits directly on the bottom bar, and its top edge is where the area from viewControls
    // begins.
    const Place area = Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea);
    SceneObject& panels = ui::area(root, "StepPanels", area);
    m._ColorPanel = &titled(panels, "_ColorPanel", "Choose a wall colour", Place::fill());
    // The framed version, which fills ColorFrame.
    colourSwatches(*m._ColorPanel, m, true);
    // Window step: families below, models above.
    m.windowSelectionPanel =
        &titled(panels, "windowSelectionPanel", "Choose a window family", Place::bottom(260));
    SceneObject& families =
        ui::area(*m.windowSelectionPanel, "Families", Place::fill(10, 10, 10, 80));
    ui::horizontal(families, 10, {}, Align::Centre);
    // The families take 260 at the bottom and this panel the height less 270 at the top, so a gap
    // of 10 remains between the two.
    m.windowTypeSelPanel =
        &titled(panels, "windowTypeSelPanel", "Choose a model", Place::top(kPanelArea - 270));
    m.windowTypeText = &ui::label(*m.windowTypeSelPanel, "windowTypeText", "",
                                  Place::at(Align::TopRight, -30, -16, 300, 60), 34, Align::Right);
    m.windowTypeText->color = theme::accent;
    stepPanels(panels);

    finalScreen(root, m);
    // Comes after the step panels and the final card; the Next and Back buttons start hidden
    // whatever the panels show.
    stepButtons(root, m, parts);
    journeyPanel(root, m, parts);
    editBars(root, m, parts);
    overlays(engine, m);
    models();
    SceneObject& saving = ui::canvas(engine, "SaveCanvas", 25);
    // Must come before the next line, which copies the name field from the saver to the controller
    // so that both use the same input.
    customise::buildSaveControls(saving, saver, "customisedWindowNameInput");
    m.customisedWindowNameInput = saver.nameInput;
    // Available by now because viewControls has set it; the saver refers to the same area as the
    // controller.
    saver._gyroTouchUi = m._gyroTouchUi;
    SceneObject& extras = ui::canvas(engine, "OverlayCanvas", 30);
    addOnBoarding(extras);
    addFadeOut(engine, 1.0f);
}

} // namespace talvero::room_scene
