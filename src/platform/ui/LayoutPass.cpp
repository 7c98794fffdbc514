#include "platform/ui/LayoutPass.h"

namespace platform {
namespace {
thread_local LayoutPass* gPass = nullptr;
}

LayoutPass::LayoutPass() : outer_(gPass) {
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
    auto it = rects_.find(area);
    if (it == rects_.end())
        return std::nullopt;
    return it->second;
}

std::optional<CanvasGroup::State> LayoutPass::findGroups(const SceneObject* object) const {
    auto it = groups_.find(object);
    if (it == groups_.end())
        return std::nullopt;
    return it->second;
}

} // namespace platform
