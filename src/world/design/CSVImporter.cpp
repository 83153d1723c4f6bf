/*
 * Turns a sheet into rows of unescaped cells, from a file or from text, through the same ReadAll
 * and AddLine path. The counts that Get checks against are complete only once ReadAll has
 * finished.
 */
#include "world/design/CSVImporter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tolvan {

namespace {

// The search resumes behind the inserted text, so a replacement is never replaced again. An empty
// search text would not terminate.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

CSVImporter::CSVImporter(std::string path) : filePath(std::move(path)) {
    // Binary mode keeps carriage returns on every platform; AddLine strips the one at the line's
    // end.
    std::ifstream input(filePath, std::ios::binary);
    if (!input) throw std::runtime_error("Could not open sheet file: " + filePath);
    ReadAll(input);
}

CSVImporter CSVImporter::FromText(const std::string& text, std::string path) {
    CSVImporter importer;
    importer.filePath = std::move(path);
    std::istringstream input(text);
    importer.ReadAll(input);
    return importer;
}

void CSVImporter::ReadAll(std::istream& input) {
    std::string line;
    while (std::getline(input, line)) AddLine(std::move(line));
    RowCount = static_cast<int>(parsedData.size());
}

// Splitting leaves the outermost quotes on the first and last field. For example "a","b,c",""
// splits into "a then b,c then a lone quote, and trimming gives a, b,c and an empty cell.
void CSVImporter::AddLine(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    const std::string& separator = fieldSeparator[0];
    std::size_t start = 0;
    for (std::size_t at = line.find(separator); at != std::string::npos; at = line.find(separator, start)) {
        fields.push_back(line.substr(start, at - start));
        start = at + separator.size();
    }
    fields.push_back(line.substr(start));
    if (!fields.front().empty() && fields.front().front() == '"') fields.front().erase(0, 1);
    if (!fields.back().empty() && fields.back().back() == '"') fields.back().pop_back();
    // Unescaping comes after splitting, so an unescaped quote cannot form a separator. Lines are
    // cut before this, so a line break within a cell has to arrive as backslash and n.
    for (std::string& field : fields) {
        ReplaceAll(field, "\\n", "\n");
        ReplaceAll(field, "\\\"", "\"");
    }
    ColumnCount = std::max(ColumnCount, static_cast<int>(fields.size()));
    parsedData.push_back(std::move(fields));
}

const std::string& CSVImporter::Get(int x, int y) const {
    if (x < 0 || y < 0 || y >= RowCount || x >= ColumnCount) {
        throw std::out_of_range("Tried to access (" + std::to_string(x) + "/" + std::to_string(y) +
                                ") but data size is W/H: " + std::to_string(ColumnCount) + "/" +
                                std::to_string(RowCount));
    }
    // Static because Get returns a reference, which must outlive the call.
    static const std::string empty;
    const auto& row = parsedData[static_cast<std::size_t>(y)];
    return static_cast<std::size_t>(x) < row.size() ? row[static_cast<std::size_t>(x)] : empty;
}

std::string CSVImporter::Name() const { return std::filesystem::path(filePath).stem().string(); }

}  // namespace tolvan
