#pragma once

// The state handed to every row parser while the sheet importer fills descs from a sheet.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "world/design/CSVImporter.h"
#include "world/desc/ObjDesc.h"
#include "world/design/SheetImportSettingsAttribute.h"

namespace tolvan {

class DesignDB;

class ParserData {
public:
    struct LocaRow {
        std::string key;
        std::string value;
        std::string comment;
    };

    ParserData(std::shared_ptr<CSVImporter> data, SheetImportSettingsAttribute settings, std::string currentType);

    ::tolvan::DesignDB* DesignDB = nullptr;
    std::shared_ptr<CSVImporter> Data;
    int Column = 0;
    int Row = 0;
    // The last rows of the nested blocks being read, innermost on top.
    std::vector<int> LastRowWithDataStack;
    int LastRow = 0;
    std::string Value;
    int ArrayIndex = 0;
    std::vector<std::string> CurrentTypeStack;
    std::set<int32_t> ExportedIdSet;
    SheetImportSettingsAttribute SheetSettings;
    // Header names in lower case to their columns.
    std::map<std::string, int> ColumnMap;
    std::vector<int> SubfolderIndices;
    std::shared_ptr<ObjDesc> Desc;
    std::vector<LocaRow> LocaData;
    std::string SheetName;
    std::string LocaKeyPrefix;
    std::vector<std::function<void(::tolvan::DesignDB&)>> ResolveDescNameHandlers;
    std::map<std::string, std::string> ReplacementMap;

    // Each reads a cell of the current row (or of `row`), setting Column and Value.
    const std::string& GetData(int column);
    const std::string& GetData(const std::string& columnName);
    const std::string& GetData(int column, int row);

    std::string GetColumnName(int column) const;
    // Throws std::out_of_range naming the available columns when the name is missing.
    int GetColumnIndex(const std::string& columnName);
    int GetColumnIndexSafe(const std::string& columnName);
    const std::string& GetCurrentType() const { return CurrentTypeStack.back(); }
    int32_t GetId() const;

    // The output file of the current row: the output folder, the sub-folders named by the
    // row's sub-folder columns, and the file name from the name column. Cell values that
    // are not plain folder or file names ("..", "/", "\\", empty) throw
    // std::invalid_argument: a sheet must not write outside the output folder.
    std::string GetAssetPath(int32_t id) const;

    std::string AddLoca(const std::string& key, const std::string& value, const std::string& comment = {});
    // Writes the texts gathered for the current desc into its own localization source file
    // ("balancing.<sheet>.<id>.xml", the sheet's name in lower case), then forgets them.
    // Throws std::logic_error without a desc, std::invalid_argument for a sheet name that
    // is no plain file name, and the serializer's error when the file cannot be written.
    void WriteSingleIdLocalization();
};

}  // namespace tolvan
