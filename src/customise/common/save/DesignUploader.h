#pragma once

#include "platform/core/SceneObject.h"
#include "services/Records.h"

#include <functional>
#include <string>

namespace talvero::customise {

// What one design upload sends.
struct DesignUpload {
    FinalCustomizedData::CustomizedData record;
    std::string user_id;
    std::string category_type; // "0" windows, "1" doors
    std::string filePath;      // the capture taken for this save
    std::string fileName;      // the design name, already cleaned
    bool logRequest = false;   // the address and the fields in the log (no credentials)
};

// Runs design uploads on an object that survives scene loads, so a user who leaves the final
// screen (home, exit warning, back key) still gets the design saved. Each upload logs how it
// ended; `saved` runs only for a reply whose status is true.
class DesignUploader : public platform::Behaviour {
public:
    // The process's uploader, made on first use.
    static DesignUploader& of(platform::Engine& engine);

    void start(DesignUpload upload, std::function<void()> saved = {});
    int running() const { return running_; }

private:
    platform::Routine SaveCustomizeData(DesignUpload upload, std::function<void()> saved);
    int running_ = 0;
};

} // namespace talvero::customise
