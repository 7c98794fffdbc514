#pragma once

namespace talvero::steps {

// The handlers of the eight-member reset family, over the controller base `Base`; the
// customiser's `table.resets` holds the members in `ResetRow` order.
template <class Base> class ResetFamilyHandlers : public Base {
public:
    enum ResetRow {
        envReset,
        windowsReset,
        texReset,
        handlesReset,
        glassReset,
        trimsReset,
        meshReset,
        barsReset
    };

    void ResetAllStaticsEnv() { this->reset(envReset); }
    void ResetAllStaticsWindows() { this->reset(windowsReset); }
    void ResetAllStaticsTex() { this->reset(texReset); }
    void ResetAllStaticsHandles() { this->reset(handlesReset); }
    void ResetAllStaticsGlass() { this->reset(glassReset); }
    void ResetAllStaticsTrims() { this->reset(trimsReset); }
    void ResetAllStaticsMesh() { this->reset(meshReset); }
    void ResetAllStaticsBars() { this->reset(barsReset); }
};

} // namespace talvero::steps
