/*
 * Turns, moves or aims objects, each behaviour acting on its own transform, and handles two small
 * dropdown tasks. The behaviours do not call each other. The mouse-driven ones use the raw mouse
 * movement, AutoMove the engine's time, and Rotate, RotateAround and AutoRotate scale their step
 * by frame time.
 */
#include "customise/behaviours/cameras/MouseLook1.h"
#include "customise/behaviours/cameras/MouseOrbit.h"
#include "customise/behaviours/cameras/mouseRotate.h"
#include "customise/behaviours/motions/AutoMove.h"
#include "customise/behaviours/motions/AutoRotate.h"
#include "customise/behaviours/motions/Bilboard.h"
#include "customise/behaviours/motions/LookAtTarget.h"
#include "customise/behaviours/motions/ObjectRotation.h"
#include "customise/behaviours/motions/Rotate.h"
#include "customise/behaviours/motions/RotateAround.h"
#include "customise/behaviours/ui/DropDownWorkAround.h"
#include "customise/behaviours/ui/dropdownsc.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

// The small motion and look behaviours share this file: each is a few lines.

namespace talvero {

using platform::Vec3;

// MouseX turns relative to the present rotation; the other modes write the angles outright, which
// also sets roll to 0.
void MouseLook1::everyFrame() {
    Vec3 d{engine().input().mouseDelta().x, engine().input().mouseDelta().y, 0};
    auto& t = transform();
    if (axes == RotationAxes::MouseX) {
        t.rotate({0, d.x * sensitivityX, 0});
        return;
    }
    // Clamped as a running total of its own, not read back from the transform as the heading is.
    rotationY = std::clamp(rotationY + d.y * sensitivityY, minimumY, maximumY);
    float y = t.localEulerAngles().y;
    if (axes == RotationAxes::MouseXAndY)
        y += d.x * sensitivityX;
    t.setLocalEulerAngles({-rotationY, y, 0});
}

// yaw and pitch are unlimited totals that replace the object's angles, so a rotation set elsewhere
// lasts until the next frame.
void mouseRotate::everyFrame() {
    auto d = engine().input().mouseDelta();
    yaw += speedH * d.x;
    pitch -= speedV * d.y;
    transform().setEulerAngles({pitch, yaw, 0});
}

// Example: a rate of 90 and a frame of 0.02 s turn it by 1.8 degrees.
void Rotate::everyFrame() {
    transform().rotate({0, 0, rotationsPerMinute * float(engine().deltaTime())});
}

void RotateAround::beforeFirstFrame() {
    if (Target)
        m_TargetPosition = Target->transform().position();
}

void RotateAround::everyFrame() {
    transform().orbit(m_TargetPosition, Vec3::up(), float(engine().deltaTime()) * Speed);
}

// This place lasts until everyFrame puts the object where the engine's time says.
void AutoMove::beforeFirstFrame() {
    if (PointStart)
        transform().setPosition(PointStart->transform().position());
}

void AutoMove::everyFrame() {
    if (!PointStart || !PointEnd)
        return;
    // The sign is dropped below, so a negative Speed gives the same path. Example: v = 2.25 gives
    // m = 0.25 and t = 0.25.
    float v = float(engine().time()) * Speed;
    // Ping-pong over [0, 1].
    float m = std::fmod(std::fabs(v), 2.f);
    float t = m <= 1.f ? m : 2.f - m;
    transform().setPosition(
        Vec3::lerp(PointStart->transform().position(), PointEnd->transform().position(), t));
}

void AutoRotate::everyFrame() {
    float s = Speed * float(engine().deltaTime());
    transform().rotate({RotateOnX ? s : 0, RotateOnY ? s : 0, RotateOnZ ? s : 0});
}

void ObjectRotation::everyFrame() {
    transform().rotate({1, 1, 1});
}

void Bilboard::beforeFirstFrame() {
    target = engine().find("Target_Billboard");
    if (!target) {
        platform::log::warning("Bilboard: no object named Target_Billboard");
        return;
    }
    Vec3 p = target->transform().position();
    transform().lookAt({p.x, transform().position().y, p.z});
    // lookAt turned the front to the target; the half turn puts the back there.
    transform().rotate({0, 180, 0});
}

void LookAtTarget::everyFrame() {
    if (target && target->isAlive())
        transform().lookAt(target->transform().position(), Vec3::up());
}

// Static, so one installed function serves all instances.
std::function<bool(platform::SceneObject&, const std::string&)>
    DropDownWorkAround::setCanvasSortingLayer;

// The function must be installed before this runs, or the layer is left alone.
void DropDownWorkAround::initialise() {
    if (setCanvasSortingLayer)
        setCanvasSortingLayer(object(), _SortingLayerName);
}

void dropdownsc::beforeFirstFrame() {
    // Calling an empty std::function would throw.
    if (m_Dropdown)
        m_Dropdown(0);
}

// Values other than 1 and 2 are ignored.
void dropdownsc::onDropdownValueChanged(int value) {
    if (value == 2)
        platform::log::debug("3 Selected");
    else if (value == 1)
        platform::log::debug(" 1 Selected");
}

} // namespace talvero
