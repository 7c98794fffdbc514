/*
 * Checks that binding handlers and fields by member pointer gives the controls names by which
 * scripts can find them. SetUp registers buildPicker as the scene "Picker"; nothing is built until
 * a script runs "load Picker". Later lines or a later run() act on that same world, and a return
 * of 0 means the script passed. The last test covers the event type under these bindings: call
 * order, removal by token and null handlers.
 */
#include "support/TestWorld.h"

#include "app/ScriptRunner.h"
#include "platform/ui/Bind.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace platform;
using testing_support::TestWorld;

namespace {

// A pointer written &Picker::onHomeClicked has the type of a member of Shared, so this base makes
// the bindings cope with inherited handlers and fields.
struct Shared : Behaviour {
    TextLabel* status = nullptr;
    void onHomeClicked() { status->text = "home"; }
};

// A controller of the usual shape: handlers with and without an argument, fields that hold a
// label, a panel and an array.
struct Picker : Shared {
    SceneObject* _popUp = nullptr;
    // Binding to a vector field adds an element with each call, and the objects are numbered:
    // "swatch 0", "swatch 1".
    std::vector<Image*> swatch;
    Toggle* keep = nullptr;
    void onOpenClicked() { _popUp->setActive(true); }
    void IsAluminiumSelection(bool aluminium) { status->text = aluminium ? "AL" : "uPVC"; }
    void onSwatchClicked(int i) { status->text = "swatch " + std::to_string(i); }
    void onRoomClicked(std::string room) { status->text = room; }
    void onKeepChanged(bool on) { status->text = on ? "kept" : "dropped"; }
    // Appends where the other handlers assign, so the text shows both that it ran and that it ran
    // after onKeepChanged.
    void onAnyChange() { status->text += "!"; }
};

void buildPicker(Engine& e) {
    // The controller comes first because each binding below takes a reference to it.
    auto& p = e.createObject("Picker").addComponent<Picker>();
    SceneObject& canvas = ui::canvas(e);
    ui::field<&Picker::status>(p, ui::label(canvas, {}, "", ui::Place::top(100)));
    // field() hands back the control it stored, so the panel can be hidden in the same statement;
    // it starts hidden so that a tap on onOpenClicked has a visible effect.
    ui::field<&Picker::_popUp>(p, ui::panel(canvas, {}, Color::white(), ui::Place::bottom(200)))
        .setActive(false);
    ui::button<&Picker::onOpenClicked>(canvas, p, ui::Place::centre(300, 100, 0, 600));
    ui::button<&Picker::onHomeClicked>(canvas, p, ui::Place::centre(300, 100, 0, 450));
    // One handler bound to two buttons with different fixed arguments. The argument joins the
    // name, so scripts tell them apart as "IsAluminiumSelection true" and "IsAluminiumSelection
    // false".
    ui::button<&Picker::IsAluminiumSelection>(canvas, p, true, ui::Place::centre(300, 100, 0, 300));
    ui::button<&Picker::IsAluminiumSelection>(canvas, p, false,
                                              ui::Place::centre(300, 100, 0, 150));
    for (int i = 0; i < 2; ++i) {
        auto& b = ui::button<&Picker::onSwatchClicked>(canvas, p, i,
                                                       ui::Place::centre(200, 100, 250.f * i, 0));
        // The image fills the button it is a child of, so it must not catch the pointer or it
        // would take the press meant for the button.
        ui::field<&Picker::swatch>(p, ui::image(b.object(), {}, Color::white(), ui::Place::fill()))
            .catchesPointer = false;
    }
    ui::button<&Picker::onRoomClicked>(canvas, p, std::string("Drawing Room"),
                                       ui::Place::centre(300, 100, 0, -150));
    auto& keep = ui::field<&Picker::keep>(
        p, ui::toggle(canvas, {}, false, "Keep", ui::Place::centre(300, 100, 0, -300)));
    // Handlers run in the order they were added: switching on writes "kept", then onAnyChange
    // makes it "kept!". Swapped, the "!" would be overwritten.
    ui::bind<&Picker::onKeepChanged>(keep.onValueChanged, p);
    ui::bind<&Picker::onAnyChange>(keep.onValueChanged, p);
}

class BindTest : public ::testing::Test {
protected:
    void SetUp() override { world->sceneRegistry().add("Picker", buildPicker); }
    int run(const std::string& script) {
        // Cleared for each run, so a failure message shows only the errors of the latest script.
        err.str("");
        return talvero::app::runScriptText(*world, script, out, err);
    }
    TestWorld world{540, 960};
    std::ostringstream out, err;
};

TEST(MemberNameTest, IsTheLastPartOfTheQualifiedName) {
    EXPECT_EQ(ui::memberName<&Picker::onOpenClicked>(), "onOpenClicked");
    EXPECT_EQ(ui::memberName<&Picker::_popUp>(), "_popUp");
    EXPECT_EQ(ui::memberName<&Picker::onHomeClicked>(), "onHomeClicked"); // declared in a base
    // Also holds the name to being a compile-time constant.
    static_assert(ui::memberName<&Picker::swatch>() == "swatch");
}

TEST_F(BindTest, ScriptsFindControlsByHandlerAndFieldNames) {
    int code = run("load Picker\n"
                   "expect active _popUp no\n"
                   "tap onOpenClicked\n"
                   "expect active _popUp yes\n"
                   "tap IsAluminiumSelection true\n"
                   "expect text status AL\n"
                   "tap IsAluminiumSelection false\n"
                   "expect text status uPVC\n"
                   "tap onSwatchClicked 1\n"
                   "expect text status swatch 1\n"
                   "tap onRoomClicked Drawing Room\n"
                   "expect text status Drawing Room\n"
                   "tap onHomeClicked\n"
                   "expect text status home\n"
                   "tap keep\n"
                   "expect text status kept!\n");
    EXPECT_EQ(code, 0) << err.str();
}

TEST_F(BindTest, FieldsHoldWhatTheirObjectsAreNamedAfter) {
    ASSERT_EQ(run("load Picker\n"), 0) << err.str();
    auto* p = world->find("Picker")->getComponent<Picker>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->status, world->find("status")->getComponent<TextLabel>());
    EXPECT_EQ(p->_popUp->name(), "_popUp"); // inactive, so find() skips it
    ASSERT_EQ(p->swatch.size(), 2u);
    EXPECT_EQ(&p->swatch[0]->object(), world->find("swatch 0"));
    EXPECT_EQ(&p->swatch[1]->object(), world->find("swatch 1"));
    // The swatch was built inside its button, whose name is the handler plus its argument.
    EXPECT_EQ(p->swatch[1]->object().parent()->name(), "onSwatchClicked 1");
}

TEST_F(BindTest, AControlOutlivingItsControllerDoesNothing) {
    ASSERT_EQ(run("load Picker\n"), 0) << err.str();
    world->destroy(world->find("Picker"));
    // The button hangs under the canvas and not under the controller, so it can still be tapped.
    // Code 0 means that the tap was accepted and the panel stayed hidden.
    EXPECT_EQ(run("tap onOpenClicked\nexpect active _popUp no\n"), 0) << err.str();
}

TEST(EventTest, ATokenRemovesOneHandler) {
    Event<int> e;
    std::string calls;
    auto a = e.add([&](int v) { calls += "a" + std::to_string(v); });
    e.add([&](int v) { calls += "b" + std::to_string(v); });
    // A null handler is not stored and gives token 0; the size of 1 at the end counts only b.
    EXPECT_EQ(e.add(nullptr), 0);
    e(1);
    e.remove(a);
    e(2);
    // The first call runs a then b with 1; after a is removed, the second runs b alone with 2.
    EXPECT_EQ(calls, "a1b1b2");
    EXPECT_EQ(e.size(), 1u);
}

} // namespace
