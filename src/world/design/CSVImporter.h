#pragma once

// One design sheet exported as comma-separated text, held in memory. The export quotes
// every cell, so fields are split only at quote-comma-quote; there are no other quoting
// rules.

#include <array>
#include <istream>
#include <string>
#include <vector>

namespace tolvan {

class CSVImporter {
public:
    static inline const std::array<std::string, 1> fieldSeparator{"\",\""};

    // Reads and splits the file at once; a file that cannot be opened throws.
    explicit CSVImporter(std::string filePath);
    // The same from text already read (tests, tools that fetched the sheet).
    static CSVImporter FromText(const std::string& text, std::string filePath = {});

    // The cell in column x, row y; empty for a missing trailing cell of a short row.
    // Outside the sheet throws std::out_of_range.
    const std::string& Get(int x, int y) const;

    // The file name without directory and extension.
    std::string Name() const;

    std::string filePath;
    std::vector<std::vector<std::string>> parsedData;
    int ColumnCount = 0;
    int RowCount = 0;

private:
    CSVImporter() = default;
    void ReadAll(std::istream& input);
    void AddLine(std::string line);
};

}  // namespace tolvan
