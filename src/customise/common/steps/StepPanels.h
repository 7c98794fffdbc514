#pragma once

namespace platform {
class SceneObject;
} // namespace platform

namespace talvero::steps {

// The step panels every window and door customiser names alike, and the back and forward bar of
// each step from the model step on (a customiser without trims or bars keeps those pairs
// hidden); the scene fills them.
struct StepPanels {
    platform::SceneObject* windowSelectionPanel = nullptr;
    platform::SceneObject* windowTypeSelPanel = nullptr;
    platform::SceneObject* texturePanel = nullptr;
    platform::SceneObject* HandlePanel = nullptr;
    platform::SceneObject* glassPanel = nullptr;
    platform::SceneObject* meshPanel = nullptr;
    platform::SceneObject* _backFromWindowSelPanel = nullptr;
    platform::SceneObject* _forwardFromWindowSelPanel = nullptr;
    platform::SceneObject* _backFromTextureSelPanel = nullptr;
    platform::SceneObject* _forwardFromTextureSelPanel = nullptr;
    platform::SceneObject* _backFromHandlePanel = nullptr;
    platform::SceneObject* _forwardFromHandlePanel = nullptr;
    platform::SceneObject* _backFromGlassPanel = nullptr;
    platform::SceneObject* _forwardFromGlassPanel = nullptr;
    platform::SceneObject* _backFromTrimPanel = nullptr;
    platform::SceneObject* _forwardFromTrimPanel = nullptr;
    platform::SceneObject* _backFromMeshPanel = nullptr;
    platform::SceneObject* _forwardFromMeshPanel = nullptr;
    platform::SceneObject* _backFromBarPanel = nullptr;
    platform::SceneObject* _forwardFromBarPanel = nullptr;
};

} // namespace talvero::steps
