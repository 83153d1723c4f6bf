#pragma once

// Where the sheet importer writes the descs of a class, and how it reads their sheet.

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tolvan {

class SheetImportSettingsAttribute {
public:
    SheetImportSettingsAttribute(std::string outputPath, std::string assetFileName, std::string assetNameColumnName)
        : OutputPath(std::move(outputPath)),
          AssetFileName(std::move(assetFileName)),
          AssetNameColumnName(std::move(assetNameColumnName)) {}

    std::string OutputPath;
    // {0} is the desc id, {1} the value of the name column.
    std::string AssetFileName;
    std::string AssetNameColumnName;
    bool AutoClean = false;
    int HeaderRow = 0;
    int FirstDataRow = 2;
    int IdColumn = 0;
    // Fields declared in these classes are not imported.
    std::set<std::string> IgnoreDeclaringTypes{"Engine.Object", "Tolvan.ObjDesc"};

    // The settings the desc class ("QuestDesc") carries; none for a class without them.
    static std::optional<SheetImportSettingsAttribute> For(std::string_view className);
};

}  // namespace tolvan
