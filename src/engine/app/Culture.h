#pragma once

// The process's formatting culture: which decimal and group separators and which short
// date pattern number and date texts use. Cultures are named by language tags
// ("en-US", "cs-CZ"); the platform knows a fixed table of them, and the invariant culture
// (empty name) is the one that parsing and stored data use.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan::engine {

struct CultureInfo {
    std::string Name;              // "" for the invariant culture
    std::string DecimalSeparator;  // "." or ","
    std::string GroupSeparator;    // e.g. ",", ".", " " (U+00A0 in some cultures)
    std::string ShortDatePattern;  // e.g. "M/d/yyyy", "dd.MM.yyyy"
};

// What the platform raises for a tag it has no culture for.
class CultureNotFoundException : public std::invalid_argument {
public:
    explicit CultureNotFoundException(std::string_view name);
    const std::string& CultureName() const { return name_; }

private:
    std::string name_;
};

class Culture {
public:
    static const CultureInfo& Invariant();
    // The culture formatting follows now; the invariant one until something is set.
    static const CultureInfo& Current();

    // The culture of a tag, compared without regard to letter case ("en-us" = "en-US").
    // Throws CultureNotFoundException for a tag the platform does not know.
    static const CultureInfo& GetCultureInfo(std::string_view name);

    // Makes the named culture the current one; an unknown tag throws
    // CultureNotFoundException and leaves the current culture as it was.
    static void SetCurrentCulture(std::string_view name);
    static void ResetToInvariant();

    // Every tag the platform knows, in table order.
    static std::vector<std::string> KnownCultureNames();
};

}  // namespace tolvan::engine
