#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

// A control that takes presses: interactable state, a target graphic tinted by state, and
// the pointer calls the router makes. Not interactable when its own flag or any canvas group
// above says so.
class Control : public Component {
public:
    Graphic* targetGraphic = nullptr;
    Color normalTint = Color::white();
    Color pressedTint = Color::rgba8(200, 200, 200);
    Color disabledTint = Color::rgba8(200, 200, 200, 128);
    Color focusedTint = Color::rgba8(222, 234, 255); // a light blue over the normal look

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Own flag, canvas groups, active and enabled.
    bool isInteractable() const;
    bool pressed() const { return pressed_; }

    // Called by the pointer router.
    virtual void pointerDown(const PointerInfo&) {}
    virtual void pointerUp(const PointerInfo&) {}
    virtual void pointerClick(const PointerInfo&) {}
    // Drags after the threshold; false lets a scroll view up the hierarchy take the drag.
    virtual bool wantsDrag() const { return false; }
    virtual void pointerDrag(const PointerInfo&) {}
    virtual void select() {}
    virtual void deselect() {}
    // Whether the control has the keyboard's focus and shows it (focusedTint).
    virtual bool showsFocus() const { return false; }

    // Brings the target graphic's tint up to date (state changes call it).
    void refreshTint();

    void afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) override;

protected:
    void refreshState() override { refreshTint(); }

private:
    friend class UiSystem;
    void setPressed(bool p);
    // The tint for a control that is running, with its groups' interactable flag known.
    void showTint(bool groupsInteractable);
    bool interactable_ = true;
    bool pressed_ = false;
};

} // namespace platform
