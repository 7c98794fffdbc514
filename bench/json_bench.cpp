#include "services/Multipart.h"
#include "services/Records.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

std::string dealersReply(int count) {
    std::string text = R"({"status":true,"data":[)";
    for (int i = 0; i < count; ++i) {
        if (i)
            text += ',';
        text += fmt::format(
            R"({{"id":"{0}","location_type":"2","title":"Showroom {0}","cont_person":"Person {0}",)"
            R"("email":"s{0}@example.com","phone":"+91 20 5555 {0:04}","file_name":"s{0}.png",)"
            R"("address":"{0} Long Road, Industrial Estate","country":"India","state_id":"3",)"
            R"("city_id":"{1}","block_id":"{2}","state_name":"Maharashtra","city_name":"Pune",)"
            R"("block_name":"Block {2}","latitude":"18.5{0}","longitude":"73.8{0}","status":"1",)"
            R"("location_name":"Area {0}"}})",
            i, i % 40, i % 300);
    }
    return text + "]}";
}

void parseDealers(benchmark::State& state) {
    const std::string text = dealersReply(2000);
    for (auto _ : state) {
        auto reply = platform::json::fromJson<talvero::ResponseServer::ResponseDealors>(text);
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(parseDealers)->Unit(benchmark::kMillisecond);

void buildMultipartBody(benchmark::State& state) {
    std::string bytes(2 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 131);
    talvero::services::BoundaryGenerator boundaries(1);
    for (auto _ : state) {
        auto body = talvero::services::buildMultipart(
            "userfile", "/home/user/Pictures/ImagePickerAndSaver/screenShot_20240101120000.png",
            bytes, boundaries.next());
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
}
BENCHMARK(buildMultipartBody)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
