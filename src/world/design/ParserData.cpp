#include "world/design/ParserData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "core/loca/LocalizationExportData.h"
#include "core/loca/LocalizationSerializer.h"
#include "net/config/TolvanPaths.h"

namespace tolvan {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string ShortName(const std::string& typeName) {
    const auto dot = typeName.rfind('.');
    return dot == std::string::npos ? typeName : typeName.substr(dot + 1);
}

// One relative path segment of letters, digits, '.', '_' and '-', neither "." nor "..".
const std::string& CheckedSegment(const std::string& segment) {
    const bool plain = !segment.empty() && segment != "." && segment != ".." &&
                       std::all_of(segment.begin(), segment.end(),
                                   [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
    if (!plain) throw std::invalid_argument("Not a plain file or folder name in the sheet: '" + segment + "'");
    return segment;
}

std::string FormatFileName(const std::string& pattern, int32_t id, const std::string& name) {
    std::string text = pattern;
    for (const auto& [placeholder, value] : {std::pair<std::string, std::string>{"{0}", std::to_string(id)},
                                             std::pair<std::string, std::string>{"{1}", name}}) {
        for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace

ParserData::ParserData(std::shared_ptr<CSVImporter> data, SheetImportSettingsAttribute settings,
                       std::string currentType)
    : Data(std::move(data)), CurrentTypeStack{std::move(currentType)}, SheetSettings(std::move(settings)) {
    for (int column = 0; column < Data->ColumnCount && SheetSettings.HeaderRow < Data->RowCount; ++column) {
        ColumnMap.emplace(GetColumnName(column), column);
    }
}

const std::string& ParserData::GetData(int column) { return GetData(column, Row); }

const std::string& ParserData::GetData(const std::string& columnName) { return GetData(GetColumnIndex(columnName)); }

const std::string& ParserData::GetData(int column, int row) {
    Column = column;
    Value = Data->Get(column, row);
    return Value;
}

std::string ParserData::GetColumnName(int column) const { return Lower(Data->Get(column, SheetSettings.HeaderRow)); }

int ParserData::GetColumnIndex(const std::string& columnName) {
    const int column = GetColumnIndexSafe(columnName);
    if (column >= 0) return column;
    std::string keys;
    for (const auto& [key, index] : ColumnMap) keys += key + ", ";
    throw std::out_of_range("Could not find '" + columnName + "' in sheet! Wrong name? Wrong type?: " +
                            ShortName(GetCurrentType()) + ". Available keys: " + keys);
}

int ParserData::GetColumnIndexSafe(const std::string& columnName) {
    const auto found = ColumnMap.find(columnName);
    if (found == ColumnMap.end()) return -1;
    Column = found->second;
    return Column;
}

int32_t ParserData::GetId() const {
    const std::string& text = Data->Get(SheetSettings.IdColumn, Row);
    int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("Not a desc id in row " + std::to_string(Row) + ": '" + text + "'");
    }
    return id;
}

std::string ParserData::GetAssetPath(int32_t id) const {
    std::string path = SheetSettings.OutputPath;
    for (int column : SubfolderIndices) path += "/" + CheckedSegment(Data->Get(column, Row));
    std::string name;
    if (!SheetSettings.AssetNameColumnName.empty()) {
        const auto found = ColumnMap.find(SheetSettings.AssetNameColumnName);
        if (found != ColumnMap.end()) name = Data->Get(found->second, Row);
    }
    return path + "/" + CheckedSegment(FormatFileName(SheetSettings.AssetFileName, id, name));
}

void ParserData::WriteSingleIdLocalization() {
    if (Desc == nullptr) throw std::logic_error("WriteSingleIdLocalization without a desc of sheet '" + SheetName + "'");
    const std::string sheet = Lower(SheetName);
    CheckedSegment(sheet);
    std::vector<LocalizationExportData> rows;
    rows.reserve(LocaData.size());
    for (const LocaRow& row : LocaData) rows.emplace_back(row.key, row.value, row.comment);
    LocalizationSerializer::WriteLocalization(
        TolvanPaths::GetLocalizationSourceFilePath(sheet, "." + std::to_string(Desc->id)), rows);
    LocaData.clear();
}

std::string ParserData::AddLoca(const std::string& key, const std::string& value, const std::string& comment) {
    LocaData.push_back({LocaKeyPrefix + key, value, comment});
    return LocaData.back().key;
}

}  // namespace tolvan
