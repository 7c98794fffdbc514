/*
 * Times two pieces of service traffic: reading a reply of 2000 dealer records, and building a 2
 * MiB multipart upload body. The reply is generated text, read once through the records' own JSON
 * reader alone and once side by side with a simdjson reader that fills the same type. That second
 * reader matches members by position, so the generator's key order and its field table have to
 * change together.
 */
#include "services/Multipart.h"
#include "services/Records.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <simdjson.h>

#include <chrono>

namespace {

std::string dealersReply(int count) {
    std::string text = R"({"status":true,"data":[)";
    for (int i = 0; i < count; ++i) {
        if (i)
            text += ',';
        // The row number makes the rows differ, while city and block ids repeat. Row 345 gets city
        // 25 (345 % 40), block 45 (345 % 300) and a phone number ending in 0345.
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

// The peer: simdjson read by hand into the same records, member by member.
talvero::ResponseServer::ResponseDealors handWritten(simdjson::dom::parser& parser,
                                                     const std::string& text) {
    talvero::ResponseServer::ResponseDealors reply;
    simdjson::dom::element top;
    // simdjson's get returns an error code, non-zero on failure, so unreadable text gives back an
    // empty reply.
    if (parser.parse(text).get(top))
        return reply;
    bool status = false;
    if (!top["status"].get(status))
        reply.status = status;
    simdjson::dom::array rows;
    if (top["data"].get(rows))
        return reply;
    reply.data.reserve(rows.size());
    for (simdjson::dom::element row : rows) {
        auto& d = reply.data.emplace_back();
        simdjson::dom::object object;
        // The record is already appended, so a row that is not an object still counts and keeps
        // its default fields.
        if (row.get(object))
            continue;
        // Listed in the order dealersReply writes the keys. Keys are not compared, so a swap on
        // either side would put values in the wrong fields.
        std::string* fields[] = {&d.id,         &d.location_type, &d.title,        &d.cont_person,
                                 &d.email,      &d.phone,         &d.file_name,    &d.address,
                                 &d.country,    &d.state_id,      &d.city_id,      &d.block_id,
                                 &d.state_name, &d.city_name,     &d.block_name,   &d.latitude,
                                 &d.longitude,  &d.status,        &d.location_name};
        size_t i = 0;
        for (auto member : object) {
            std::string_view v;
            // Members beyond the table, or whose value is not a string, are passed over, but the
            // position still advances so later ones stay aligned. The view points into the
            // parser's memory, hence the copy.
            if (i < std::size(fields) && !member.value.get(v))
                fields[i]->assign(v);
            ++i;
        }
    }
    return reply;
}

// Ours and the peer in the same iterations; ratio is our time over simdjson's.
void parseDealersAgainstSimdjson(benchmark::State& state) {
    const std::string text = dealersReply(2000);
    // Kept outside the loop so that its buffers are reused from one parse to the next.
    simdjson::dom::parser parser;
    double ours = 0, peer = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        auto reply = platform::json::fromJson<talvero::ResponseServer::ResponseDealors>(text);
        auto t1 = std::chrono::steady_clock::now();
        auto theirs = handWritten(parser, text);
        auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(reply);
        benchmark::DoNotOptimize(theirs);
        // Runs after t2, so the check is in neither reader's total. The row count and the last
        // row's last field stand for the whole reply.
        if (!reply || reply->data.size() != theirs.data.size() ||
            reply->data.back().location_name != theirs.data.back().location_name)
            state.SkipWithError("the readers disagree");
        ours += std::chrono::duration<double>(t1 - t0).count();
        peer += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    // Totals are in seconds: 0.5 s against 0.25 s over 100 iterations gives 5 ms, 2.5 ms and a
    // ratio of 2.
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["simdjson_ms"] = peer / n * 1e3;
    state.counters["ratio"] = ours / peer;
}
BENCHMARK(parseDealersAgainstSimdjson)->Unit(benchmark::kMillisecond);

void buildMultipartBody(benchmark::State& state) {
    std::string bytes(2 * 1024 * 1024, '\0');
    // Keeps the low byte of each product: 0, 131, 6 and so on. As 131 is odd, each run of 256
    // bytes holds every byte value once.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 131);
    talvero::services::BoundaryGenerator boundaries(1);
    for (auto _ : state) {
        auto body = talvero::services::buildMultipart(
            "userfile", "/home/user/Pictures/ImagePickerAndSaver/screenShot_20240101120000.png",
            bytes, boundaries.next());
        benchmark::DoNotOptimize(body);
    }
    // Counts the file's bytes only, without the part headers and boundaries around them.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
}
BENCHMARK(buildMultipartBody)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
