/*
 * Hands web addresses to the system opener and keeps a random id on disk. An address must pass the
 * http(s) check before it becomes an argument of a child process, which a detached thread reaps so
 * that the caller does not wait for it. The id comes from memory, then from its file, and is made
 * anew only when neither gives one of the right length.
 */
#include "platform/device/AppServices.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

bool isWebUrl(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("http://") || starts("https://")))
        return false;
    // Without the cast, UTF-8 bytes would be negative where char is signed, fall below 0x20 and be
    // refused.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return true;
}

namespace {

// Owns the spawn settings for one call.
struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attr{};
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

} // namespace

bool spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty())
        return false;
    // The pointers borrow argv's strings, which outlive the spawn call; the array must end with a
    // null pointer.
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    SpawnSetup setup;
    // The child reads end of file at once instead of taking input from our terminal.
    posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
    // Its own session, so the terminal's signals to us do not reach it; default signal
    // handling and an empty mask, whatever this thread had blocked or ignored.
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&setup.attr, &all);
    posix_spawnattr_setsigmask(&setup.attr, &none);
    posix_spawnattr_setflags(&setup.attr,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    // posix_spawnp searches PATH and returns the error number itself instead of setting errno.
    if (int rc = posix_spawnp(&pid, args[0], &setup.actions, &setup.attr, args.data(), environ);
        rc != 0) {
        log::debug("could not start {}: {}", argv[0], std::strerror(rc));
        return false;
    }
    // Reaped off the frame loop; the opener may outlive the call by a long time.
    try {
        // The pid is captured by value because this frame is gone while the thread still waits; a
        // wait interrupted by a signal is repeated.
        std::thread([pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error& e) {
        log::warning("no thread to wait for {} ({}); it stays a zombie until exit", argv[0],
                     e.what());
    }
    return true;
}

DesktopAppServices::DesktopAppServices(std::string dataDir) : dataDir_(std::move(dataDir)) {}

void DesktopAppServices::openUrl(const std::string& url) {
    if (!isWebUrl(url)) {
        log::warning("refused to open an address that is not http(s)");
        return;
    }
    if (!spawnDetached({"xdg-open", url}))
        log::warning("could not start the system opener for {}", url);
}

std::string DesktopAppServices::deviceId() {
    if (!id_.empty())
        return id_;
    std::string path = files::join(dataDir_, "device-id");
    if (auto text = files::readAll(path, 256)) {
        std::string t = *text;
        while (!t.empty() && (t.back() == '\n' || t.back() == '\r'))
            t.pop_back();
        // A file cut short, say to 10 characters, fails here and is replaced by a new id below.
        if (t.size() == 32) {
            id_ = t;
            return id_;
        }
    }
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    for (int i = 0; i < 32; ++i)
        id_ += hex[rd() % 16];
    files::writeAll(path, id_ + "\n", 0600);
    return id_;
}

} // namespace platform
