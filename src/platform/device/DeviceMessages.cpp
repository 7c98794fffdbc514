/*
 * Routes a named message to the receivers on a scene object, either at once or through the
 * engine's queue. The queued form ends in the direct one, so the object is looked up on delivery,
 * not when the message is sent.
 */
#include "platform/device/DeviceMessages.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

void sendDeviceMessage(Engine& engine, std::string objectName, std::string method,
                       std::string argument) {
    Engine* e = &engine;
    // The closure owns its strings, since the caller's are gone when it runs.
    engine.post([e, objectName = std::move(objectName), method = std::move(method),
                 argument = std::move(argument)] {
        deliverDeviceMessage(*e, objectName, method, argument);
    });
}

bool deliverDeviceMessage(Engine& engine, const std::string& objectName, const std::string& method,
                          const std::string& argument) {
    SceneObject* target = engine.find(objectName);
    if (!target) {
        log::warning("device message {} dropped: no active object \"{}\"", method, objectName);
        return false;
    }
    bool accepted = false;
    for (auto* receiver : target->getComponents<DeviceMessageReceiver>()) {
        // A receiver that is not a Component gives null here and still gets the message; only
        // components known to be dead are skipped.
        auto* component = dynamic_cast<Component*>(receiver);
        if (component && !component->isAlive())
            continue;
        // The call stands left of || so that later receivers are still called after one has
        // accepted.
        accepted = receiver->receiveDeviceMessage(method, argument) || accepted;
    }
    if (!accepted)
        log::warning("device message {} ignored by \"{}\"", method, objectName);
    return accepted;
}

} // namespace platform
