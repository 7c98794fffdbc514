#pragma once

namespace talvero::steps {

// Which of the edits of `modelToBarsEdits` a customiser's table holds: all seven, or all but
// the trims and bars edits (a customiser without those steps), the others keeping their order.
enum class EditSet { modelToBars, withoutTrimsAndBars };

// The journey edit handlers of a customiser whose edits are those of `modelToBarsEdits`
// (model, finish, handles, trims, glass, mesh, bars, in that order of its `table.edits`, less
// those `set` leaves out), over the controller base `Base`.
template <class Base, EditSet set = EditSet::modelToBars>
class ModelToBarsEditHandlers : public Base {
    static constexpr bool trimsAndBars = set == EditSet::modelToBars;

public:
    // The model edit is the window edit of a window customiser, the door edit of a door one.
    enum EditRow {
        windowEdit,
        doorEdit = windowEdit,
        textureEdit,
        handleEdit,
        trimsEdit = trimsAndBars ? handleEdit + 1 : -1,
        glassEdit = handleEdit + (trimsAndBars ? 2 : 1),
        meshEdit,
        barEdit = trimsAndBars ? meshEdit + 1 : -1
    };

    void onUpdatewindowname() { this->openEdit(windowEdit); }
    void onUpdateTextureChange() { this->openEdit(textureEdit); }
    void onUpdateHandleChange() { this->openEdit(handleEdit); }
    void onUpdateTrimsChange() requires trimsAndBars { this->openEdit(trimsEdit); }
    void onUpdateGlassChange() { this->openEdit(glassEdit); }
    void onUpdateMeshChange() { this->openEdit(meshEdit); }
    void onUpdateBarChange() requires trimsAndBars { this->openEdit(barEdit); }
    void updatewindowChange() { this->closeEdit(windowEdit); }
    void cancelwindowchange() { this->closeEdit(windowEdit); }
    void onUpdatefromTexture() { this->closeEdit(textureEdit); }
    void UpdateHandle() { this->closeEdit(handleEdit); }
    void UpdateTrims() requires trimsAndBars { this->closeEdit(trimsEdit); }
    void UpdateGlass() { this->closeEdit(glassEdit); }
    void UpdateMesh() { this->closeEdit(meshEdit); }
    void UpdateBar() requires trimsAndBars { this->closeEdit(barEdit); }
};

} // namespace talvero::steps
