#pragma once

#include "customise/behaviours/gestures/TouchRecord.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

// What the touch handler, its tracked fingers and its mouse simulation ask of the engine.
namespace talvero::touchQueries {

TouchRecord allZeroRecord();
bool isDone(TouchPhase p);
// The running engine, or null outside one.
platform::Engine* engineOrNull();
platform::Camera* mainCamera();
// Screen point at depth 0 mapped to the world, for the 2D queries.
platform::Vec2 worldPointOf(const platform::Camera& cam, platform::Vec2 screen);
platform::PointHit2D pointQuery2D(platform::Vec2 screen, platform::LayerMask mask);
platform::RaycastHit cast3D(platform::Vec2 screen, platform::LayerMask mask);

} // namespace talvero::touchQueries
