/*
 * Holds a fixed table of cultures and a pointer to the one in use. Lookups hand out references
 * into static storage, and SetCurrentCulture stores such an address, so switching culture copies
 * nothing. The mutex guards only the pointer; the table and the invariant culture never change
 * once built.
 */
#include "engine/app/Culture.h"

#include <mutex>

namespace tolvan::engine {

namespace {

// U+00A0, the no-break space several cultures group digits with.
constexpr const char* kNbsp = "\xC2\xA0";

// Must stay unchanged after construction: growing the vector would move its entries and leave the
// current pointer and returned references dangling. The no-break space is two bytes in UTF-8, so a
// group separator can't be treated as a single char.
const std::vector<CultureInfo>& Table() {
    static const std::vector<CultureInfo> table = {
        {"en-US", ".", ",", "M/d/yyyy"},     {"en-GB", ".", ",", "dd/MM/yyyy"},
        {"en", ".", ",", "M/d/yyyy"},        {"de-DE", ",", ".", "dd.MM.yyyy"},
        {"de-AT", ",", kNbsp, "dd.MM.yyyy"}, {"de-CH", ".", "'", "dd.MM.yyyy"},
        {"de", ",", ".", "dd.MM.yyyy"},      {"cs-CZ", ",", kNbsp, "dd.MM.yyyy"},
        {"cs", ",", kNbsp, "dd.MM.yyyy"},    {"hu-HU", ",", kNbsp, "yyyy. MM. dd."},
        {"hu", ",", kNbsp, "yyyy. MM. dd."}, {"es-ES", ",", ".", "dd/MM/yyyy"},
        {"es", ",", ".", "dd/MM/yyyy"},      {"fr-FR", ",", kNbsp, "dd/MM/yyyy"},
        {"it-IT", ",", ".", "dd/MM/yyyy"},   {"nl-NL", ",", ".", "d-M-yyyy"},
        {"pl-PL", ",", kNbsp, "dd.MM.yyyy"}, {"pt-BR", ",", ".", "dd/MM/yyyy"},
        {"pt-PT", ",", kNbsp, "dd/MM/yyyy"}, {"ru-RU", ",", kNbsp, "dd.MM.yyyy"},
        {"sk-SK", ",", kNbsp, "d. M. yyyy"}, {"tr-TR", ",", ".", "d.MM.yyyy"},
    };
    return table;
}

// Folds only ASCII A-Z, which is enough for these tags and doesn't depend on the C locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

struct CurrentHolder {
    std::mutex mutex;
    // Null stands for the invariant culture.
    const CultureInfo* current = nullptr;
};

CurrentHolder& Holder() {
    static CurrentHolder holder;
    return holder;
}

}  // namespace

CultureNotFoundException::CultureNotFoundException(std::string_view name)
    : std::invalid_argument("Culture is not supported. (Parameter 'name')\n" + std::string(name) +
                            " is an invalid culture identifier."),
      name_(name) {}

const CultureInfo& Culture::Invariant() {
    static const CultureInfo invariant{"", ".", ",", "MM/dd/yyyy"};
    return invariant;
}

// The reference outlives the lock because it points to static data; a later switch changes the
// pointer, not the culture already returned.
const CultureInfo& Culture::Current() {
    std::lock_guard lock(Holder().mutex);
    return Holder().current != nullptr ? *Holder().current : Invariant();
}

// Whole tags must match, with no fallback to the parent language: "en-AU" throws although "en" is
// listed, and so does "fr", as only "fr-FR" is. An empty name never reaches the table.
const CultureInfo& Culture::GetCultureInfo(std::string_view name) {
    if (name.empty()) return Invariant();
    for (const CultureInfo& info : Table()) {
        if (EqualsIgnoreCase(info.Name, name)) return info;
    }
    throw CultureNotFoundException(name);
}

void Culture::SetCurrentCulture(std::string_view name) {
    // Looked up before the pointer is touched, so a throw leaves the current culture in place.
    const CultureInfo& info = GetCultureInfo(name);
    std::lock_guard lock(Holder().mutex);
    Holder().current = &info;
}

void Culture::ResetToInvariant() {
    std::lock_guard lock(Holder().mutex);
    Holder().current = nullptr;
}

std::vector<std::string> Culture::KnownCultureNames() {
    std::vector<std::string> names;
    for (const CultureInfo& info : Table()) names.push_back(info.Name);
    return names;
}

}  // namespace tolvan::engine
