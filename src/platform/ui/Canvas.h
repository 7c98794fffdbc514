#pragma once

#include "platform/ui/RectArea.h"

namespace platform {

class Engine;

// The root of a UI tree. A root canvas covers the screen; its layout is made for a reference
// screen of 1080x1920 and scaled by min(w/1080, h/1920), so the whole reference layout stays
// visible on any screen and the extra length of a longer side goes to stretching anchors.
// Canvases draw and take input in sortOrder (higher on top); equal orders by hierarchy.
// A canvas below another canvas is a sub-canvas: it keeps the parent's rectangle and scale
// but sorts by its own order when overrideSorting is set.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;
    int sortOrder = 0;
    bool overrideSorting = false;

    static float scaleFor(int screenWidth, int screenHeight);
    // The screen's scale for a root canvas of this engine.
    static float screenScale(const Engine& engine);
    // Root canvas rectangle in canvas units: (0, 0, w/scale, h/scale).
    static ScreenRect rootRect(const Engine& engine);

    bool isRoot() const;
    // Order used for drawing and hit tests (a sub-canvas without override uses its parent's).
    int effectiveSortOrder() const;

    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Canvas>(*this);
    }
};

// Alpha, interactable and input blocking for every UI object below it. Groups multiply their
// alphas; a group with alpha 0 or blocksInput false lets presses through to what is behind.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksInput = true;
    // Stop at this group when looking up (parents' groups no longer apply).
    bool ignoreParentGroups = false;

    // Combined state of all groups above (and on) an object.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksInput = true;
    };
    static State of(const SceneObject& object);

    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<CanvasGroup>(*this);
    }
};

} // namespace platform
