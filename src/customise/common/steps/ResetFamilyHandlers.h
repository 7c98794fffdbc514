#pragma once

namespace talvero::steps {

// The handlers of the reset family, over the controller base `Base`; the customiser's
// `table.resets` holds the members in `ResetRow` order. A customiser that offers internal
// doors (`InternalFinish`) has a ninth member, the internal finish's, after the finish's.
template <class Base, bool InternalFinish = false> class ResetFamilyHandlers : public Base {
public:
    enum ResetRow {
        envReset,
        windowsReset,
        texReset,
        internalTexReset = InternalFinish ? texReset + 1 : -1,
        handlesReset = texReset + 1 + int(InternalFinish),
        glassReset,
        trimsReset,
        meshReset,
        barsReset
    };

    void ResetAllStaticsEnv() { this->reset(envReset); }
    void ResetAllStaticsWindows() { this->reset(windowsReset); }
    void ResetAllStaticsTex() { this->reset(texReset); }
    void ResetAllStaticsInternalTex() requires InternalFinish { this->reset(internalTexReset); }
    void ResetAllStaticsHandles() { this->reset(handlesReset); }
    void ResetAllStaticsGlass() { this->reset(glassReset); }
    void ResetAllStaticsTrims() { this->reset(trimsReset); }
    void ResetAllStaticsMesh() { this->reset(meshReset); }
    void ResetAllStaticsBars() { this->reset(barsReset); }
};

} // namespace talvero::steps
