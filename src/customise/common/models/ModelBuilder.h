#pragma once

#include "customise/common/models/ModelRow.h"
#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Material;
class SceneObject;
} // namespace platform

namespace talvero::models {

// The opening in a room wall that every model of a scene stands in: width and height from
// the floor, and the wall's thickness, in metres.
struct Bay {
    float width = 3.0f;
    float height = 2.6f;
    float thickness = 0.2f;
};

// A pane's rectangle in the window's own space: origin at the bottom centre of the frame, x to
// the right seen from inside, y up, the room on the -z side.
struct PaneSlot {
    platform::Vec3 centre;
    platform::Vec2 size;
    Opening opening = Opening::Fixed;
    int tier = 0;
};

// Where a handle sits and which way its leaf opens.
struct HandleSpot {
    platform::Vec3 position;
    Opening opening = Opening::Fixed;
};

struct BuiltModel {
    const ModelRow* row = nullptr;
    platform::SceneObject* window = nullptr; // the model, named after its row
    platform::SceneObject* frame = nullptr;  // frame, mullions and sashes: one renderer
    platform::SceneObject* wall = nullptr;   // its wall section, or null
    std::vector<PaneSlot> panes;
    std::vector<HandleSpot> handles;
};

enum class HandleStyle {
    Inline,
    Flush,
    Pull,
    Patio,
    DLine,
    Offset,
    Straight,
    Lever,
    Scroll, // curled lever of a hinged door
    Dsc,    // long lift-and-slide lever
    BiFold, // short folding-door lever
};
enum class TrimKind { Bullnose, LTrim, Pencil, Quadrant };
enum class MeshStyle { Normal, PullDown, Pleated };
enum class GlassSheet { Clear, Frosted };

// Builds models from rows and adds their parts. Every part is one object with its own
// renderer (so a material swap on the object recolours all of it) under the model's window
// object; the caller decides names, arrays and which parts start shown.
class ModelBuilder {
public:
    ModelBuilder(platform::Engine& engine, Bay bay);

    // The frame takes `frameMaterial`, the wall section `wallMaterial` (no wall when the row
    // has no wall name).
    BuiltModel build(const ModelRow& row, platform::SceneObject* parent,
                     std::shared_ptr<platform::Material> frameMaterial,
                     std::shared_ptr<platform::Material> wallMaterial);

    // A wall section for a model: the bay with the model's opening cut out, its origin at the
    // bay's floor. build() makes one for rows that name a wall.
    platform::SceneObject& wallSection(const ModelRow& row, std::string name,
                                       platform::SceneObject* parent,
                                       std::shared_ptr<platform::Material> material);

    // One sheet of glass over pane `pane` (over every pane for kEveryPane; an object without
    // glass for another pane below 0); `layer` sets it back from the room side, so two or three
    // sheets read as double or triple glazing.
    static constexpr int kEveryPane = -2;
    platform::SceneObject& glass(const BuiltModel& m, int pane, int layer, GlassSheet sheet,
                                 std::string name);
    platform::SceneObject& handle(const BuiltModel& m, int spot, HandleStyle style,
                                  std::string name, std::shared_ptr<platform::Material> material);
    platform::SceneObject& trim(const BuiltModel& m, TrimKind kind, std::string name);
    // A screen outside the given panes (all panes when empty).
    platform::SceneObject& mesh(const BuiltModel& m, MeshStyle style, std::vector<int> panes,
                                std::string name);
    // Georgian bars in the glass: `perPane` bars each way in every pane.
    platform::SceneObject& bars(const BuiltModel& m, int perPane, std::string name);
    // The hinges of pane `pane`'s leaf (none for a leaf that is not hung on hinges): a plate in
    // material slot 0 and a knuckle in slot 1, each hinge one object with its own renderer.
    std::vector<platform::SceneObject*>
    hinges(const BuiltModel& m, int pane, const std::string& name,
           std::vector<std::shared_ptr<platform::Material>> mats);
    // A security grill outside the given panes (all when empty).
    platform::SceneObject& grill(const BuiltModel& m, std::vector<int> panes, std::string name);

    const Bay& bay() const { return bay_; }

private:
    platform::SceneObject& part(const BuiltModel& m, std::string name);

    platform::Engine& engine_;
    Bay bay_;
    std::shared_ptr<platform::Material> clear_, frosted_, trimWhite_, barWhite_, screen_,
        screenFrame_, pleat_, grillMetal_;
};

} // namespace talvero::models
