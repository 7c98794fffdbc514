#pragma once

#include <string>

namespace platform {

class Engine;

// A component that takes answers of outside services (picture plugins) by method name, the way
// the phone's plugins address a scene object. Returns false for a name it does not accept.
class DeviceMessageReceiver {
public:
    virtual ~DeviceMessageReceiver() = default;
    virtual bool receiveDeviceMessage(const std::string& method, const std::string& argument) = 0;
};

// Queues the message for the start of the next frame (callable from any thread). It goes to the
// receivers on the active object of that name; a missing object or an unaccepted method is
// logged and dropped.
void sendDeviceMessage(Engine& engine, std::string objectName, std::string method,
                       std::string argument);

// Delivers at once on the loop's thread; false when nothing accepted it.
bool deliverDeviceMessage(Engine& engine, const std::string& objectName, const std::string& method,
                          const std::string& argument);

} // namespace platform
