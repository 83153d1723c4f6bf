#pragma once

// Writes localization export files, the source files of the translators:
//
//   <BOM><?xml version="1.0" encoding="UTF-8"?>
//   <language>
//    <item name="key" comment="note"><![CDATA[text]]></item>
//   </language>
//
// Attribute values have &, <, > and " escaped and tabs and line breaks written as
// character references, and a text holding "]]>" is split over two
// CDATA sections, so any XML reader gets back exactly the keys, comments and texts given.

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/loca/LocalizationExportData.h"

namespace tolvan {

// The write met a key it had already written, or the file could not be opened or written.
class LocalizationExportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LocalizationSerializer {
public:
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    static constexpr std::string_view XmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    static constexpr std::string_view RootStart = "<language>";
    static constexpr std::string_view RootEnd = "</language>";
    static constexpr std::string_view LineEnd = "\n";

    // An empty list removes the file at the path and writes nothing. Otherwise the file is
    // created or emptied and written; a repeated key throws LocalizationExportError
    // ("Duplicate key!: " + key) with the lines before it kept in the file. A file that
    // cannot be opened or written throws LocalizationExportError too.
    static void WriteLocalization(const std::filesystem::path& filePath,
                                  const std::vector<LocalizationExportData>& data);

    // The attribute value with &, <, > and " escaped, tabs and line breaks as references.
    static std::string EscapeAttribute(std::string_view text);
    // The text as CDATA, split where it holds "]]>"; carriage returns stand between
    // sections as character references.
    static std::string AsCData(std::string_view text);

private:
    explicit LocalizationSerializer(const std::filesystem::path& filePath);
    void WriteHeader();
    void WriteItem(const LocalizationExportData& record);
    void WriteFooter();
    void WriteLine(std::string_view line);

    std::filesystem::path filePath;
    std::ofstream file;
    std::set<std::string, std::less<>> keySet;
};

}  // namespace tolvan
