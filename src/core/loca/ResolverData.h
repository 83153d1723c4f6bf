#pragma once

// A set of named placeholder values, which may chain further sets searched after its own
// values in the order they were attached.
//
// Attachments are held by shared pointer; Attach(const ResolverData&) attaches without
// owning, for a set that outlives the attachment (as in LocalizableString::Get). A chain
// of attachments that leads back to a set already being searched is cut there (and
// logged once), so a cycle cannot hang a lookup.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/loca/StringPair.h"
#include "engine/math/Math.h"

namespace tolvan {

class ResolverData {
public:
    ResolverData() = default;
    explicit ResolverData(std::vector<StringPair> pairs) : Data(std::move(pairs)) {}

    // The own values. Read into a map on the first lookup; later changes are not seen
    // (getter values still are, since they are read at every lookup).
    std::vector<StringPair> Data;

    void Attach(std::shared_ptr<const ResolverData> other);
    void Attach(const ResolverData& other);
    void ClearAttachments() { attachedResolvers.clear(); }
    std::size_t AttachmentCount() const { return attachedResolvers.size(); }

    // The pair for a name: the own values first, then each attached set in order.
    const StringPair* GetPair(std::string_view name) const;
    // That pair's Value, or nullopt.
    std::optional<std::string> Get(std::string_view name) const;
    // False when the pair found has ShouldLocalize false, or any attached set says false.
    bool ShouldLocalize(std::string_view name) const;

    // The value of `name` (else `defaultText`), looked up and filled in with this set.
    std::string GetString(std::string_view name, std::string_view defaultText,
                          std::optional<engine::Color> coloring = std::nullopt) const;
    // The value of `name` read as bool / int; the default when absent or not readable.
    bool GetBool(std::string_view name, bool defaultValue) const;
    int GetInt(std::string_view name, int defaultValue) const;

private:
    using Visiting = std::vector<const ResolverData*>;

    const StringPair* FindPair(std::string_view name, Visiting& visiting) const;
    std::optional<bool> FindShouldLocalize(std::string_view name, Visiting& visiting) const;
    bool Enter(Visiting& visiting) const;
    void BuildMap() const;

    mutable std::optional<std::map<std::string, StringPair, std::less<>>> dataMap;
    std::vector<std::shared_ptr<const ResolverData>> attachedResolvers;
    mutable bool cycleReported = false;
};

}  // namespace tolvan
