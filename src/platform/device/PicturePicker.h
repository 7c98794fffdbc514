#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

class Engine;

// How the desktop picks a picture file for the picture plugins: a file queued by a script
// (`pick <file>`) answers the next pick; otherwise, with a display, a file chooser (zenity or
// kdialog, started by argv) is asked; otherwise the pick fails with a clear message.
class PicturePicker {
public:
    // ok == false: message says why (cancelled, no chooser, not a picture).
    struct Result {
        bool ok = false;
        std::string path;
        std::string message;
    };
    using Done = std::function<void(const Result&)>;

    explicit PicturePicker(Engine& engine);
    ~PicturePicker();
    PicturePicker(const PicturePicker&) = delete;
    PicturePicker& operator=(const PicturePicker&) = delete;

    // Checks the file (a readable picture within the decode limits) and queues its absolute
    // path for the next pick; false with a reason otherwise.
    bool queue(const std::string& file, std::string& error);
    size_t queued() const { return queue_.size(); }

    // Starts a pick; done is called on the frame loop, never inside this call.
    void pick(const std::string& title, Done done);
    // Whether a chooser may be shown (a display and an installed chooser); tests turn it off.
    bool choosersAllowed = true;

    // A picked path is answered only for a picture file within the limits.
    static bool checkPicture(const std::string& path, std::string& absolute, std::string& error);

private:
    void poll();
    void finishChooser(int status);

    Engine& engine_;
    int hook_ = 0;
    std::deque<std::string> queue_;
    // A running chooser: its pid, the read end of its stdout, what it printed so far.
    pid_t child_ = -1;
    int pipe_ = -1;
    std::string output_;
    Done pending_;
};

// The first of the program names found on PATH, empty when none is.
std::string findProgram(const std::vector<std::string>& names);

} // namespace platform
