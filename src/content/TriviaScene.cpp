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
    auto& question = ui::button(row, "QuestionText", nullptr, Place::top(180));
    question.object().getComponent<platform::Image>()->color = theme::surface;
    auto& q = ui::label(question.object(), "Text", "", Place::fill(30, 10, 130, 10), 44);
    q.bold = true;
    q.color = theme::ink;
    screen.arrowDown =
        &ui::label(question.object(), "ArrowDown", "+", Place::at(Align::Right, -30, 0, 80, 80), 60)
             .object();
    screen.arrowUp =
        &ui::label(question.object(), "ArrowUp", "-", Place::at(Align::Right, -30, 0, 80, 80), 60)
             .object();
    screen.arrowDown->getComponent<platform::TextLabel>()->color = theme::accent;
    screen.arrowUp->getComponent<platform::TextLabel>()->color = theme::accent;
    auto& answer = ui::area(row, "AnswerText", Place::fill(30, 20, 30, 190));
    ui::label(answer, "Text", "", Place::fill(), 40).color = theme::muted;
    return row;
}
} // namespace

void buildTriviaScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& screen = engine.createObject("Trivia").addComponent<Trivia>();
    auto frame = content::informationPage(engine, "Trivia");
    content::backButton<&Trivia::onBackPressed>(frame, screen);
    auto& column = content::scrollingColumn(*frame.body, "scrollView", Place::fill(40, 0, 40, 0));
    screen.scrollView = column.parent()->parent();
    column.setName("gridLayout");
    screen.gridLayout = &column;
    screen.triviaPanel = &rowTemplate(*frame.body, screen);
    screen._loaderView =
        &content::loaderBadge(*frame.body, "_loaderView", Place::at(Align::Top, 0, -200, 360, 110));
    screen.statusText =
        &content::statusLabel(*frame.body, Place::at(Align::Top, 0, -200, 960, 200));
}

} // namespace talvero
