#pragma once

#include "platform/core/Engine.h"

#include <functional>
#include <string>
#include <vector>

namespace talvero {

// Script commands that inject input (screen pixels, origin bottom left, y up):
//   touch <finger> down|move|up <x> <y>
//   drag <x1> <y1> <x2> <y2> <seconds>
//   pinch <x> <y> <from-distance> <to-distance> <seconds>
//   mouse <x> <y> down|up|move
//   wheel <delta>
//   gyro <x> <y> <z> <w>        (attitude quaternion)
//   gyro-rate <x> <y> <z>
// drag and pinch step frames of 1/60 s through stepFrame; the last injection (the lift) is
// left for the frame the runner steps after every command.
// Returns true when the command ran. False with an empty error: not an input command;
// false with an error: the command was malformed and nothing was injected.
bool isInputCommand(const std::string& name);
bool runInputCommand(platform::Engine& engine, const std::vector<std::string>& args,
                     std::string& error, const std::function<void()>& stepFrame);

} // namespace talvero
