/*
 * Carries out a person's tap, typing and option choice on a control found by name, for callers
 * that have no real screen. Each action follows one path: findControl looks the object up, the
 * needed component is fetched, checkTap tells whether a finger could reach it, and only then is
 * input or state changed. A refused action therefore leaves the control as it was and returns an
 * ActionFailure with both texts filled in; an empty one means success.
 */
#include "platform/ui/UserActions.h"

#include "platform/core/Engine.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"

#include <fmt/format.h>

#include <cstdlib>

namespace platform::ui {

namespace {

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

ActionFailure failure(std::string expected, std::string found) {
    return {std::move(expected), std::move(found)};
}

} // namespace

void stepFrame(Engine& engine) {
    // The step runs whether or not the work has finished, so a slow request delays a frame but
    // does not block it.
    if (engine.outsideWorkPending())
        engine.waitForOutsideWork(50);
    engine.step();
}

SceneObject* findControl(const Engine& engine, const std::string& pathOrName) {
    if (pathOrName.empty())
        return nullptr;
    if (auto* o = engine.find(pathOrName))
        return o;
    return engine.findIncludingInactive(pathOrName);
}

ActionFailure tap(Engine& engine, const std::string& name, const std::function<void()>& step) {
    auto* o = findControl(engine, name);
    if (!o)
        return failure("object " + quoted(name), "none");
    auto check = checkTap(engine, *o);
    // A covered control is refused too, and the failure names the object that would take the
    // press.
    if (check.problem != TapProblem::None) {
        std::string found = ui::describe(check.problem);
        if (check.coveredBy)
            found += " by " + quoted(check.coveredBy->name());
        return failure(quoted(name) + " tappable", found);
    }
    engine.input().touchDown(0, check.point);
    // The press needs a frame of its own before the finger is lifted, or down and up would arrive
    // together.
    step();
    engine.input().touchUp(0, check.point);
    return {};
}

ActionFailure type(Engine& engine, const std::string& name, const std::string& text) {
    auto* o = findControl(engine, name);
    if (!o)
        return failure("object " + quoted(name), "none");
    auto* f = o->getComponent<InputField>();
    if (!f)
        return failure(quoted(name) + " an input field", "no input field");
    auto check = checkTap(engine, *o);
    // Unlike tap, this lets a covered field through, because the text is set directly and no touch
    // is sent.
    if (check.problem == TapProblem::Hidden || check.problem == TapProblem::NotInteractable)
        return failure(quoted(name) + " editable", ui::describe(check.problem));
    f->setFocused(true);
    f->setText(text);
    return {};
}

ActionFailure choose(Engine& engine, const std::string& name, std::string_view index) {
    auto* o = findControl(engine, name);
    if (!o)
        return failure("object " + quoted(name), "none");
    auto* d = o->getComponent<Dropdown>();
    if (!d)
        return failure(quoted(name) + " a dropdown", "no dropdown");
    auto check = checkTap(engine, *o);
    // With the list already open, the tap check no longer matters.
    if (check.problem != TapProblem::None && !d->isExpanded())
        return failure(quoted(name) + " tappable", ui::describe(check.problem));
    std::string text(index);
    char* end = nullptr;
    long i = std::strtol(text.c_str(), &end, 10);
    // The empty test is needed because strtol turns "" into 0 with nothing left over, which would
    // pick the first option. With three options "2" passes, "3" is out of range and "2x" stops at
    // the x. A number too large for long is clamped and so fails the range test.
    if (text.empty() || *end != '\0' || i < 0 || i >= long(d->options.size()))
        return failure(fmt::format("an option index from 0 to {}", long(d->options.size()) - 1),
                       quoted(text));
    d->hide();
    d->setValue(int(i));
    return {};
}

} // namespace platform::ui
