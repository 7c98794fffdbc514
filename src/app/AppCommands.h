#pragma once

namespace talvero::app {

// The runner commands that come from other modules: input, capture, pick.
void registerAppCommands();

} // namespace talvero::app
