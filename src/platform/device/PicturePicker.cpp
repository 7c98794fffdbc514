/*
 * Answers picture requests from queued files first, then from a chooser program run as a child
 * process. pick() spawns the chooser with its standard output on a pipe; poll(), hooked into the
 * engine's Poll phase, drains that pipe, and finishChooser() reports the result once the child has
 * ended. Answers known at once are posted to the engine instead of being called inside pick(). One
 * chooser runs at a time, and child_ > 0 marks it together with its pipe_ and pending_.
 */
#include "platform/device/PicturePicker.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/ImageDecode.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as no display.
        if (v && *v)
            return true;
    }
    return false;
}

std::string trimNewlines(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}
} // namespace

// The order of names outranks the order of directories: with PATH "/a:/b", the first name found in
// /b wins over the second name in /a. Empty PATH entries are skipped.
std::string findProgram(const std::vector<std::string>& names) {
    const char* path = std::getenv("PATH");
    if (!path)
        return {};
    std::string dirs = path;
    for (const auto& name : names) {
        size_t start = 0;
        // For "/a:/b" start takes the values 0, 3 and 6, and 6 lies past the length of 5 and ends
        // the loop.
        while (start <= dirs.size()) {
            size_t end = dirs.find(':', start);
            if (end == std::string::npos)
                end = dirs.size();
            std::string dir = dirs.substr(start, end - start);
            if (!dir.empty()) {
                std::string candidate = dir + "/" + name;
                if (::access(candidate.c_str(), X_OK) == 0)
                    return candidate;
            }
            start = end + 1;
        }
    }
    return {};
}

PicturePicker::PicturePicker(Engine& engine) : engine_(engine) {
    hook_ = engine_.addHook(FramePhase::Poll, [this] { poll(); });
}

PicturePicker::~PicturePicker() {
    // The hook captures this, so it goes before the child and the pipe are torn down.
    engine_.removeHook(hook_);
    if (child_ > 0) {
        ::kill(child_, SIGTERM);
        // The wait reaps the child, so it does not stay behind as a zombie.
        int status = 0;
        ::waitpid(child_, &status, 0);
    }
    if (pipe_ >= 0)
        ::close(pipe_);
}

// Resolves links and relative parts first, so the type check and the decoder work on the same
// final path. Decoding decides what a picture is, not the file's extension. `absolute` is written
// only on success.
bool PicturePicker::checkPicture(const std::string& path, std::string& absolute,
                                 std::string& error) {
    char resolved[PATH_MAX];
    if (path.empty() || !::realpath(path.c_str(), resolved)) {
        error = "no such file: " + path;
        return false;
    }
    struct stat st {};
    if (::stat(resolved, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a file: " + path;
        return false;
    }
    auto decoded = render::decodeImageFile(resolved);
    if (!decoded.ok()) {
        error = "not a usable picture: " + path + " (" + decoded.error + ")";
        return false;
    }
    absolute = resolved;
    return true;
}

bool PicturePicker::queue(const std::string& file, std::string& error) {
    std::string absolute;
    if (!checkPicture(file, absolute, error))
        return false;
    // The check happens here, at queueing; pick() hands the path out without repeating it.
    queue_.push_back(absolute);
    return true;
}

void PicturePicker::pick(const std::string& title, Done done) {
    // The posted call holds its own copies of done and the result and not this, so it does not
    // depend on the picker still existing.
    auto answer = [this, done](Result r) { engine_.post([done, r = std::move(r)] { done(r); }); };
    if (!queue_.empty()) {
        std::string path = queue_.front();
        queue_.pop_front();
        answer({true, path, {}});
        return;
    }
    // Comes after the queue, so a queued file is still answered while a chooser is open.
    if (child_ > 0) {
        answer({false, {}, "a picture chooser is already open"});
        return;
    }
    std::string chooser =
        choosersAllowed && hasDisplay() ? findProgram({"zenity", "kdialog"}) : std::string();
    if (chooser.empty()) {
        answer({false, {}, "no picture chooser on this device"});
        return;
    }
    // Passed as an argument list with no shell between, so a title with spaces or quotes stays one
    // argument.
    std::vector<std::string> argv;
    if (chooser.ends_with("zenity"))
        argv = {chooser, "--file-selection", "--title=" + title,
                "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"};
    else
        argv = {chooser, "--getopenfilename", ".", "*.png *.jpg *.jpeg|Pictures", "--title", title};
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the chooser; the copy made on descriptor 1 does
    // not inherit the flag and stays open as its output.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        answer({false, {}, "could not start the picture chooser"});
        return;
    }
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    pid_t pid = -1;
    int rc = ::posix_spawn(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        answer({false, {}, "could not start the picture chooser"});
        return;
    }
    ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    child_ = pid;
    pipe_ = fds[0];
    output_.clear();
    pending_ = std::move(done);
}

void PicturePicker::poll() {
    if (child_ <= 0)
        return;
    char buffer[4096];
    for (;;) {
        // The pipe is non-blocking, so with nothing to read this returns -1 and the frame loop
        // goes on.
        ssize_t n = ::read(pipe_, buffer, sizeof buffer);
        if (n > 0) {
            // Output past the cap is read but dropped, so a talkative chooser cannot stall on a
            // full pipe. The test precedes the append, so the text can reach 8191 + 4096 = 12287
            // bytes.
            if (output_.size() < 8192)
                output_.append(buffer, size_t(n));
            continue;
        }
        break;
    }
    int status = 0;
    // WNOHANG gives 0 while the chooser still runs; the next poll asks again.
    pid_t r = ::waitpid(child_, &status, WNOHANG);
    if (r == child_)
        finishChooser(status);
}

void PicturePicker::finishChooser(int status) {
    char buffer[4096];
    ssize_t n;
    // The child may have written between the last read in poll() and its exit, so the rest is
    // collected before closing.
    while ((n = ::read(pipe_, buffer, sizeof buffer)) > 0)
        if (output_.size() < 8192)
            output_.append(buffer, size_t(n));
    ::close(pipe_);
    pipe_ = -1;
    child_ = -1;
    // The chooser state is cleared before the callback runs, so done may start another pick at
    // once.
    Done done = std::move(pending_);
    pending_ = nullptr;
    Result result;
    // Death by a signal and a nonzero exit code are both reported as a cancelled choice.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.message = "picture choice cancelled";
    } else {
        std::string error;
        // The chooser ends its printed path with a newline, which would make the file lookup fail.
        if (checkPicture(trimNewlines(output_), result.path, error))
            result.ok = true;
        else
            result.message = error;
    }
    if (done)
        done(result);
}

} // namespace platform
