#include "core/loca/LocalizationSerializer.h"

#include <system_error>

namespace tolvan {

std::string LocalizationSerializer::EscapeAttribute(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            // A reader turns these into spaces unless they are references.
            case '\t': escaped += "&#9;"; break;
            case '\n': escaped += "&#10;"; break;
            case '\r': escaped += "&#13;"; break;
            default: escaped += c; break;
        }
    }
    return escaped;
}

std::string LocalizationSerializer::AsCData(std::string_view text) {
    // "]]>" cannot stand inside a section: end the section after "]]" and open the next
    // one before ">". A carriage return inside a section reads back as a line feed, so it
    // stands between two sections as a character reference.
    std::string result = "<![CDATA[";
    std::size_t start = 0;
    while (true) {
        const std::size_t marker = text.find("]]>", start);
        const std::size_t cr = text.find('\r', start);
        if (marker == std::string_view::npos && cr == std::string_view::npos) {
            break;
        }
        if (cr < marker) {
            result.append(text.substr(start, cr - start));
            result += "]]>&#13;<![CDATA[";
            start = cr + 1;
        } else {
            result.append(text.substr(start, marker + 2 - start));
            result += "]]><![CDATA[";
            start = marker + 2;
        }
    }
    result.append(text.substr(start));
    result += "]]>";
    return result;
}

void LocalizationSerializer::WriteLocalization(const std::filesystem::path& filePath,
                                               const std::vector<LocalizationExportData>& data) {
    if (data.empty()) {
        std::error_code ignored;
        std::filesystem::remove(filePath, ignored);
        return;
    }
    LocalizationSerializer serializer(filePath);
    serializer.WriteHeader();
    for (const LocalizationExportData& record : data) {
        serializer.WriteItem(record);
    }
    serializer.WriteFooter();
}

LocalizationSerializer::LocalizationSerializer(const std::filesystem::path& filePath)
    : filePath(filePath), file(filePath, std::ios::binary | std::ios::trunc) {
    if (!file) {
        throw LocalizationExportError("Could not open localization export file " + filePath.string());
    }
}

void LocalizationSerializer::WriteLine(std::string_view line) {
    file << line << LineEnd;
    file.flush();
    // A full disk or a lost device leaves a cut file behind: a failed export, not a done one.
    if (!file) {
        file.close();
        throw LocalizationExportError("Could not write localization export file " + filePath.string());
    }
}

void LocalizationSerializer::WriteHeader() {
    file << ByteOrderMark;
    WriteLine(XmlDeclaration);
    WriteLine(RootStart);
}

void LocalizationSerializer::WriteItem(const LocalizationExportData& record) {
    if (keySet.contains(record.Key)) {
        file.close();
        throw LocalizationExportError("Duplicate key!: " + record.Key);
    }
    keySet.insert(record.Key);
    std::string line = " <item name=\"" + EscapeAttribute(record.Key) + "\"";
    if (!record.Comment.empty()) {
        line += " comment=\"" + EscapeAttribute(record.Comment) + "\"";
    }
    line += '>';
    line += AsCData(record.Value);
    line += "</item>";
    WriteLine(line);
}

void LocalizationSerializer::WriteFooter() {
    WriteLine(RootEnd);
    file.close();
}

}  // namespace tolvan
