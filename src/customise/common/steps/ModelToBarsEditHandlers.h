#pragma once

namespace talvero::steps {

// The journey edit handlers of a customiser whose edits are those of `modelToBarsEdits`
// (model, finish, handles, trims, glass, mesh, bars, in that order of its `table.edits`),
// over the controller base `Base`.
template <class Base> class ModelToBarsEditHandlers : public Base {
public:
    // The model edit is the window edit of a window customiser, the door edit of a door one.
    enum EditRow {
        windowEdit,
        doorEdit = windowEdit,
        textureEdit,
        handleEdit,
        trimsEdit,
        glassEdit,
        meshEdit,
        barEdit
    };

    void onUpdatewindowname() { this->openEdit(windowEdit); }
    void onUpdateTextureChange() { this->openEdit(textureEdit); }
    void onUpdateHandleChange() { this->openEdit(handleEdit); }
    void onUpdateTrimsChange() { this->openEdit(trimsEdit); }
    void onUpdateGlassChange() { this->openEdit(glassEdit); }
    void onUpdateMeshChange() { this->openEdit(meshEdit); }
    void onUpdateBarChange() { this->openEdit(barEdit); }
    void updatewindowChange() { this->closeEdit(windowEdit); }
    void cancelwindowchange() { this->closeEdit(windowEdit); }
    void onUpdatefromTexture() { this->closeEdit(textureEdit); }
    void UpdateHandle() { this->closeEdit(handleEdit); }
    void UpdateTrims() { this->closeEdit(trimsEdit); }
    void UpdateGlass() { this->closeEdit(glassEdit); }
    void UpdateMesh() { this->closeEdit(meshEdit); }
    void UpdateBar() { this->closeEdit(barEdit); }
};

} // namespace talvero::steps
