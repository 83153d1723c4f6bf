#include "core/loca/LocalizationSerializer.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace tolvan {
namespace {

using ::testing::HasSubstr;
using tolvan::testing::TempFolder;

constexpr const char* kHeader = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<language>\n";

// Reads back what an XML reader would see: every CDATA section of a line joined, with the
// carriage-return references between sections. A raw carriage return inside a section is
// a line end to a reader, which hands it over as a line feed.
std::string CDataText(const std::string& line) {
    std::string text;
    std::size_t position = 0;
    std::size_t start;
    while ((start = line.find("<![CDATA[", position)) != std::string::npos) {
        for (std::size_t between = line.find("&#13;", position); between < start;
             between = line.find("&#13;", between + 5)) {
            text += '\r';
        }
        position = start + 9;
        const std::size_t end = line.find("]]>", position);
        std::string section = line.substr(position, end - position);
        for (std::size_t cr = section.find('\r'); cr != std::string::npos; cr = section.find('\r', cr)) {
            const bool pair = cr + 1 < section.size() && section[cr + 1] == '\n';
            section.replace(cr, pair ? 2 : 1, "\n");
        }
        text += section;
        position = end + 3;
    }
    return text;
}

TEST(LocalizationSerializerTest, WritesTheFileFormat) {
    TempFolder folder;
    const auto file = folder / "loca.xml";
    LocalizationSerializer::WriteLocalization(
        file, {{"intro.title", "Welcome <b>home</b>"}, {"intro.body", "Text", "Shown on \"first\" start"}});
    EXPECT_EQ(TempFolder::Read(file),
              std::string(kHeader) +
                  " <item name=\"intro.title\"><![CDATA[Welcome <b>home</b>]]></item>\n"
                  " <item name=\"intro.body\" comment=\"Shown on &quot;first&quot; start\"><![CDATA[Text]]></item>\n"
                  "</language>\n");
}

TEST(LocalizationSerializerTest, MarkupCharactersInKeysAndCommentsAreEscaped) {
    TempFolder folder;
    const auto file = folder / "loca.xml";
    LocalizationSerializer::WriteLocalization(file, {{"a&b<c>\"d", "x", "1 < 2 & \"3\" > 0"}});
    EXPECT_THAT(TempFolder::Read(file),
                HasSubstr(" <item name=\"a&amp;b&lt;c&gt;&quot;d\" comment=\"1 &lt; 2 &amp; &quot;3&quot; &gt; 0\">"));
}

// An XML reader turns a raw tab, line feed or carriage return in an attribute value into a
// space; written as character references they read back as they were.
TEST(LocalizationSerializerTest, WhiteSpaceControlsInAttributesAreWrittenAsReferences) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"line one\nline two", "line one&#10;line two"},
        {"a\r\nb", "a&#13;&#10;b"},
        {"col\tcol", "col&#9;col"},
        {"plain text", "plain text"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalizationSerializer::EscapeAttribute(c.text), c.escaped);
    }
}

TEST(LocalizationSerializerTest, TextsHoldingTheCDataEndMarkerReadBackUnchanged) {
    const std::vector<std::string> texts = {"a]]>b", "]]>", "x]]>y]]>z", "]]]>", "plain", ""};
    for (const auto& text : texts) {
        const std::string written = LocalizationSerializer::AsCData(text);
        EXPECT_EQ(CDataText(written), text) << written;
        EXPECT_TRUE(written.starts_with("<![CDATA[") && written.ends_with("]]>")) << written;
    }
}

// Texts from sheets saved with Windows line ends hold carriage returns, which a reader
// would turn into line feeds inside a section.
TEST(LocalizationSerializerTest, CarriageReturnsInTextsReadBackUnchanged) {
    const std::vector<std::string> texts = {"one\r\ntwo", "\r", "a\rb]]>c\r", "\r\r]]>"};
    for (const auto& text : texts) {
        const std::string written = LocalizationSerializer::AsCData(text);
        EXPECT_EQ(CDataText(written), text) << written;
        EXPECT_EQ(written.find('\r'), std::string::npos) << written;
    }
}

TEST(LocalizationSerializerTest, EmptyListRemovesAnExistingFileAndCreatesNone) {
    TempFolder folder;
    const auto existing = folder.Write("old.xml", "old");
    LocalizationSerializer::WriteLocalization(existing, {});
    EXPECT_FALSE(std::filesystem::exists(existing));
    const auto absent = folder / "absent.xml";
    LocalizationSerializer::WriteLocalization(absent, {});
    EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST(LocalizationSerializerTest, RepeatedKeyFailsAndKeepsTheLinesBefore) {
    TempFolder folder;
    const auto file = folder.Write("loca.xml", "previous contents that are longer than the new ones");
    try {
        LocalizationSerializer::WriteLocalization(file, {{"a", "1"}, {"b", "2"}, {"a", "3"}, {"c", "4"}});
        FAIL() << "expected a failure";
    } catch (const LocalizationExportError& error) {
        EXPECT_STREQ(error.what(), "Duplicate key!: a");
    }
    EXPECT_EQ(TempFolder::Read(file), std::string(kHeader) + " <item name=\"a\"><![CDATA[1]]></item>\n" +
                                          " <item name=\"b\"><![CDATA[2]]></item>\n");
}

// A file that opens but cannot take the bytes (a full disk) is a failed export, not a
// finished one.
TEST(LocalizationSerializerTest, AWriteThatFailsIsReportedAsAFailure) {
    const std::filesystem::path full = "/dev/full";
    if (!std::filesystem::exists(full)) {
        GTEST_SKIP() << "no device that refuses writes";
    }
    EXPECT_THROW(LocalizationSerializer::WriteLocalization(full, {{"a", "1"}}), LocalizationExportError);
}

}  // namespace
}  // namespace tolvan
