#include "core/util/InspectorAttributes.h"

namespace tolvan {

std::map<std::pair<std::string, std::string>, std::vector<FieldMarker>, std::less<>>& FieldMarkers::Table() {
    static std::map<std::pair<std::string, std::string>, std::vector<FieldMarker>, std::less<>> table;
    return table;
}

void FieldMarkers::Mark(std::string_view typeName, std::string_view fieldName, FieldMarker marker) {
    std::vector<FieldMarker>& marks = Table()[{std::string(typeName), std::string(fieldName)}];
    // Registrations may run more than once per process (tests): a repeated mark of the same
    // kind replaces the earlier one.
    for (FieldMarker& existing : marks) {
        if (existing.index() == marker.index()) {
            existing = std::move(marker);
            return;
        }
    }
    marks.push_back(std::move(marker));
}

const std::vector<FieldMarker>& FieldMarkers::Of(std::string_view typeName, std::string_view fieldName) {
    static const std::vector<FieldMarker> none;
    const auto& table = Table();
    const auto found = table.find(std::pair<std::string, std::string>(typeName, fieldName));
    return found == table.end() ? none : found->second;
}

}  // namespace tolvan
