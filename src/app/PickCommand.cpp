#include "app/PickCommand.h"

#include "platform/core/Engine.h"
#include "platform/device/PicturePicker.h"

namespace talvero::app {

bool runPickCommand(platform::Engine& engine, const std::string& file, std::string& error) {
    auto* picker = engine.services().get<platform::PicturePicker>();
    if (!picker) {
        error = "no picture picker in this run";
        return false;
    }
    return picker->queue(file, error);
}

} // namespace talvero::app
