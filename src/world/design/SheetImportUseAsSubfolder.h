#pragma once

// Marks a sheet column whose value becomes a sub-folder of a desc's output path; columns
// with a lower priority come first in the path.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvan {

class SheetImportUseAsSubfolder {
public:
    SheetImportUseAsSubfolder(std::string columnName, int sortPriority)
        : ColumnName(std::move(columnName)), SortPriority(sortPriority) {}

    std::string ColumnName;
    int SortPriority = 0;

    bool operator<(const SheetImportUseAsSubfolder& other) const { return SortPriority < other.SortPriority; }

    // The marked fields of a desc class ("QuestDesc"), by priority; none for other classes.
    static std::vector<SheetImportUseAsSubfolder> For(std::string_view className) {
        if (className == "QuestDesc") return {{"questType", 1}};
        if (className == "MapQuestSlotDesc") return {{"dailyQuestType", 1}};
        return {};
    }
};

}  // namespace tolvan
