/*
 * Computes the rectangle, colour and visibility a graphic is drawn with, and carries references
 * inside a cloned template over to the clone. A reference is found again by position: child
 * indices lead to the object, then componentIndex and componentAt pick the component, so the clone
 * must still have the template's child and component order when it is remapped.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"

#include <algorithm>
#include <typeinfo>

namespace platform {

ScreenRect Graphic::screenRect() const {
    auto* r = rectArea();
    return r ? r->screenRect() : ScreenRect{};
}

Color Graphic::effectiveColor() const {
    Color c = color * tint;
    c.a *= CanvasGroup::of(object()).alpha;
    return c;
}

bool Graphic::visible() const {
    return isRunning() && CanvasGroup::of(object()).alpha > 0;
}

SceneObject* remapObjectToClone(SceneObject* ref, const SceneObject& originalRoot,
                                SceneObject& cloneRoot) {
    if (!ref)
        return nullptr;
    // Path of sibling indices from the template root down to the referenced object.
    std::vector<int> path;
    const SceneObject* o = ref;
    while (o && o != &originalRoot) {
        path.push_back(o->siblingIndex());
        o = o->parent();
    }
    if (!o)
        return ref; // outside the template
    SceneObject* cur = &cloneRoot;
    // The path was recorded leaf first, so it is walked backwards: {2, 0} means child 0 of the
    // root, then that child's child 2.
    for (auto it = path.rbegin(); it != path.rend() && cur; ++it)
        cur = *it >= 0 ? cur->child(size_t(*it)) : nullptr;
    return cur;
}

int componentIndex(const Component& c) {
    int i = 0;
    for (auto& x : c.object().components()) {
        if (x.get() == &c)
            return i;
        if (x->isAlive() && typeid(*x) == typeid(c))
            ++i;
    }
    return -1;
}

Component* componentAt(const SceneObject& o, const Component& like, int index) {
    for (auto& x : o.components())
        if (x->isAlive() && typeid(*x) == typeid(like) && index-- == 0)
            return x.get();
    return nullptr;
}

} // namespace platform
