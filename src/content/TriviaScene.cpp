/*
 * Builds the trivia screen: the shared page frame with a back button, a scrolling column, a row
 * template, a loader and a status label. The Trivia component is created first, because the later
 * parts are bound to its fields and handlers. The row template carries a CollapsibleRow, which
 * looks up the question, answer and arrows by object name, so the names used here must match the
 * ones it searches for.
 */
#include "content/ContentScenes.h"
#include "content/Trivia.h"
#include "content/common/CollapsibleRow.h"
#include "content/common/InformationLayout.h"
#include "shell/ShellScenes.h"

namespace talvero {

namespace ui = platform::ui;
using platform::Align;
using ui::Place;

namespace {
platform::SceneObject& rowTemplate(platform::SceneObject& parent, Trivia& screen) {
    auto& row = ui::listTemplate(parent, "triviaPanel", Place::sized(1000, 180));
    row.addComponent<platform::Image>(theme::surface);
    auto& collapsible = row.addComponent<content::CollapsibleRow>();
    collapsible.collapsedHeight = 180;
    // No handler is given here; CollapsibleRow attaches its own toggle in beforeFirstFrame.
    auto& question = ui::button(row, "QuestionText", nullptr, Place::top(180));
    question.object().getComponent<platform::Image>()->color = theme::surface;
    ui::style(ui::label(question.object(), "Text", "", Place::fill(30, 10, 130, 10)),
              {theme::size::body, theme::ink, true});
    // Both arrows sit on the same spot, and CollapsibleRow shows one of them at a time. These
    // fields point at the template's own arrows.
    screen.arrowDown = &ui::label(question.object(), "ArrowDown", "+",
                                  Place::at(Align::Right, -30, 0, 80, 80), theme::size::title)
                            .object();
    screen.arrowUp = &ui::label(question.object(), "ArrowUp", "-",
                                Place::at(Align::Right, -30, 0, 80, 80), theme::size::title)
                          .object();
    screen.arrowDown->getComponent<platform::TextLabel>()->color = theme::accent;
    screen.arrowUp->getComponent<platform::TextLabel>()->color = theme::accent;
    // The answer starts 190 from the top, just below the 180 high question, so it gains whatever
    // height the row gains on opening.
    auto& answer = ui::area(row, "AnswerText", Place::fill(30, 20, 30, 190));
    ui::label(answer, "Text", "", Place::fill(), theme::size::small).color = theme::muted;
    return row;
}
} // namespace

void buildTriviaScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    using T = Trivia;
    auto& screen = engine.createObject("Trivia").addComponent<T>();
    auto frame = content::informationPage(engine, "Trivia");
    content::backButton<&T::onBackPressed>(frame, screen);
    auto& column = content::scrollingColumn(*frame.body, "scrollView", Place::fill(40, 0, 40, 0));
    ui::field<&T::scrollView>(screen, *column.parent()->parent());
    ui::field<&T::gridLayout>(screen, column);
    ui::field<&T::triviaPanel>(screen, rowTemplate(*frame.body, screen));
    ui::field<&T::_loaderView>(
        screen, content::loaderBadge(*frame.body, {}, Place::at(Align::Top, 0, -200, 360, 110)));
    ui::field<&T::statusText>(
        screen, content::statusLabel(*frame.body, Place::at(Align::Top, 0, -200, 960, 200)));
}

} // namespace talvero
