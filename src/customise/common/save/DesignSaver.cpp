/*
 * Turns a save or share click into a screen capture and acts on it when the picture component
 * reports the file. Each click queues its purpose, and each report takes the oldest one still
 * waiting: a share goes to the share sheet, a save opens the name popup. Confirming the popup
 * checks the name, the signed-in user and the picture, in that order, then hands the upload to
 * DesignUploader. The listener is added before the first frame, so the picture component must be
 * set by then.
 */
#include "customise/common/save/DesignSaver.h"

#include "customise/common/save/DesignUploader.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppServices.h"
#include "platform/device/ShareSheet.h"
#include "platform/io/StoredPreferences.h"
#include "platform/render/ImageDecode.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "services/StoredUser.h"

namespace talvero::customise {

namespace log = platform::log;

// Drops bytes below 0x20 and 0x7f, so a tab between A and B gives "AB". The unsigned cast keeps
// the bytes of non-ASCII letters, which would be negative in a signed char and fail the test.
std::string DesignSaver::cleanDesignName(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (char c : typed) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f)
            out += c;
    }
    return out;
}

void DesignSaver::beforeFirstFrame() {
    if (!imagectr) {
        log::error("design saver: the scene has no picture component");
        return;
    }
    subscribedTo_ = imagectr;
    // The listener holds the life token by copy and tests it before it touches this object, which
    // may be gone when a report arrives.
    auto life = lifeToken();
    token_ = imagectr->SaveCompleted.add([this, life](const std::string& path) {
        if (life->alive)
            onSaveCompleted(path);
    });
}

void DesignSaver::onDestroyed() {
    // The token belongs to the picker it came from, so removal goes through the handle taken at
    // subscription, not through imagectr, which is public and may have changed. It is null when
    // nothing was subscribed.
    if (auto* picker = subscribedTo_.get())
        picker->SaveCompleted.remove(token_);
}

void DesignSaver::onSaveClicked() {
    renderMode = 0;
    capture(Purpose::Save);
}

void DesignSaver::onShareClicked() {
    renderMode = 1;
    capture(Purpose::Share);
}

void DesignSaver::capture(Purpose purpose) {
    if (!imagectr) {
        log::error("design saver: no picture component to capture with");
        return;
    }
    // Queued before the capture starts, so that a report finds its purpose waiting however soon it
    // comes.
    pending_.push_back({purpose, engine().frameCount()});
    imagectr->CaptureScreen();
}

void DesignSaver::onSaveCompleted(const std::string& path) {
    // A capture reports at the end of the frame it was asked in (or of the next one, when asked
    // between frames); one that has not by then failed (the picture component logged why) and
    // must not take a later capture's purpose.
    const auto now = engine().frameCount();
    // A capture asked for in frame 10 is still valid in frame 11, as 11 < 11 is false, but is
    // dropped in frame 12. The oldest is in front, so the loop can stop at the first one still in
    // time.
    while (!pending_.empty() && pending_.front().frame + 1 < now) {
        log::warning("design saver: a capture for {} did not complete",
                     pending_.front().purpose == Purpose::Save ? "saving" : "sharing");
        pending_.pop_front();
    }
    // The order of the tests matters: with nothing pending, the path is not recorded as handled. A
    // path already recorded does not use up a waiting purpose.
    if (pending_.empty() || !handled_.insert(path).second) {
        log::debug("design saver: a capture it did not ask for, or one already handled: {}", path);
        return;
    }
    Purpose purpose = pending_.front().purpose;
    pending_.pop_front();
    if (purpose == Purpose::Share) {
        startRoutine(shareImage(path));
        return;
    }
    // Only a save gets here, so a share leaves the popup's picture alone.
    filePath = path;
    if (savePanelMessage)
        savePanelMessage->text.clear();
    showPopup(true);
}

void DesignSaver::showPopup(bool open) {
    if (_gyroTouchUi)
        _gyroTouchUi->setActive(!open);
    if (savePanelPopUp)
        savePanelPopUp->setActive(open);
}

void DesignSaver::onSavePanelPopupClicked() {
    if (!nameInput) {
        log::error("design saver: the popup has no name field");
        return;
    }
    std::string name = cleanDesignName(nameInput->text());
    // An empty name leaves the popup open with nothing sent.
    if (name.empty())
        return;
    auto user = services::userFromUserData(engine().preferences().getString(services::userDataKey));
    if (!user || user->userdetail.user_id.empty()) {
        // The typed name stays, so a user who signs in elsewhere loses nothing.
        if (savePanelMessage)
            savePanelMessage->text = kSignInNeeded;
        log::debug("design saver: nobody is signed in; nothing is sent");
        return;
    }
    if (filePath.empty()) {
        log::error("design saver: no capture to upload");
        return;
    }
    // The popup is reset and closed without waiting for the upload's result.
    nameInput->setText("");
    showPopup(false);
    DesignUpload upload;
    if (settings.record)
        upload.record = settings.record();
    upload.user_id = user->userdetail.user_id;
    upload.category_type = settings.category_type;
    upload.filePath = filePath;
    upload.fileName = std::move(name);
    upload.logRequest = settings.logUpload;
    std::function<void()> saved;
    if (settings.notice == UploadNotice::OneSecond) {
        // The upload can finish after this object is destroyed, so the callback holds a handle and
        // shows the notice only if the saver still exists.
        platform::Handle<DesignSaver> self(this);
        saved = [self] {
            if (auto* s = self.get())
                s->showUploadNotice();
        };
    }
    DesignUploader::of(engine()).start(std::move(upload), std::move(saved));
}

void DesignSaver::onSavePanelCloseClicked() {
    if (savePanelMessage)
        savePanelMessage->text.clear();
    showPopup(false);
}

void DesignSaver::showUploadNotice() {
    if (!saveImageOnserver)
        return;
    saveImageOnserver->setActive(true);
    // An earlier timer is cancelled first, so each notice gets its full second: a second one 0.6 s
    // after the first hides at 1.6 s, not at 1.0 s.
    cancelCalls(&DesignSaver::FadeText_SaveImageOnserver);
    callLater(&DesignSaver::FadeText_SaveImageOnserver, 1.0);
}

void DesignSaver::FadeText_SaveImageOnserver() {
    if (saveImageOnserver)
        saveImageOnserver->setActive(false);
}

void DesignSaver::OpenSocialLink(const std::string& url) {
    engine().appServices().openUrl(url);
}

// The path is taken by value because a coroutine keeps its own copy, while a reference could
// outlive the caller's string.
platform::Routine DesignSaver::shareImage(std::string path) {
    if (settings.logShareUrl)
        log::debug("url on save file://{}", path);
    // The picture is read back before it is offered, so a broken file is never shared.
    auto decoded = platform::render::decodeImageFile(path);
    if (!decoded.ok()) {
        log::error("share: cannot read the picture {}: {}", path, decoded.error);
        co_return;
    }
    auto* sheet = engine().services().get<platform::ShareSheet>();
    if (!sheet) {
        log::error("share: no share sheet on this device");
        co_return;
    }
    if (!sheet->shareImage(path, "", "", "image/png"))
        log::error("share: the share sheet did not take {}", path);
}

} // namespace talvero::customise
