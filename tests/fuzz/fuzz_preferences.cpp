// Stored preferences: any file opens (as what it holds or as empty), and whatever is then
// stored, the next open reads back.
#include "platform/io/Files.h"
#include "platform/io/StoredPreferences.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Every store syncs the file: memory-backed /dev/shm keeps that quick.
    static const std::string path = [] {
        std::string p = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        p += "/talvero-fuzz-preferences-" + std::to_string(::getpid()) + ".json";
        return p;
    }();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!platform::files::writeAll(path, bytes, 0600))
        return 0;
    bool stored = false;
    {
        platform::FilePreferences prefs(path);
        stored = prefs.setString("fuzz", std::string(bytes.substr(0, bytes.size() / 2)));
        prefs.setInt("count", int(size));
    }
    platform::FilePreferences again(path);
    if (stored && !again.hasKey("fuzz"))
        std::abort();
    if (again.getInt("count", -1) != int(size))
        std::abort();
    std::remove(path.c_str()); // the fuzzer ends without running exit handlers
    return 0;
}
