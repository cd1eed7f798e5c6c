// ostrel-server's parsers one by one: percent-decoding, path segments,
// database paths and reads, level rows, database writes and queries, byte
// ranges. The first byte picks the parser; the rest is its input.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "server/lib/catalog.h"
#include "server/lib/database.h"
#include "server/lib/http/range.h"
#include "server/lib/paths.h"
#include "server/lib/store.h"

using namespace ostrel::server;

namespace {

Database& database() {
    static Catalog catalog = [] {
        Catalog c;
        c.musicVideos = 40;
        for (int& n : c.memberPhotos) n = 40;
        return c;
    }();
    // Memory-backed when there is /dev/shm: every write is a durable commit.
    static std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    static Store store(base / ("ostrel-fuzz-parsers-" + std::to_string(getpid())));
    static Database db(store, catalog);
    return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string in(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 7) {
        case 0: (void)percentDecode(in); break;
        case 1: (void)decodeSegments(in); break;
        case 2: {
            if (auto p = parseDbPath(in)) (void)database().get(*p, {});
            break;
        }
        case 3: {
            std::string name;
            (void)parseDifferenceRow(in, name);
            break;
        }
        case 4: (void)database().patch({"Ostrel_Voting", "Best_MV"}, in); break;
        case 5: {
            // "<limit>|<body>": a query and a conditional write.
            auto bar = in.find('|');
            std::string limit = in.substr(0, bar), body = bar == std::string::npos ? "" : in.substr(bar + 1);
            (void)database().get({"Ostrel_Voting", "Best_Song"}, {{"orderBy", "\"$value\""}, {"limitToLast", limit}});
            (void)database().put({"Ostrel_Voting", "Best_Song", "3"}, body, std::string("\"x\""));
            break;
        }
        case 6: {
            auto r = http::parseRange(in, 20000);
            if (r.kind == http::ByteRange::Kind::Part && (r.first > r.last || r.last >= 20000)) __builtin_trap();
            break;
        }
    }
    return 0;
}
