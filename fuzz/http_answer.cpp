// Reads arbitrary bytes as an HTTP answer the way the client's HTTP requests read one: the
// same parser, body type and limits (status line, headers, a Content-Length or chunked
// body), fed whole and again in pieces as a socket would deliver them. Whatever the bytes
// hold, no crash, no read out of range, a body never beyond the limit, and an answer read
// whole reads the same in pieces.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

namespace http = boost::beast::http;

namespace {

// The client's own limits for a small request (the bundle index's is 4 MiB, the rest alike).
constexpr std::size_t kBodyLimit = 64 * 1024;
constexpr std::size_t kHeaderLimit = 64 * 1024;

struct Outcome {
    bool done = false;
    bool failed = false;
    unsigned status = 0;
    std::vector<std::uint8_t> body;
};

Outcome Read(const uint8_t* data, size_t size, size_t piece) {
    http::response_parser<http::vector_body<std::uint8_t>> parser;
    parser.body_limit(kBodyLimit);
    parser.header_limit(kHeaderLimit);
    std::vector<std::uint8_t> pending;
    Outcome outcome;
    for (size_t at = 0; at < size && !parser.is_done();) {
        const size_t take = std::min(piece, size - at);
        pending.insert(pending.end(), data + at, data + at + take);
        at += take;
        boost::system::error_code ec;
        // As beast's read loop does: what the parser does not take yet stays for the next call.
        while (!pending.empty()) {
            const size_t used = parser.put(boost::asio::buffer(pending), ec);
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(used));
            if (ec == http::error::need_more) {
                ec = {};
                break;
            }
            if (ec) {
                outcome.failed = true;
                return outcome;
            }
            if (parser.is_done() || used == 0) break;
        }
    }
    if (!parser.is_done()) return outcome;
    outcome.done = true;
    outcome.status = parser.get().result_int();
    outcome.body = parser.get().body();
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = 1 + data[0] % 64;
    const Outcome whole = Read(data + 1, size - 1, size);
    const Outcome pieces = Read(data + 1, size - 1, piece);
    if (whole.done && whole.body.size() > kBodyLimit) std::abort();
    // A cut-short answer may be refused early in pieces and merely wait for more whole; an
    // answer one way reads must not be refused the other.
    if ((whole.done && pieces.failed) || (pieces.done && whole.failed)) std::abort();
    if (whole.done && (whole.status != pieces.status || whole.body != pieces.body)) std::abort();
    return 0;
}
