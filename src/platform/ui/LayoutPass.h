#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/PointerMap.h"
#include "platform/ui/RectArea.h"

#include <optional>

namespace platform {

// While one is alive on this thread, each UI rectangle and each object's combined group state
// is worked out once and remembered, and a layout group places all its children in one go: a
// pass over n laid-out rows costs n, not n^2.
// Only for passes that read the layout and change nothing (drawing, hit testing). Nested passes
// share the outermost one.
class LayoutPass {
public:
    LayoutPass();
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;

    // The pass in force on this thread, or null.
    static LayoutPass* current();
    std::optional<ScreenRect> find(const RectArea* area) const;
    void remember(const RectArea* area, const ScreenRect& rect) { rects_.set(area, rect); }
    std::optional<CanvasGroup::State> findGroups(const SceneObject* object) const;
    void rememberGroups(const SceneObject* object, const CanvasGroup::State& state) {
        groups_.set(object, state);
    }

private:
    LayoutPass* outer_ = nullptr;
    PointerMap<RectArea, ScreenRect> rects_;
    PointerMap<SceneObject, CanvasGroup::State> groups_;
};

} // namespace platform
