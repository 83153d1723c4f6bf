// tolvan-proto: inspects the wire protocol.
//   tolvan-proto list               the catalogue: id, class, base, direction, fields
//   tolvan-proto encode [JSON]      a module given as JSON, printed as hex
//   tolvan-proto decode [HEX]       a frame given as hex, printed as JSON
//   tolvan-proto samples DIR        one file per class with its empty module's encoding
//                                   (a seed corpus for the decoder fuzzer)
// Without the argument, encode and decode read standard input.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ModuleJson.h"
#include "protocol/Catalogue.h"
#include "protocol/ModuleCodec.h"

using namespace tolvan::protocol;

namespace {

const char* directionName(Direction d) {
    switch (d) {
        case Direction::Client: return "client";
        case Direction::Server: return "server";
        case Direction::Both: return "both";
        case Direction::None: return "none";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

int list() {
    for (const ClassInfo* c : allClasses()) {
        std::cout << c->unsignedId() << '\t' << c->name << '\t' << (c->base ? c->base->name : "-") << '\t'
                  << directionName(c->sentBy) << '\t';
        // Doubles as the separator switch and as the sign of an empty list: still true after the
        // loop means the class adds no fields. Inherited fields are not repeated here; they stand
        // on the line of the base class.
        bool first = true;
        for (const FieldInfo& f : c->ownFields()) {
            std::cout << (first ? "" : "; ") << f.name << ": " << f.typeName << (f.wideCount ? " (16-bit count)" : "");
            first = false;
        }
        if (first) std::cout << "(no own fields)";
        std::cout << '\n';
    }
    return 0;
}

// Joins the arguments from the third on with spaces, so unquoted hex such as decode 0A FF works.
// The trailing space does no harm, as parseHex and the JSON parser both skip it.
std::string input(int argc, char** argv) {
    if (argc > 2) {
        std::string s;
        for (int i = 2; i < argc; ++i) s += std::string(argv[i]) + " ";
        return s;
    }
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

int encode(const std::string& text) {
    // No declared class is passed, so the object must name its own "class". Malformed JSON and bad
    // fields both throw, and main reports them.
    auto m = tolvan::tools::moduleFromJson(nlohmann::json::parse(text));
    auto bytes = encodeModule(*m);
    static const char* d = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        // High half first: 0xA7 gives d[10], then d[7], so "A7".
        out += d[b >> 4];
        out += d[b & 15];
    }
    std::cout << out << '\n';
    return 0;
}

// Collects the digits first and pairs them afterwards, so "0A FF", "0AFF" and "0x0A, 0xFF" all
// give the same two bytes.
std::vector<uint8_t> parseHex(const std::string& text) {
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // This test has to come before the digit test: the 0 of a 0x prefix is itself a hex digit
        // and would be kept, and the x would then be refused.
        if (c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            ++i;
            continue;
        }
        // The casts are needed because the ctype functions are undefined for negative char values,
        // which bytes above 0x7F can be.
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
        else if (!std::isspace(static_cast<unsigned char>(c)) && c != ',' && c != ':')
            throw std::runtime_error(std::string("not a hex digit: '") + c + "'");
    }
    // With an even count ensured, each substr below holds exactly two digits.
    if (digits.size() % 2) throw std::runtime_error("odd number of hex digits");
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

int decode(const std::string& text) {
    const std::vector<uint8_t> bytes = parseHex(text);
    auto r = tryDecodeModule(bytes);
    if (!r.ok()) {
        std::cerr << "tolvan-proto: " << r.error << '\n';
        return 1;
    }
    // The codec reads one module and stops; a frame with more after it is not one module.
    if (const std::size_t used = encodeModule(*r.module).size(); used < bytes.size()) {
        std::cerr << "tolvan-proto: " << bytes.size() - used << " bytes after the module (it ends at byte " << used
                  << ")\n";
        return 1;
    }
    // Strings from a frame need not be valid UTF-8, and dump would throw on them by default;
    // replace puts the replacement character there instead. The false keeps non-ASCII text
    // unescaped.
    std::cout << tolvan::tools::moduleToJson(*r.module).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
              << '\n';
    return 0;
}

int samples(const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (const ClassInfo* c : allClasses()) {
        auto bytes = encodeModule(*c->create());
        // Each file is named after its class, so a second run overwrites the first. Binary mode
        // keeps 0x0A bytes from being expanded on Windows.
        std::ofstream out(std::filesystem::path(dir) / c->name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string cmd = argc > 1 ? argv[1] : "";
    // The commands signal bad input by throwing, and this is the one place that turns it into a
    // message and exit code 1. An unknown or missing command, or samples without exactly one
    // folder, falls through to the usage text and code 2.
    try {
        if (cmd == "list") return list();
        if (cmd == "encode") return encode(input(argc, argv));
        if (cmd == "decode") return decode(input(argc, argv));
        if (cmd == "samples" && argc == 3) return samples(argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "tolvan-proto: " << e.what() << '\n';
        return 1;
    }
    std::cerr << "usage: tolvan-proto list | encode [JSON] | decode [HEX] | samples DIR\n";
    return 2;
}
