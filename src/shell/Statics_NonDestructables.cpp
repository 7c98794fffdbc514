#include "shell/Statics_NonDestructables.h"

#include "platform/core/Engine.h"
#include "platform/device/AppServices.h"

namespace talvero {

void Statics_NonDestructables::initialise() {
    if (inst && inst.get() != this) {
        // A later scene's copy: the kept instance and its flags stay as they are.
        engine().destroy(&object());
        return;
    }
    object().setSurviveLoads();
    inst = this;
}

using S = Statics_NonDestructables;

std::span<const S::FlagInfo> S::flags() {
#define TALVERO_STATICS_ROW(group, name) {#name, &S::name, FlagGroup::group},
    static const FlagInfo table[] = {TALVERO_STATICS_FLAGS(TALVERO_STATICS_ROW)};
#undef TALVERO_STATICS_ROW
    return table;
}

void S::clear(FlagGroups groups) {
    for (const FlagInfo& f : flags())
        if (groups.has(f.group))
            this->*f.field = false;
}

void S::setAlone(Flag flag, FlagGroups groups) {
    clear(groups);
    this->*flag = true;
}

void Statics::initialise() {
    // Every copy asks, also one about to go.
    engine().appServices().setKeepScreenAwake(true);
    if (inst && inst.get() != this) {
        engine().destroy(&object());
        return;
    }
    object().setSurviveLoads();
    inst = this;
}

} // namespace talvero
