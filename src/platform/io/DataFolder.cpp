/*
 * Keeps the app's data path as an engine service and derives the gallery folder from it, creating
 * that folder on demand.
 */
#include "platform/io/DataFolder.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace platform {

void setDataFolder(Engine& engine, std::string path) {
    engine.services().set<DataFolder>(std::make_shared<DataFolder>(DataFolder{std::move(path)}));
}

std::string dataFolder(Engine& engine) {
    auto* d = engine.services().get<DataFolder>();
    // Returns a copy of the path, so the result does not depend on the service living on.
    return d ? d->path : std::string();
}

std::string galleryFolder(Engine& engine) {
    const std::string data = dataFolder(engine);
    // Without this check, join() would return plain "gallery", and the folder would be made in the
    // working directory.
    if (data.empty()) {
        log::error("no data folder is set; there is no gallery folder");
        return {};
    }
    std::string gallery = files::join(data, "gallery");
    if (!files::makeDirectories(gallery)) {
        log::error("cannot make the gallery folder {}", gallery);
        return {};
    }
    return gallery;
}

} // namespace platform
