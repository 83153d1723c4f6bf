#include "engine/assets/AssetRefScanner.h"

#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <nlohmann/json.hpp>

#include "engine/io/Utf8.h"

namespace tolvan::engine {

namespace {

using Json = nlohmann::json;

// The text of a string between its quotes, already checked, and whether it needs decoding.
struct RawString {
    std::string_view raw;
    bool escaped = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Four hex digits at `at`, or -1.
int Hex4(std::string_view text, std::size_t at) {
    if (text.size() - at < 4) return -1;
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int digit = HexDigit(text[at + i]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

// The value of a string the scanner has already accepted.
std::string Decode(const RawString& string) {
    if (!string.escaped) return std::string(string.raw);
    const std::string_view raw = string.raw;
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out.push_back(raw[i]);
            continue;
        }
        const char kind = raw[++i];
        switch (kind) {
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': {
                auto codepoint = static_cast<unsigned>(Hex4(raw, i + 1));
                i += 4;
                if (codepoint >= 0xD800 && codepoint <= 0xDBFF) {
                    const auto low = static_cast<unsigned>(Hex4(raw, i + 3));
                    codepoint = 0x10000 + ((codepoint - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
                out += Utf8::Encode(static_cast<char32_t>(codepoint)).value_or("");
                break;
            }
            default: out.push_back(kind); break;  // '"', '\\', '/'
        }
    }
    return out;
}

[[gnu::noinline]] bool SameDecoded(const RawString& a, const RawString& b) { return Decode(a) == Decode(b); }

bool SameKey(const RawString& a, const RawString& b) {
    if (a.raw == b.raw) return true;
    return (a.escaped || b.escaped) && SameDecoded(a, b);
}

[[gnu::noinline]] bool DecodesTo(const RawString& key, std::string_view name) { return Decode(key) == name; }

// Keys are nearly always written plainly: that case stays a compare of a few bytes, of a
// length known here, which the compiler does without a call.
template <std::size_t N>
inline bool Is(const RawString& key, const char (&name)[N]) {
    static_assert(N > 1);
    if (key.escaped) return DecodesTo(key, std::string_view(name, N - 1));
    return key.raw.size() == N - 1 && std::memcmp(key.raw.data(), name, N - 1) == 0;
}

// Whether a number the grammar accepted reads as a finite double, as the tree reader
// demands; only a long one or one with an exponent can fail, so only those are converted.
bool Finite(std::string_view number, bool exponent, std::size_t integerDigits) {
    if (!exponent && integerDigits <= 300) return true;
    std::string copy(number);
    // strtod reads the locale's decimal point, as the tree reader's conversion does.
    const char* point = std::localeconv()->decimal_point;
    if (point != nullptr && *point != '.') {
        for (char& c : copy) {
            if (c == '.') c = *point;
        }
    }
    return std::isfinite(std::strtod(copy.c_str(), nullptr));
}

// The bytes a string holds as they are: printable ASCII but the quote and the backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// The first position from `pos` on that is not plain, or where fewer than a block remain.
inline std::size_t SkipPlain(const char* data, std::size_t pos, std::size_t size) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), space = _mm_set1_epi8(0x20);
    while (size - pos >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        // Signed bytes: a control character and every byte from 0x80 on are below the space.
        const __m128i stop = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)),
                                          _mm_cmplt_epi8(block, space));
        const int mask = _mm_movemask_epi8(stop);
        if (mask != 0) return pos + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        pos += 16;
    }
#else
    (void)data;
    (void)size;
#endif
    return pos;
}

// A strict JSON reader of one document that keeps only the references: one pass over the
// bytes, which refuses exactly what the tree reader refuses (its grammar, its UTF-8 check,
// a leading byte-order mark, a NUL ending the text) and the depth the asset reader refuses.
class Scanner {
public:
    Scanner(std::string_view text, std::vector<AssetRef>& refs, std::vector<std::string>& malformed)
        : text_(text), refs_(refs), malformed_(malformed), members_(Scratch()) {
        members_.clear();
    }

    bool Document() {
        if (!text_.empty() && static_cast<unsigned char>(text_[0]) == 0xEF) {
            if (text_.substr(0, 3) != "\xEF\xBB\xBF") return false;
            pos_ = 3;
        }
        if (!Value()) return false;
        SkipSpace();
        return pos_ == text_.size() || text_[pos_] == '\0';
    }

private:
    // A member of an object that left references (or errors) behind: a later member of the
    // same name replaces its value, and with it what it held.
    struct Member {
        RawString key;
        std::size_t refsAt = 0, refsEnd = 0;
        std::size_t malformedAt = 0, malformedEnd = 0;
    };

    // The last "$ref" of an object: the reference's two strings as written (decoded only
    // once the object is done, straight into the list), or where its ill-formed value lies.
    struct Found {
        bool isRef = false;
        RawString bundle, path;
        std::size_t from = 0, to = 0;
    };

    enum class Field { kAbsent, kString, kOther };

    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    void SkipSpace() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
            ++pos_;
        }
    }

    bool Expect(char c) {
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    bool Value() {
        SkipSpace();
        switch (Peek()) {
            case '{': return Object();
            case '[': return Array();
            case '"': {
                RawString ignored;
                return String(ignored);
            }
            case 't': return Literal("true");
            case 'f': return Literal("false");
            case 'n': return Literal("null");
            default: return Number();
        }
    }

    bool Enter() {
        ++pos_;
        return ++depth_ <= AssetRefScanner::kMaxDepth;
    }

    bool Array() {
        if (!Enter()) return false;
        SkipSpace();
        if (Peek() == ']') {
            ++pos_;
            --depth_;
            return true;
        }
        do {
            if (!Value()) return false;
        } while (Expect(','));
        if (Peek() != ']') return false;
        ++pos_;
        --depth_;
        return true;
    }

    // The members of the object at pos_, each handed to `member` once its key and colon
    // are read; `member` reads the value.
    template <class OnMember>
    bool Members(OnMember&& member) {
        if (!Enter()) return false;
        SkipSpace();
        if (Peek() != '}') {
            do {
                RawString key;
                SkipSpace();
                if (Peek() != '"' || !String(key) || !Expect(':') || !member(key)) return false;
            } while (Expect(','));
            if (Peek() != '}') return false;
        }
        ++pos_;
        --depth_;
        return true;
    }

    bool Object() {
        const std::size_t refsAt = refs_.size(), malformedAt = malformed_.size(), membersAt = members_.size();
        std::optional<Found> found;
        const bool read = Members([&](const RawString& key) {
            if (Is(key, "$ref")) {
                found.emplace();
                return RefValue(*found);
            }
            Forget(key, membersAt);
            const std::size_t memberRefsAt = refs_.size(), memberMalformedAt = malformed_.size();
            if (!Value()) return false;
            if (refs_.size() != memberRefsAt || malformed_.size() != memberMalformedAt) {
                members_.push_back(Member{key, memberRefsAt, refs_.size(), memberMalformedAt, malformed_.size()});
            }
            return true;
        });
        if (!read) return false;
        members_.resize(membersAt);
        if (found) {
            // The reference stands for its whole object: what its other keys hold is not read.
            refs_.resize(refsAt);
            malformed_.resize(malformedAt);
            Keep(*found);
        }
        return true;
    }

    // Drops what an earlier member named `key` of the object whose members start at
    // `membersAt` held, as a tree keeps only the last value of a name.
    void Forget(const RawString& key, std::size_t membersAt) {
        for (std::size_t i = membersAt; i < members_.size(); ++i) {
            if (!SameKey(members_[i].key, key)) continue;
            const Member gone = members_[i];
            const std::size_t refs = gone.refsEnd - gone.refsAt, errors = gone.malformedEnd - gone.malformedAt;
            refs_.erase(refs_.begin() + static_cast<std::ptrdiff_t>(gone.refsAt),
                        refs_.begin() + static_cast<std::ptrdiff_t>(gone.refsEnd));
            malformed_.erase(malformed_.begin() + static_cast<std::ptrdiff_t>(gone.malformedAt),
                             malformed_.begin() + static_cast<std::ptrdiff_t>(gone.malformedEnd));
            members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(i));
            for (std::size_t later = i; later < members_.size(); ++later) {
                members_[later].refsAt -= refs;
                members_[later].refsEnd -= refs;
                members_[later].malformedAt -= errors;
                members_[later].malformedEnd -= errors;
            }
            return;  // names are unique among the members kept
        }
    }

    // The value of a "$ref": {"bundle": string, "path": string} is a reference (other keys
    // are ignored); anything else is kept as a span, to be judged by the tree reader.
    bool RefValue(Found& found) {
        SkipSpace();
        found.from = pos_;
        RawString bundle, path;
        Field bundleField = Field::kAbsent, pathField = Field::kAbsent;
        const bool read = Peek() != '{' ? Value() : Members([&](const RawString& key) {
            const bool isBundle = Is(key, "bundle");
            if (!isBundle && !Is(key, "path")) return Value();
            SkipSpace();
            Field& field = isBundle ? bundleField : pathField;
            if (Peek() != '"') {
                field = Field::kOther;
                return Value();
            }
            if (!String(isBundle ? bundle : path)) return false;
            field = Field::kString;
            return true;
        });
        if (!read) return false;
        found.to = pos_;
        found.isRef = bundleField == Field::kString && pathField == Field::kString;
        if (found.isRef) {
            found.bundle = bundle;
            found.path = path;
        }
        return true;
    }

    void Keep(const Found& found) {
        if (found.isRef) {
            AssetRef& ref = refs_.emplace_back();
            Assign(ref.bundle, found.bundle);
            Assign(ref.path, found.path);
            return;
        }
        // Rare, so the tree reader judges it, and the error reads as the asset reader's would.
        try {
            Json holder = Json::object();
            holder["$ref"] = Json::parse(text_.substr(found.from, found.to - found.from));
            refs_.push_back(holder.get<AssetRef>());
        } catch (const Json::exception& e) {
            malformed_.push_back(std::string("an ill-formed \"$ref\" (") + e.what() + ")");
        }
    }

    static void Assign(std::string& to, const RawString& string) {
        if (string.escaped) {
            to = Decode(string);
        } else {
            to.assign(string.raw);
        }
    }

    bool Literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    std::size_t Digits() {
        const std::size_t from = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
        return pos_ - from;
    }

    bool Number() {
        const std::size_t from = pos_;
        if (Peek() == '-') ++pos_;
        std::size_t integerDigits = 1;
        if (Peek() == '0') {
            ++pos_;
        } else {
            integerDigits = Digits();
            if (integerDigits == 0) return false;
        }
        if (Peek() == '.') {
            ++pos_;
            if (Digits() == 0) return false;
        }
        bool exponent = false;
        if (Peek() == 'e' || Peek() == 'E') {
            exponent = true;
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (Digits() == 0) return false;
        }
        return Finite(text_.substr(from, pos_ - from), exponent, integerDigits);
    }

    // A string at the quote: escapes, control characters and UTF-8 checked as the tree
    // reader checks them; `out` gets the text between the quotes.
    bool String(RawString& out) {
        // The position lives in a local: a member would be reloaded after every byte read,
        // as a char may alias anything.
        const char* const data = text_.data();
        const std::size_t size = text_.size();
        const std::size_t from = ++pos_;
        std::size_t pos = from;
        out.escaped = false;
        while (pos < size) {
            // Plain ASCII is nearly all of a document: skip it a block at a time, then byte by byte.
            pos = SkipPlain(data, pos, size);
            while (pos < size && kPlain[static_cast<unsigned char>(data[pos])]) ++pos;
            if (pos == size) break;
            const auto c = static_cast<unsigned char>(data[pos]);
            if (c == '"') {
                out.raw = text_.substr(from, pos - from);
                pos_ = pos + 1;
                return true;
            }
            pos_ = pos;
            if (c < 0x20) return false;
            if (c == '\\') {
                out.escaped = true;
                if (!Escape()) return false;
            } else if (!Utf8(c)) {
                return false;
            }
            pos = pos_;
        }
        pos_ = pos;
        return false;
    }

    bool Escape() {
        const char kind = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
        pos_ += 2;
        switch (kind) {
            case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': return true;
            case 'u': break;
            default: return false;
        }
        const int unit = Hex4(text_, pos_);
        if (unit < 0) return false;
        pos_ += 4;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
        if (unit < 0xD800 || unit > 0xDBFF) return true;
        if (text_.substr(pos_, 2) != "\\u") return false;
        const int low = Hex4(text_, pos_ + 2);
        if (low < 0xDC00 || low > 0xDFFF) return false;
        pos_ += 6;
        return true;
    }

    bool Continuation(std::size_t at, unsigned char low = 0x80, unsigned char high = 0xBF) const {
        if (at >= text_.size()) return false;
        const auto c = static_cast<unsigned char>(text_[at]);
        return c >= low && c <= high;
    }

    // One UTF-8 sequence starting with `lead` (at pos_), as RFC 3629 allows it.
    bool Utf8(unsigned char lead) {
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (!Continuation(pos_ + 1, low, high)) return false;
        for (std::size_t i = 2; i < length; ++i) {
            if (!Continuation(pos_ + i)) return false;
        }
        pos_ += length;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::vector<AssetRef>& refs_;
    std::vector<std::string>& malformed_;
    std::vector<Member>& members_;

    // Kept between texts, so a check over thousands of assets does not allocate it for each.
    static std::vector<Member>& Scratch() {
        thread_local std::vector<Member> members;
        return members;
    }
};

// "$ref" may be written with escapes ("\u0024ref"); a text with neither holds no reference.
bool MayHoldRef(std::string_view text) {
    return text.find("$ref") != std::string_view::npos || text.find("\\u") != std::string_view::npos;
}

}  // namespace

std::optional<std::vector<AssetRef>> AssetRefScanner::Scan(std::string_view text,
                                                           std::vector<std::string>& malformed) {
    std::vector<AssetRef> refs;
    if (!ScanInto(text, refs, malformed)) return std::nullopt;
    return refs;
}

bool AssetRefScanner::ScanInto(std::string_view text, std::vector<AssetRef>& refs, std::vector<std::string>& malformed) {
    if (text.size() > kMaxBytes) return false;
    if (!MayHoldRef(text)) return true;
    const std::size_t refsBefore = refs.size();
    // Errors are gathered apart, as a later member of the same name may drop them again.
    std::vector<std::string> errors;
    if (!Scanner(text, refs, errors).Document()) {
        refs.resize(refsBefore);
        return false;
    }
    malformed.insert(malformed.end(), std::make_move_iterator(errors.begin()), std::make_move_iterator(errors.end()));
    return true;
}

}  // namespace tolvan::engine
