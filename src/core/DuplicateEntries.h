#pragma once

// The repeats in one list the server sends. Which entry of a repeated id wins stays with
// the caller (the first, unless the caller says it keeps the last); this counts the repeats
// so that a list made of them costs one error line, not one a repeat:
//   "Wallet: 254 duplicate entries in one list (first: currency 3); keeping the first of each"
// A server that repeats such lists is held to a few lines a second per owner, as a flood of
// undecodable frames is; the lists held back are counted in one line a second.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tolvan {

class DuplicateEntries {
public:
    // Which entry of a repeated id the caller keeps, as the line says.
    enum class Keep { First, Last };

    // `owner` starts the line and `what` names an entry's id ("currency"); both are
    // literals or otherwise outlive the counter.
    DuplicateEntries(std::string_view owner, std::string_view what, Keep keep = Keep::First)
        : owner(owner), what(what), keep(keep) {}
    // Writes the line if Report has not.
    ~DuplicateEntries() { Report(); }
    DuplicateEntries(const DuplicateEntries&) = delete;
    DuplicateEntries& operator=(const DuplicateEntries&) = delete;

    // An entry whose id the list already had.
    void Add(std::int64_t id);
    std::size_t Count() const { return count; }
    // The one line for everything counted so far, if anything was; later calls write nothing
    // more until further repeats are added.
    void Report();
    // Forgets every owner's rate and what it counted (tests).
    static void ResetLimits();

private:
    std::string_view owner;
    std::string_view what;
    Keep keep;
    std::size_t count = 0;
    std::int64_t firstId = 0;
};

}  // namespace tolvan
