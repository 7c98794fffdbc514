/*
 * Keeps a per-thread pointer to the outermost live pass, so layout code can reach the remembered
 * results through current() without being handed the pass.
 */
#include "platform/ui/LayoutPass.h"

namespace platform {
namespace {
thread_local LayoutPass* gPass = nullptr;
}

LayoutPass::LayoutPass() : outer_(gPass) {
    // A nested pass does not register, and its non-null outer_ later stops its destructor from
    // clearing the outer pass.
    if (!outer_)
        gPass = this;
}

LayoutPass::~LayoutPass() {
    if (!outer_)
        gPass = nullptr;
}

LayoutPass* LayoutPass::current() {
    return gPass;
}

std::optional<ScreenRect> LayoutPass::find(const RectArea* area) const {
    if (auto* known = rects_.find(area))
        return *known;
    return std::nullopt;
}

std::optional<CanvasGroup::State> LayoutPass::findGroups(const SceneObject* object) const {
    if (auto* known = groups_.find(object))
        return *known;
    return std::nullopt;
}

} // namespace platform
