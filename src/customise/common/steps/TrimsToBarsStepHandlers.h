#pragma once

namespace talvero::steps {

// The entry, forward and back handlers of the trims, mesh and bars steps, whose rows follow the
// glass row of the controller base `Base` in the customiser's table. A customiser that offers
// internal doors (`InternalFinish`) has the internal door's finish row after them.
template <class Base, bool InternalFinish = false> class TrimsToBarsStepHandlers : public Base {
public:
    enum LaterRow {
        trimsRow = Base::glassRow + 1,
        meshRow,
        barsRow,
        internalTextureRow = InternalFinish ? barsRow + 1 : -1
    };

    void TrimsSelStep() { this->enter(trimsRow); }
    void MeshSelStep() { this->enter(meshRow); }
    void BarSelStep() { this->enter(barsRow); }
    void onforwardFromTrimsClick() { this->forward(trimsRow); }
    void onforwardFromMeshClick() { this->forward(meshRow); }
    void onforwardFromGrillsBarsClick() { this->forward(barsRow); }
    void onBackfromTrimClick() { this->back(trimsRow); }
    void onBackfromMeshSel() { this->back(meshRow); }
    void onBackfromGrillsBarsSel() { this->back(barsRow); }

    void InternalDoorTextureSelStep() requires InternalFinish { this->enter(internalTextureRow); }
    void onForwardFromInternalTextureSelection() requires InternalFinish {
        this->forward(internalTextureRow);
    }
    void onBackFromInternalTexture() requires InternalFinish { this->back(internalTextureRow); }
};

} // namespace talvero::steps
