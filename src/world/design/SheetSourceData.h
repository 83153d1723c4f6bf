#pragma once

// Where the sheets of a design table are exported from: the service, its site and the
// sheet of each table.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tolvan {

enum class ExportSource : int { GoogleSheets = 0, Office365Excel = 1 };

class SheetSourceData {
public:
    SheetSourceData() = default;
    SheetSourceData(std::string name, ExportSource source, std::string siteId, std::string defaultSheetId,
                    const std::vector<std::pair<std::string, std::string>>& specialSheetIds = {})
        : Name(std::move(name)), Source(source), SiteId(std::move(siteId)), DefaultSheetId(std::move(defaultSheetId)) {
        for (const auto& [table, sheet] : specialSheetIds) SpecialSheetIdMapping[table] = sheet;
    }

    std::string Name;
    ExportSource Source = ExportSource::GoogleSheets;
    std::string SiteId;
    std::string DefaultSheetId;
    std::map<std::string, std::string> SpecialSheetIdMapping;

    // A table without a sheet of its own lives in the default sheet.
    const std::string& GetSheetIdForTable(const std::string& tableName) const {
        const auto found = SpecialSheetIdMapping.find(tableName);
        return found != SpecialSheetIdMapping.end() ? found->second : DefaultSheetId;
    }
};

}  // namespace tolvan
