#pragma once

// Marks a sheet column whose value becomes a sub-folder of a desc's output path; columns
// with a lower priority come first in the path.

#include <string>
#include <utility>

namespace tolvan {

class SheetImportUseAsSubfolder {
public:
    SheetImportUseAsSubfolder(std::string columnName, int sortPriority)
        : ColumnName(std::move(columnName)), SortPriority(sortPriority) {}

    std::string ColumnName;
    int SortPriority = 0;

    bool operator<(const SheetImportUseAsSubfolder& other) const { return SortPriority < other.SortPriority; }
};

}  // namespace tolvan
