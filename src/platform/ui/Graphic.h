#pragma once

#include "platform/core/Math.h"
#include "platform/ui/RectArea.h"

namespace platform {

// Something the renderer draws in a UI rectangle: a label, an image, a picture. Only graphics
// with catchesPointer catch presses; the control that owns them (up the hierarchy) gets them.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool catchesPointer = true;
    // Set by a control that uses this graphic as its target (pressed, disabled tints).
    Color tint = Color::white();

    RectArea* rectArea() const { return object().getComponent<RectArea>(); }
    ScreenRect screenRect() const;
    // color * tint * alpha of the canvas groups above: what the renderer should use.
    Color effectiveColor() const;
    // Drawn: active, enabled and not fully transparent by its groups.
    bool visible() const;

    // References copied in a template point at the original's objects until afterClone.
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

// Remaps a reference to a component inside a template to the same component of a clone.
// References to things outside the template are kept.
template <typename T>
T* remapToClone(T* ref, const SceneObject& originalRoot, SceneObject& cloneRoot);
SceneObject* remapObjectToClone(SceneObject* ref, const SceneObject& originalRoot,
                                SceneObject& cloneRoot);
// Index of a component among its object's components of the same dynamic type family.
int componentIndex(const Component& c);
Component* componentAt(const SceneObject& o, const Component& like, int index);

template <typename T>
T* remapToClone(T* ref, const SceneObject& originalRoot, SceneObject& cloneRoot) {
    if (!ref)
        return nullptr;
    SceneObject* o = remapObjectToClone(&ref->object(), originalRoot, cloneRoot);
    if (!o || o == &ref->object())
        return ref;
    auto* c = componentAt(*o, *ref, componentIndex(*ref));
    return c ? dynamic_cast<T*>(c) : nullptr;
}

} // namespace platform
