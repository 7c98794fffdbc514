#include "platform/device/AppServices.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"

#include <cstdio>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

bool isWebUrl(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("http://") || starts("https://")))
        return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return true;
}

bool spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty())
        return false;
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Double fork so the child never becomes a zombie of ours.
    pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        ::setsid();
        pid_t inner;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        int rc = posix_spawnp(&inner, args[0], &fa, nullptr, args.data(), environ);
        ::_exit(rc == 0 ? 0 : 127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
