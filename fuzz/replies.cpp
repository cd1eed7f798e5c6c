// Answers of the hosted services as the app reads them: database nodes and
// ordered queries (then the chart rows and a tournament's ratings), the
// bucket's download address, and the promotion list. The first byte picks
// the status and the reader; the rest is the body.
#include <cstdint>
#include <string>

#include "quiet_log.h"
#include "home/promo/my_promotion.h"
#include "online/voting/chart_rows.h"
#include "online/voting/vote_upload.h"
#include "platform/net/http.h"
#include "platform/rtdb/rtdb.h"
#include "platform/storage/storage.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const long status = data[0] & 1 ? 200 : 412;
    std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    auto answer = net::Request::answered(status, body, {{"etag", "\"0\""}});
    switch ((data[0] >> 1) % 4) {
        case 0: {
            rtdb::Task read(answer);
            (void)voting::ratingsAfterTournament(read.value(), {1, 2, 3, 4}, {{1, 2, 0}, {3, 4, 1}, {1, 3, 0}});
            (void)net::briefJson(read.value());
            (void)read.isConflict();
            break;
        }
        case 1: {
            rtdb::Task query(answer, 20);
            (void)voting::chartRows(query.children(), 99);
            break;
        }
        case 2: {
            storage::UrlTask url(answer);
            (void)url.url();
            (void)url.error();
            break;
        }
        case 3: {
            nlohmann::json list;
            if (net::parseJsonText(body, list)) (void)promotionEntries(list);
            break;
        }
    }
    return 0;
}
