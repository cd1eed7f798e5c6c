// The news and horoscope feeds (RSS through the XML reader).
#include <cstdint>
#include <string>

#include "platform/net/rss.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)ostrel::net::parseRss(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
