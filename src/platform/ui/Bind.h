#pragma once

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Builder.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Binding a scene's controls to its controller, naming each object once: a control is named
// after the handler it calls, an object a controller field holds after the field.
//
//     auto& m = engine.createObject("MenuManager").addComponent<MenuManager>();
//     ui::button<&MenuManager::onLoginClicked>(card, m, place, "Log in");       // "onLoginClicked"
//     ui::button<&MenuManager::IsAluminiumSelection>(card, m, true, place);     // "... true"
//     ui::field<&MenuManager::_locateusSlider>(m, ui::panel(canvas, {}, white)); //
//     "_locateusSlider"
//
// The controller is created first and bound by reference; a click after it is gone does
// nothing.
namespace platform::ui {

namespace detail {

template <auto Member> constexpr std::string_view prettyName() {
    return __PRETTY_FUNCTION__;
}

// "…[with auto Member = &ns::Class::name; …]" (GCC) or "…[Member = &ns::Class::name]"
// (Clang): the last part of the qualified name.
constexpr std::string_view lastName(std::string_view pretty) {
    size_t start = pretty.find("Member = ");
    if (start == std::string_view::npos)
        return {};
    start += 9;
    size_t end = pretty.find_first_of(";]", start);
    std::string_view qualified = pretty.substr(start, end - start);
    size_t colon = qualified.rfind("::");
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
}

// Calls a member handler. A handler of a base that is not the first base is called through a
// pointer adjusted to that base; GCC's undefined-behaviour checks wrongly test the adjusted
// pointer against the derived class, so they are off for this one call.
template <class C, class H>
__attribute__((no_sanitize("vptr", "alignment"))) void callMember(C& controller, H handler) {
    (controller.*handler)();
}

template <class C> auto guard(C& controller) {
    if constexpr (std::is_base_of_v<Component, C>)
        return Handle<C>(&controller);
    else
        return &controller;
}

inline std::string argumentText(bool v) {
    return v ? "true" : "false";
}
inline std::string argumentText(const std::string& v) {
    return v;
}
inline std::string argumentText(const char* v) {
    return v;
}
template <class A>
requires std::is_arithmetic_v<A> std::string argumentText(A v) {
    return std::to_string(v);
}

template <class T> struct MemberClass;
template <class C, class R, class... A> struct MemberClass<R (C::*)(A...)> { using type = C; };

template <class T> SceneObject& objectOf(T& thing) {
    if constexpr (std::is_base_of_v<SceneObject, T>)
        return thing;
    else
        return thing.object();
}

} // namespace detail

// The name of a member, from its pointer: memberName<&MenuManager::onLoginClicked>() is
// "onLoginClicked".
template <auto Member> constexpr std::string_view memberName() {
    constexpr std::string_view name = detail::lastName(detail::prettyName<Member>());
    static_assert(!name.empty(), "the compiler does not spell template arguments as expected");
    return name;
}

template <auto Member> std::string nameOf() {
    return std::string(memberName<Member>());
}

// A button named after `Handler`, which it calls on the controller (a handler that takes a
// Button* is given the pressed button).
template <auto Handler, class C>
requires std::invocable<decltype(Handler), C&> || std::invocable<decltype(Handler), C&, Button*>
    Button& button(SceneObject& parent, C& controller, const Place& place = {},
                   const std::string& caption = {}) {
    auto c = detail::guard(controller);
    Button& b = button(parent, nameOf<Handler>(), {}, place, caption);
    b.onClick.add([c, self = &b] {
        if (!c)
            return;
        if constexpr (std::invocable<decltype(Handler), C&>)
            (*c.*Handler)();
        else
            (*c.*Handler)(self);
    });
    return b;
}

// A row of a table of buttons: a handler without arguments, its name and the caption.
template <class C> struct Action {
    std::string_view name;
    void (C::*handler)();
    const char* caption;

    constexpr Action(std::string_view n, void (C::*h)(), const char* c)
        : name(n), handler(h), caption(c) {}
    // A row of a base class's handler serves a table of a derived controller.
    template <class B>
    requires(std::derived_from<C, B> && !std::same_as<C, B>) constexpr Action(const Action<B>& b)
        : name(b.name), handler(b.handler), caption(b.caption) {}
};

// Without a caption, the button reads as the handler's name.
template <auto Handler>
constexpr Action<typename detail::MemberClass<decltype(Handler)>::type>
action(const char* caption = nullptr) {
    return {memberName<Handler>(), Handler, caption};
}

// The button of a table row, named after its handler.
template <class C, class D>
requires std::derived_from<D, C> Button& button(SceneObject& parent, D& controller,
                                                const Action<C>& row, const Place& place = {}) {
    auto c = detail::guard(controller);
    auto h = row.handler;
    return button(
        parent, std::string(row.name),
        [c, h] {
            if (c)
                detail::callMember(*c, h);
        },
        place, row.caption ? std::string(row.caption) : std::string(row.name));
}

// A button calling `Handler(argument)`, named "Handler argument".
template <auto Handler, class C, class A>
requires std::invocable<decltype(Handler), C&, A> Button& button(SceneObject& parent, C& controller,
                                                                 A argument,
                                                                 const Place& place = {},
                                                                 const std::string& caption = {}) {
    auto c = detail::guard(controller);
    return button(
        parent, argumentName(nameOf<Handler>(), detail::argumentText(argument)),
        [c, argument] {
            if (c)
                (*c.*Handler)(argument);
        },
        place, caption);
}

// Calls `Handler` on the controller whenever the event fires (its arguments are passed on
// when the handler takes them); returns the token that removes it.
template <auto Handler, class C, class... Args>
typename Event<Args...>::Token bind(Event<Args...>& event, C& controller) {
    auto c = detail::guard(controller);
    return event.add([c](Args... args) {
        if (!c)
            return;
        if constexpr (std::invocable<decltype(Handler), C&, Args...>)
            (*c.*Handler)(args...);
        else
            (*c.*Handler)();
    });
}

// Puts `thing` (an object or a component) into the controller's `Field` and names its object
// after the field; a vector field gets it appended, named "field index". A SceneObject* field
// takes the object of a component. Returns `thing`.
template <auto Field, class C, class T> T& field(C& controller, T& thing) {
    auto& slot = controller.*Field;
    using Slot = std::remove_reference_t<decltype(slot)>;
    SceneObject& object = detail::objectOf(thing);
    auto pointer = [&]<class P>(P*) -> P* {
        if constexpr (std::is_same_v<P, SceneObject>)
            return &object;
        else
            return &thing;
    };
    if constexpr (requires { slot.push_back(nullptr); }) {
        object.setName(rowName(nameOf<Field>(), int(slot.size())));
        slot.push_back(pointer(typename Slot::value_type{}));
    } else {
        object.setName(nameOf<Field>());
        slot = pointer(Slot{});
    }
    return thing;
}

} // namespace platform::ui
