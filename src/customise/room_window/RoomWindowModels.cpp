#include "customise/common/finishes/customiseCasement.h"
#include "customise/room_window/RoomWindowScenes.h"
#include "customise/room_window/stepsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <fmt/format.h>

#include <array>

namespace talvero {

namespace {

using platform::Color;
using platform::Material;
using platform::SceneObject;
using platform::Vec3;
using M = stepsManager;
using ObjField = SceneObject* M::*;
using ListField = M::Objects M::*;
using PosField = M::Positions M::*;

SceneObject& box(platform::Engine& engine, SceneObject* parent, std::string name, Vec3 at,
                 Vec3 size, std::shared_ptr<Material> material) {
    SceneObject& o = engine.createObject(std::move(name), parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(size);
    o.addComponent<platform::Renderer>(platform::MeshKind::Box, std::move(material));
    return o;
}

// One model: its field names, where its parts go and how it looks.
struct ModelSpec {
    ObjField window, wall;
    PosField windowAt, wallAt;
    int family; // 0 casement, 1 tilt & turn, 2 sliding, 3 comb, 4 villa
    float width, height;
    int leaves;
};

const std::array<ModelSpec, 20> kSpecs{{
    {&M::_CasementWindow, &M::_Casement1Wall, &M::_window1Position, &M::_wall1Position, 0, 1.0f,
     1.3f, 1},
    {&M::_CasementWindow2, &M::_Casement2Wall, &M::_window2Position, &M::_wall2Position, 0, 1.6f,
     1.3f, 2},
    {&M::_CasementWindow3, &M::_Casement3Wall, &M::_window3Position, &M::_wall3Position, 0, 2.0f,
     1.3f, 3},
    {&M::_CasementWindow4, &M::_Casement4Wall, &M::_window4Position, &M::_wall4Position, 0, 2.2f,
     1.5f, 2},
    {&M::_CasementWindow5, &M::_Casement5Wall, &M::_window5Position, &M::_wall5Position, 0, 0.8f,
     1.0f, 1},
    {&M::_CasementWindow6, &M::_Casement6Wall, &M::_window6Position, &M::_wall6Position, 0, 2.4f,
     1.5f, 3},
    {&M::_tiltTurnWindow1, &M::_tiltTurn1Wall, &M::_windowtt1Position, &M::_walltt1Position, 1,
     1.0f, 1.4f, 1},
    {&M::_tiltTurnWindow2, &M::_tiltTurn2Wall, &M::_windowtt2Position, &M::_walltt2Position, 1,
     1.6f, 1.4f, 2},
    {&M::_SlidingWindow1, &M::_Sliding1Wall, &M::_windowSliding1Position, &M::_wallSliding1Position,
     2, 1.8f, 1.3f, 2},
    {&M::_SlidingWindow2, &M::_Sliding2Wall, &M::_windowSliding2Position, &M::_wallSliding2Position,
     2, 2.4f, 1.3f, 3},
    {&M::_SlidingWindow3, &M::_Sliding3Wall, &M::_windowSliding3Position, &M::_wallSliding3Position,
     2, 1.8f, 1.5f, 2},
    {&M::_SlidingWindow4, &M::_Sliding4Wall, &M::_windowSliding4Position, &M::_wallSliding4Position,
     2, 2.6f, 1.5f, 4},
    {&M::_CombinationWindow1, &M::_Combination1Wall, &M::_windowComb1Position,
     &M::_wallComb1Position, 3, 1.8f, 1.6f, 3},
    {&M::_CombinationWindow2, &M::_Combination2Wall, &M::_windowComb2Position,
     &M::_wallComb2Position, 3, 2.0f, 1.6f, 3},
    {&M::_CombinationWindow3, &M::_Combination3Wall, &M::_windowComb3Position,
     &M::_wallComb3Position, 3, 2.2f, 1.6f, 3},
    {&M::_CombinationWindow4, &M::_Combination4Wall, &M::_windowComb4Position,
     &M::_wallComb4Position, 3, 2.6f, 1.6f, 4},
    {&M::_VillaWindow1, &M::_Villa1Wall, &M::_windowVilla1Position, &M::_wallVilla1Position, 4,
     1.6f, 1.8f, 2},
    {&M::_VillaWindow2, &M::_Villa2Wall, &M::_windowVilla2Position, &M::_wallVilla2Position, 4,
     2.0f, 1.8f, 4},
    {&M::_VillaWindow3, &M::_Villa3Wall, &M::_windowVilla3Position, &M::_wallVilla3Position, 4,
     2.2f, 1.9f, 4},
    {&M::_VillaWindow4, &M::_Villa4Wall, &M::_windowVilla4Position, &M::_wallVilla4Position, 4,
     2.4f, 1.9f, 4},
}};

// A handle field (single object) or handle list with its length, on the model of that row.
struct HandleSpec {
    int model;
    ObjField single;
    ListField list;
    int count;
};
const std::array<HandleSpec, 20> kHandles{{
    {0, &M::_Handle, nullptr, 1},           {1, &M::_case2Handle, nullptr, 1},
    {2, nullptr, &M::_case3Handle, 2},      {3, nullptr, &M::_case4Handle, 2},
    {4, &M::_case5Handle, nullptr, 1},      {5, &M::_case6Handle, nullptr, 1},
    {6, &M::HandleTT1, nullptr, 1},         {7, &M::HandleTT2, nullptr, 1},
    {8, nullptr, &M::_HandleSliding1, 10},  {9, nullptr, &M::_HandleSliding2, 15},
    {10, nullptr, &M::_HandleSliding3, 10}, {11, nullptr, &M::_HandleSliding4, 20},
    {12, nullptr, &M::_HandleComb1, 15},    {13, nullptr, &M::_HandleComb2, 15},
    {14, nullptr, &M::_HandleComb3, 15},    {15, nullptr, &M::_HandleComb4, 20},
    {16, nullptr, &M::_villa1Handle, 2},    {17, nullptr, &M::_villa2Handle, 4},
    {18, nullptr, &M::_villa3Handle, 4},    {19, nullptr, &M::_villa4Handle, 4},
}};

// Mesh add-ons by model row.
struct MeshSpec {
    int model;
    ObjField single;
    ListField list;
    int count;
};
const std::array<MeshSpec, 15> kMeshes{{
    {0, &M::_pulldownCasement1, nullptr, 1},
    {1, &M::_pulldownCasement2, nullptr, 1},
    {2, &M::_pulldownCasement3, nullptr, 1},
    {3, &M::_pulldownCasement4, nullptr, 1},
    {4, &M::_pulldownCasement5, nullptr, 1},
    {5, &M::_pulldownCasement6, nullptr, 1},
    {10, &M::_normalMeshSliding3, nullptr, 1},
    {11, nullptr, &M::_normalMeshSliding4, 2},
    {12, &M::_normalMeshComb1, nullptr, 1},
    {14, &M::_normalMeshComb3, nullptr, 1},
    {15, nullptr, &M::_normalMeshComb4, 2},
    {16, nullptr, &M::_NormalmeshVilla1, 1},
    {17, nullptr, &M::_NormalMeshVilla2, 2},
    {18, nullptr, &M::_NormalMeshVilla3, 2},
    {19, nullptr, &M::_NormalMeshVilla4, 2},
}};

struct RoomLook {
    const char* name;
    Color wall;
    Color floor;
};
// By room index: drawing room, bedroom, bathroom, kitchen.
const std::array<RoomLook, 4> kRoomLooks{{
    {"DrawingRoom", Color::rgba8(236, 228, 214), Color::rgba8(150, 110, 80)},
    {"Bedroom", Color::rgba8(232, 226, 238), Color::rgba8(170, 130, 95)},
    {"Bathroom", Color::rgba8(220, 232, 236), Color::rgba8(200, 204, 210)},
    {"Kitchen", Color::rgba8(240, 236, 220), Color::rgba8(180, 170, 150)},
}};

// Finish materials: the seven uPVC finishes, then champagne gold and diamond grey.
finish::Materials finishMaterials() {
    const std::array<std::pair<const char*, Color>, 9> rows{{
        {"DarkOak", Color::rgba8(92, 58, 36)},
        {"LightOak", Color::rgba8(196, 150, 98)},
        {"WhitePristine", Color::rgba8(246, 246, 244)},
        {"Mahagony", Color::rgba8(120, 46, 32)},
        {"SilverBrush", Color::rgba8(176, 180, 186)},
        {"FlemishGold", Color::rgba8(190, 150, 70)},
        {"Walnut", Color::rgba8(110, 76, 50)},
        {"ChampagneGold", Color::rgba8(214, 196, 150)},
        {"DiamondGrey", Color::rgba8(96, 100, 106)},
    }};
    finish::Materials out;
    for (const auto& [name, colour] : rows)
        out.push_back(Material::make(name, colour));
    return out;
}

} // namespace

void buildRoomWindowModels(platform::Engine& engine, stepsManager& m, customiseCasement& fin,
                           bool balcony) {
    platform::lighting(engine).ambient = {0.55f, 0.55f, 0.55f, 1.f};
    SceneObject& sun = engine.createObject("Light");
    sun.transform().setLocalEulerAngles({40, 30, 0});
    sun.addComponent<platform::Light>(Color::white(), 0.8f);

    // One room box: the window wall at z = 4 faces the interior cameras.
    SceneObject& room = engine.createObject(balcony ? "Balcony" : "Room");
    const RoomLook look = kRoomLooks[1];
    auto wallMaterial = Material::make("Wall", look.wall);
    auto floorMaterial = Material::make("Floor", look.floor);
    box(engine, &room, "Floor", {0, -0.05f, 1}, {8, 0.1f, 8}, floorMaterial);
    box(engine, &room, "Ceiling", {0, 3.05f, 1}, {8, 0.1f, 8}, wallMaterial);
    m.activeSurfaces.push_back(
        &box(engine, &room, "LeftWall", {-3.5f, 1.5f, 1}, {0.1f, 3, 8}, wallMaterial));
    m.activeSurfaces.push_back(
        &box(engine, &room, "RightWall", {3.5f, 1.5f, 1}, {0.1f, 3, 8}, wallMaterial));
    box(engine, &room, "Sofa", {0, 0.35f, 2.6f}, {2.2f, 0.7f, 0.8f},
        Material::make("Sofa", Color::rgba8(70, 96, 130)));
    box(engine, &room, "Plant", {2.6f, 0.6f, 3.4f}, {0.4f, 1.2f, 0.4f},
        Material::make("Plant", Color::rgba8(60, 130, 70)));
    box(engine, &room, "Outside", {0, 1.5f, 8}, {16, 6, 0.1f},
        Material::make("Sky", Color::rgba8(150, 196, 232)));

    for (const auto& [name, colour] :
         std::array<std::pair<const char*, Color>, 6>{{{"Yellow", Color::rgba8(251, 233, 161)},
                                                       {"Green", Color::rgba8(213, 238, 206)},
                                                       {"Pink", Color::rgba8(238, 196, 203)},
                                                       {"Blue", Color::rgba8(58, 171, 201)},
                                                       {"White", Color::rgba8(249, 249, 249)},
                                                       {"Lavender", Color::rgba8(198, 171, 209)}}})
        m.wallColors.push_back(Material::make(name, colour));

    // Cameras: interior ones look at the window wall from inside, exterior ones from outside.
    const std::array<ObjField, 4> interiors{&M::interiorDrawing, &M::interiorBed, &M::interiorBath,
                                            &M::interiorKitchen};
    const std::array<ObjField, 4> exteriors{&M::exteriorDrawing, &M::exteriorBed, &M::exteriorBath,
                                            &M::exxteriorKitchen};
    const std::array<const char*, 4> interiorNames{"interiorDrawing", "interiorBed", "interiorBath",
                                                   "interiorKitchen"};
    const std::array<const char*, 4> exteriorNames{"exteriorDrawing", "exteriorBed", "exteriorBath",
                                                   "exxteriorKitchen"};
    const std::array<float, 4> fov{60, 60, 64, 64};
    for (size_t i = 0; i < 4; ++i) {
        SceneObject& in = engine.createObject(interiorNames[i]);
        in.transform().setLocalPosition({0, 1.5f, -1.6f});
        auto& cam = in.addComponent<platform::Camera>();
        cam.fieldOfView = fov[i];
        cam.clearColour = Color::rgba8(40, 44, 52);
        in.setTag(platform::Camera::kMainTag);
        auto& orbit = in.addComponent<platform::Animator>();
        orbit.addState("Idle");
        m.*interiors[i] = &in;
        SceneObject& out = engine.createObject(exteriorNames[i]);
        out.transform().setLocalPosition({0, 1.5f, 10.5f});
        out.transform().setLocalEulerAngles({0, 180, 0});
        out.addComponent<platform::Camera>().fieldOfView = 50;
        out.setActive(false);
        m.*exteriors[i] = &out;
        if (i != 1)
            in.setActive(false);
    }

    finish::Materials textures = finishMaterials();
    fin.Textures = textures;
    finish::Objects* familyWood[5] = {&fin.wood, &fin.tiltTurnWood, &fin.SlidingWood, &fin.CombWood,
                                      &fin.VillaWood};
    auto frameMaterial = textures[2];
    auto glassMaterial = Material::make("Glass", Color::rgba8(178, 214, 232));
    auto handleMaterial = Material::make("Handle", Color::rgba8(200, 170, 90));
    auto meshMaterial = Material::make("Mesh", Color::rgba8(60, 64, 70));
    auto barMaterial = Material::make("Bar", Color::rgba8(240, 240, 240));

    const std::array<const char*, 20> windowNames{
        "_CasementWindow",     "_CasementWindow2",    "_CasementWindow3",    "_CasementWindow4",
        "_CasementWindow5",    "_CasementWindow6",    "_tiltTurnWindow1",    "_tiltTurnWindow2",
        "_SlidingWindow1",     "_SlidingWindow2",     "_SlidingWindow3",     "_SlidingWindow4",
        "_CombinationWindow1", "_CombinationWindow2", "_CombinationWindow3", "_CombinationWindow4",
        "_VillaWindow1",       "_VillaWindow2",       "_VillaWindow3",       "_VillaWindow4"};
    const std::array<const char*, 20> wallNames{
        "_Casement1Wall",    "_Casement2Wall",    "_Casement3Wall",    "_Casement4Wall",
        "_Casement5Wall",    "_Casement6Wall",    "_tiltTurn1Wall",    "_tiltTurn2Wall",
        "_Sliding1Wall",     "_Sliding2Wall",     "_Sliding3Wall",     "_Sliding4Wall",
        "_Combination1Wall", "_Combination2Wall", "_Combination3Wall", "_Combination4Wall",
        "_Villa1Wall",       "_Villa2Wall",       "_Villa3Wall",       "_Villa4Wall"};

    const float wallZ = 4.f, centreY = 1.5f, roomHalf = 3.5f, roomTop = 3.f;
    const float bar = 0.08f, depth = 0.12f;
    // Rooms place the windows a little apart (drawing room, bedroom, bathroom, kitchen).
    const std::array<float, 4> roomX{0.f, 0.f, -0.4f, 0.4f};
    for (size_t r = 0; r < kSpecs.size(); ++r) {
        const ModelSpec& s = kSpecs[r];
        const float w = s.width, h = s.height;
        SceneObject& win = engine.createObject(windowNames[r], &room);
        win.transform().setLocalPosition({0, centreY, wallZ});
        auto& wood = *familyWood[s.family];
        auto frame = [&](const char* name, Vec3 at, Vec3 size) {
            wood.push_back(&box(engine, &win, name, at, size, frameMaterial));
        };
        frame("FrameTop", {0, h / 2 - bar / 2, 0}, {w, bar, depth});
        frame("FrameBottom", {0, -h / 2 + bar / 2, 0}, {w, bar, depth});
        frame("FrameLeft", {-w / 2 + bar / 2, 0, 0}, {bar, h, depth});
        frame("FrameRight", {w / 2 - bar / 2, 0, 0}, {bar, h, depth});
        for (int l = 1; l < s.leaves; ++l)
            frame("Mullion", {-w / 2 + w * float(l) / float(s.leaves), 0, 0}, {bar, h, depth});
        m.glass.push_back(
            &box(engine, &win, "Pane", {0, 0, 0.02f}, {w - bar, h - bar, 0.02f}, glassMaterial));

        // Handles sit inside the room on the leaves.
        const HandleSpec& hs = kHandles[r];
        const float leafW = w / float(s.leaves);
        for (int i = 0; i < hs.count; ++i) {
            const int leaf = i % s.leaves;
            const float x = -w / 2 + leafW * (float(leaf) + 0.85f);
            SceneObject& hnd =
                box(engine, &win, fmt::format("handle {}", i), {x, 0, -depth / 2 - 0.03f},
                    {0.05f, 0.22f, 0.05f}, handleMaterial);
            hnd.setActive(false);
            if (hs.single)
                m.*hs.single = &hnd;
            else
                (m.*hs.list).push_back(&hnd);
        }

        // The wall section around the opening; its pieces take the wall colour.
        SceneObject& wall = engine.createObject(wallNames[r], &room);
        wall.transform().setLocalPosition({0, centreY, wallZ});
        auto piece = [&](const char* name, Vec3 at, Vec3 size) {
            m.activeSurfaces.push_back(&box(engine, &wall, name, at, size, wallMaterial));
        };
        const float sideW = roomHalf - w / 2;
        piece("Above", {0, (h / 2 + (roomTop - centreY)) / 2, 0},
              {2 * roomHalf, roomTop - centreY - h / 2, 0.1f});
        piece("Below", {0, -(h / 2 + centreY) / 2, 0}, {2 * roomHalf, centreY - h / 2, 0.1f});
        piece("Left", {-(w / 2 + sideW / 2), 0, 0}, {sideW, h, 0.1f});
        piece("Right", {w / 2 + sideW / 2, 0, 0}, {sideW, h, 0.1f});

        for (float x : roomX) {
            (m.*s.windowAt).push_back({x, centreY, wallZ});
            (m.*s.wallAt).push_back({x, centreY, wallZ});
        }
        // Models show once picked.
        win.setActive(false);
        wall.setActive(false);
        m.*s.window = &win;
        m.*s.wall = &wall;

        // Georgian bars of the casement and tilt & turn models.
        if (s.family <= 1) {
            SceneObject& single = box(engine, &win, "SingleGeorgian", {0, 0, -0.03f},
                                      {w - bar, 0.03f, 0.01f}, barMaterial);
            SceneObject& twin = engine.createObject("DoubleGeorgian", &win);
            box(engine, &twin, "BarUpper", {0, h / 6, -0.03f}, {w - bar, 0.03f, 0.01f},
                barMaterial);
            box(engine, &twin, "BarLower", {0, -h / 6, -0.03f}, {w - bar, 0.03f, 0.01f},
                barMaterial);
            single.setActive(false);
            twin.setActive(false);
            m.SingleGeorgianCasement.push_back(&single);
            m.DoubleGeorgianCasement.push_back(&twin);
        }
    }
    for (const MeshSpec& ms : kMeshes) {
        SceneObject* win = m.*kSpecs[size_t(ms.model)].window;
        const ModelSpec& s = kSpecs[size_t(ms.model)];
        for (int i = 0; i < ms.count; ++i) {
            SceneObject& mesh =
                box(engine, win, fmt::format("mesh {}", i), {0, 0, depth / 2 + 0.02f},
                    {s.width - bar, s.height - bar, 0.01f}, meshMaterial);
            mesh.setActive(false);
            if (ms.single)
                m.*ms.single = &mesh;
            else
                (m.*ms.list).push_back(&mesh);
        }
    }
}

} // namespace talvero
