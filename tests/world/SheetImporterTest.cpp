// The sheet reader's quoting rules, the parser state's columns and output paths, and
// version strings.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "world/design/CSVImporter.h"
#include "world/design/ParserData.h"
#include "world/design/SheetImportUseAsSubfolder.h"
#include "world/design/SheetSourceData.h"
#include "world/assets/VersionEditor.h"

namespace tolvan {
namespace {

// Checks the steps that turn a sheet export into asset files: CSVImporter cuts text into cells,
// ParserData reads them by column name and builds output paths and localization texts, and small
// lookups supply the sheet ids, sub-folder columns and import settings. ParserData keeps a cursor,
// so a test sets Row before it reads a cell or asks for a path. Texts gather in LocaData through
// AddLoca until a write succeeds. Version strings are checked separately.
TEST(CSVImporter, SplitsOnlyAtQuoteCommaQuote) {
    // The doubled backslashes reach the reader as a backslash followed by n or by a quote, and the
    // reader turns them into a real line break and a plain quote. The second row is one cell
    // short, and the last line ends in a carriage return and a line feed.
    const CSVImporter sheet = CSVImporter::FromText(
        "\"a\",\"b\",\"c\"\n"
        "\"one, with a comma\",\"two\"\n"
        "\"line\\nbreak\",\"say \\\"hi\\\"\",\"x\"\r\n");
    // The line end after the last row adds no empty fourth row.
    ASSERT_EQ(sheet.RowCount, 3);
    EXPECT_EQ(sheet.ColumnCount, 3);
    // Get takes the column first and then the row, so (1, 0) is the second header cell, "b".
    EXPECT_EQ(sheet.Get(0, 0), "a");
    EXPECT_EQ(sheet.Get(1, 0), "b");
    EXPECT_EQ(sheet.Get(2, 0), "c");
    EXPECT_EQ(sheet.Get(0, 1), "one, with a comma");
    EXPECT_EQ(sheet.Get(2, 1), "");  // a short row's missing trailing cell
    EXPECT_EQ(sheet.Get(0, 2), "line\nbreak");
    EXPECT_EQ(sheet.Get(1, 2), "say \"hi\"");
    try {
        // With three columns the valid indices are 0 to 2, so 3 is the first one outside. The
        // message gives column/row and then width/height, in the same order as the arguments.
        sheet.Get(3, 0);
        FAIL() << "no error outside the sheet";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Tried to access (3/0) but data size is W/H: 3/3");
    }
    EXPECT_THROW(sheet.Get(0, 3), std::out_of_range);
}

TEST(CSVImporter, ReadsAFileAndIsNamedAfterIt) {
    testing::TempFolder folder;
    const auto path = folder.Path() / "quests.csv";
    { std::ofstream(path) << "\"id\",\"descname\"\n"; }
    // The stream above lives in its own block, so it is closed and its text written out before the
    // importer opens the file.
    const CSVImporter sheet(path.string());
    EXPECT_EQ(sheet.Name(), "quests");
    EXPECT_EQ(sheet.Get(1, 0), "descname");
    EXPECT_THROW(CSVImporter((folder.Path() / "absent.csv").string()), std::runtime_error);
}

// The sheet has its header in row 0, an empty row 1 and data from row 2 on, which fits the
// FirstDataRow of QuestDesc. Rows 3 and 4 hold a name and a quest type that try to leave the
// output folder.
class ParserDataTest : public ::testing::Test {
protected:
    ParserDataTest()
        : data("Tolvan.QuestDesc",
               "\"ID\",\"DescName\",\"QuestType\"\n\"\",\"\",\"\"\n\"14666\",\"q_intro\",\"2\"\n"
               "\"14667\",\"../escape\",\"2\"\n\"14668\",\"q_other\",\"..\"\n") {}

    struct Fixture {
        // The settings are dereferenced without a check, which holds because QuestDesc is one of
        // the classes that carry them.
        Fixture(const char* type, const char* text)
            : parser(std::make_shared<CSVImporter>(CSVImporter::FromText(text)),
                     *SheetImportSettingsAttribute::For("QuestDesc"), type) {}
        ParserData parser;
    } data;
};

TEST_F(ParserDataTest, ReadsCellsByColumnName) {
    ParserData& parser = data.parser;
    parser.Row = 2;
    EXPECT_EQ(parser.GetId(), 14666);
    EXPECT_EQ(parser.GetData("descname"), "q_intro");
    // GetData also moves the cursor: Column stays at the column last read, here index 1 for
    // "descname".
    EXPECT_EQ(parser.Column, 1);
    EXPECT_EQ(parser.GetColumnIndexSafe("missing"), -1);
    try {
        parser.GetColumnIndex("missing");
        FAIL() << "no error for a missing column";
    } catch (const std::out_of_range& error) {
        // Keys are listed in lower case and alphabetical order rather than sheet order, and the
        // type appears without its "Tolvan." prefix.
        EXPECT_STREQ(error.what(),
                     "Could not find 'missing' in sheet! Wrong name? Wrong type?: QuestDesc. Available keys: "
                     "descname, id, questtype, ");
    }
    EXPECT_EQ(parser.AddLoca("name", "Intro"), "name");
    // The prefix is put before the key as it stands, so it must bring its own final dot:
    // "quest.14666." and "text" give "quest.14666.text".
    parser.LocaKeyPrefix = "quest.14666.";
    EXPECT_EQ(parser.AddLoca("text", "Hello", "greeting"), "quest.14666.text");
}

TEST_F(ParserDataTest, AssetPathsStayInsideTheOutputFolder) {
    ParserData& parser = data.parser;
    // Each index names a column whose cell becomes a folder. Row 2 has quest type "2" and name
    // "q_intro", so the path is the output path, then "2", then "q_intro.asset".
    parser.SubfolderIndices = {parser.GetColumnIndex("questtype")};
    parser.Row = 2;
    EXPECT_EQ(parser.GetAssetPath(14666), "Assets/GameData/Quests/2/q_intro.asset");
    parser.Row = 3;  // a name that climbs out of the folder
    EXPECT_THROW(parser.GetAssetPath(14667), std::invalid_argument);
    parser.Row = 4;  // a sub-folder that does
    EXPECT_THROW(parser.GetAssetPath(14668), std::invalid_argument);
}

// The file lives below the working folder, as the import tool runs it from the project.
TEST_F(ParserDataTest, ADescsTextsGoToTheirOwnFileOnceAndAreForgotten) {
    ParserData& parser = data.parser;
    testing::TempFolder folder;
    std::filesystem::create_directories(folder / "Localization/en-US");
    // The working folder belongs to the whole process and must be put back. Only EXPECT checks
    // stand before that step, because a failing ASSERT would return early and skip it.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    parser.SheetName = "Quests";
    EXPECT_THROW(parser.WriteSingleIdLocalization(), std::logic_error) << "no desc yet";
    parser.Desc = std::make_shared<ObjDesc>();
    parser.Desc->id = 14666;
    parser.AddLoca("quest.14666.name", "Intro", "title");
    parser.WriteSingleIdLocalization();
    // The first write has emptied LocaData, so the one text added next is the only one left to
    // count after the refusal.
    parser.SheetName = "../Quests";
    parser.AddLoca("quest.14666.name", "Intro");
    EXPECT_THROW(parser.WriteSingleIdLocalization(), std::invalid_argument);
    std::filesystem::current_path(before);
    const std::string written = testing::TempFolder::Read(folder / "Localization/en-US/balancing.quests.14666.xml");
    EXPECT_NE(written.find("<item name=\"quest.14666.name\" comment=\"title\"><![CDATA[Intro]]></item>"),
              std::string::npos)
        << written;
    EXPECT_EQ(parser.LocaData.size(), 1u) << "a refused write keeps the texts";
}

TEST(SheetSourceData, ATableWithoutItsOwnSheetLivesInTheDefaultOne) {
    const SheetSourceData source("Balancing", ExportSource::Office365Excel, "site", "main", {{"quests", "q-sheet"}});
    EXPECT_EQ(source.GetSheetIdForTable("quests"), "q-sheet");
    // "items" has no entry of its own, so the default sheet "main" answers.
    EXPECT_EQ(source.GetSheetIdForTable("items"), "main");
    std::vector<SheetImportUseAsSubfolder> columns{{"b", 2}, {"a", 1}};
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns.front().ColumnName, "a");
    // The first pair spells out its type so that the loop can deduce the list's element type;
    // inner braces alone would give it nothing to deduce from.
    for (const auto& [className, column] : {std::pair<const char*, const char*>{"QuestDesc", "questType"},
                                            {"MapQuestSlotDesc", "dailyQuestType"}}) {
        const std::vector<SheetImportUseAsSubfolder> marked = SheetImportUseAsSubfolder::For(className);
        ASSERT_EQ(marked.size(), 1u) << className;
        EXPECT_EQ(marked[0].ColumnName, column);
        EXPECT_EQ(marked[0].SortPriority, 1);
    }
    EXPECT_TRUE(SheetImportUseAsSubfolder::For("AreaDesc").empty());
}

TEST(VersionEditor, ReadsFourNumbersAndAnOptionalSuffix) {
    EXPECT_EQ(VersionEditor("1.2.3.4").GetVersionString(), "1.2.3.4");
    const VersionEditor qa("1.2.3.4-QA");
    EXPECT_EQ(qa.Suffix, "QA");
    EXPECT_EQ(qa.Build, 4);
    EXPECT_EQ(qa.GetVersionString(), "1.2.3.4-QA");
    // In turn: a number too few, a second hyphen, a letter in place of a number, nothing at all,
    // and an empty part between two dots.
    for (const char* bad : {"1.2.3", "1.2.3.4-QA-X", "1.2.x.4", "", "1..3.4"}) {
        try {
            VersionEditor editor(bad);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("Wrong version format: '") + bad + "' Expected e.g. '0.2.1.348-SNAPSHOT'");
        }
    }
}

TEST(SheetImportSettingsAttribute, KnowsTheClassesThatCarryIt) {
    const auto quests = SheetImportSettingsAttribute::For("QuestDesc");
    ASSERT_TRUE(quests.has_value());
    EXPECT_EQ(quests->OutputPath, "Assets/GameData/Quests");
    // GetAssetPath fills {1} with the cell of AssetNameColumnName, which is how "q_intro" becomes
    // "q_intro.asset" above.
    EXPECT_EQ(quests->AssetFileName, "{1}.asset");
    EXPECT_EQ(quests->AssetNameColumnName, "descname");
    EXPECT_TRUE(quests->AutoClean);
    EXPECT_EQ(quests->FirstDataRow, 2);
    EXPECT_FALSE(SheetImportSettingsAttribute::For("EnemyDesc")->AutoClean);
    EXPECT_FALSE(SheetImportSettingsAttribute::For("ToolDesc").has_value());
}

}  // namespace
}  // namespace tolvan
