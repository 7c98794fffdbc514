/*
 * Sends designs to the web service in coroutines on an object that outlives the scene, and logs
 * how each request ended. `of` finds or makes that object, `start` launches one coroutine per
 * call, and `running_` counts those still waiting for a reply, so uploads may overlap.
 */
#include "customise/common/save/DesignUploader.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/Constants.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"
#include "services/WebServices.h"

namespace talvero::customise {

namespace log = platform::log;
using Paths = Constant::WebServices;

namespace {
constexpr const char* kObjectName = "DesignUploader";
}

DesignUploader& DesignUploader::of(platform::Engine& engine) {
    // The name and the component must both match; a root that has only the name is passed over and
    // a new object is made.
    for (auto* root : engine.roots())
        if (root->name() == kObjectName)
            if (auto* uploader = root->getComponent<DesignUploader>())
                return *uploader;
    auto& object = engine.createObject(kObjectName);
    object.setSurviveLoads();
    return object.addComponent<DesignUploader>();
}

void DesignUploader::start(DesignUpload upload, std::function<void()> saved) {
    startRoutine(SaveCustomizeData(std::move(upload), std::move(saved)));
}

// Both parameters are taken by value, so they live in the coroutine while it is suspended,
// whatever the caller does meanwhile.
platform::Routine DesignUploader::SaveCustomizeData(DesignUpload upload,
                                                    std::function<void()> saved) {
    ++running_;
    if (upload.logRequest) {
        log::debug(" url {}", Constant::Constants::base_url + Paths::uriCustomizeData);
        log::debug(" user_id {} category_type {} fileName {} customized data {}", upload.user_id,
                   upload.category_type, upload.fileName, platform::json::toJson(upload.record));
    }
    auto call = services::webServices().uploadDesign(
        upload.filePath, upload.user_id, upload.category_type, upload.fileName, upload.record);
    co_await call;
    // Lowered before the outcome is examined, so `running()` no longer counts this upload when
    // `saved` runs.
    --running_;
    // The order matters: `reply()` has to be known non-null before the refusal branch reads its
    // message.
    if (call->isNetworkError() || call->isHttpError()) {
        log::error("design upload \"{}\" failed: {}", upload.fileName, call->error());
    } else if (!call->reply()) {
        log::error("design upload \"{}\": the reply is not a status record", upload.fileName);
    } else if (!call->succeeded()) {
        log::warning("design upload \"{}\" refused: {}", upload.fileName, call->reply()->message);
    } else {
        log::debug("design upload \"{}\" saved: {}", upload.fileName, call->text());
        if (saved)
            saved();
    }
}

} // namespace talvero::customise
