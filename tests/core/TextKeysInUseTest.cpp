// Every text key the client's code, the app package's templates or the shipped design
// records ask for has a text in every shipped language: a missing one shows on screen as
// the raw key.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/loca/LocalizationAssets.h"
#include "engine/io/Resources.h"

namespace tolvan {
namespace {

namespace fs = std::filesystem;

// Three steps up from this source file: core, tests, then the root. Moving the file to another
// depth breaks the scans and the content path.
const fs::path RepositoryRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

// A file that cannot be opened yields an empty string rather than an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Dotted lower-case literals that are not texts: file names, preference keys of the
// settings, host names.
bool IsOtherDottedName(const std::string& literal, const std::string& line) {
    // Matched at the end of the literal, so "items.json" is skipped but "json.items" is kept.
    static const std::regex fileOrHost(R"(\.(json|bin|asset|png|txt|bundle|tmp|log|invalid|com|net|org)$)");
    static const std::regex namespaced(R"(^(tolvan|com|org|www|dd)\.)");
    // Expects the line without leading spaces, so that starts_with finds indented comment lines.
    // The last test skips a literal quoted after a trailing comment; without a comment find gives
    // npos, which is never less than the literal's position.
    return std::regex_search(literal, fileOrHost) || std::regex_search(literal, namespaced) ||
           line.find("GameSettingLocal") != std::string::npos || line.starts_with("//") ||
           line.find("// ") < line.find('"' + literal + '"');
}

// Key -> where it is used first.
using KeyUses = std::map<std::string, std::string>;

KeyUses KeysInCode() {
    // Needs a lower-case start and at least one dot with text after it: "shop.title" matches,
    // "shop" and "shop." do not. The quotes are matched but stay outside group 1. The "re"
    // delimiter is needed because the pattern itself contains a parenthesis followed by a quote,
    // which would end a plain raw string.
    static const std::regex literal(R"re("([a-z][a-z0-9_]*(?:\.[a-z0-9_]+)+)")re");
    KeyUses uses;
    for (const auto& entry : fs::recursive_directory_iterator(RepositoryRoot() / "src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::istringstream lines(ReadAll(entry.path()));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (line.find('"') == std::string::npos) continue;
            const std::string trimmed = line.substr(std::min(line.find_first_not_of(' '), line.size()));
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                const std::string key = (*it)[1].str();
                if (IsOtherDottedName(key, trimmed)) continue;
                // try_emplace keeps the entry already there, so a key used in many places is
                // reported with the first one met.
                uses.try_emplace(key, fs::relative(entry.path(), RepositoryRoot()).string() + ":" +
                                          std::to_string(number));
            }
        }
    }
    return uses;
}

// A record field that holds a text key: a template's "LocaKey", or a design record's
// "locaName", "locaDescription", "locaTabNames" and the like.
bool NamesTextKeys(const std::string& field) {
    // The fifth character must be upper case: "locaName" counts, "local" and "locale" do not.
    // "locaKeyPrefix" is left out because its value is only the start of a key. The cast matters
    // as isupper is undefined for negative char values.
    return field == "LocaKey" ||
           (field.size() > 4 && field.starts_with("loca") && std::isupper(static_cast<unsigned char>(field[4])) &&
            field != "locaKeyPrefix");
}

void CollectKeysOf(const nlohmann::json& value, const std::string& where, KeyUses& keys) {
    // Empty strings are skipped, as they name no key.
    if (value.is_string() && !value.get<std::string>().empty()) keys.try_emplace(value.get<std::string>(), where);
    if (value.is_array()) {
        // Handles fields that hold a list of keys, nested lists included. Objects are passed over
        // here; the tree walk goes into them itself.
        for (const auto& item : value) CollectKeysOf(item, where, keys);
    }
}

// The keys (and key prefixes) the shipped templates, scenes and design records name.
void CollectTemplateKeys(const nlohmann::json& node, const std::string& where, KeyUses& keys, KeyUses& prefixes) {
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) {
            if (NamesTextKeys(name)) CollectKeysOf(value, where, keys);
            if (value.is_string() && name == "locaKeyPrefix") prefixes.try_emplace(value.get<std::string>(), where);
            // Goes into each value, even one just collected, so fields deeper inside are found as
            // well. Plain strings and numbers end the recursion.
            CollectTemplateKeys(value, where, keys, prefixes);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectTemplateKeys(value, where, keys, prefixes);
    }
}

class TextKeysInUseTest : public ::testing::Test {
protected:
    // The content root is global, so the destructor sets it back to an empty path.
    TextKeysInUseTest() { engine::Resources::SetContentRoot(RepositoryRoot() / "content"); }
    ~TextKeysInUseTest() override { engine::Resources::SetContentRoot({}); }

    static std::map<std::string, std::set<std::string>> ShippedKeys() {
        std::map<std::string, std::set<std::string>> byLanguage;
        for (const auto& language : LocalizationAssets::LoadBuiltInLanguages()) {
            for (const auto& table : language.Data) {
                // Merges the tables of a language into one set, so a key counts as present
                // whichever table holds it.
                for (const auto& pair : table.Data) byLanguage[language.LanguageCode].insert(pair.Key);
            }
        }
        return byLanguage;
    }
};

TEST_F(TextKeysInUseTest, EveryKeyTheCodeAndTemplatesUseHasATextInEveryLanguage) {
    const auto shipped = ShippedKeys();
    // Without this check, and the one for keys below, an empty load would leave the loops with
    // nothing to test and the test would pass.
    ASSERT_GE(shipped.size(), 2u);

    KeyUses keys = KeysInCode();
    KeyUses prefixes;
    for (const auto& entry : fs::recursive_directory_iterator(RepositoryRoot() / "content")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // JSON under a Loca folder is not searched for uses of keys.
        if (entry.path().string().find("/Loca/") != std::string::npos) continue;
        // With exceptions turned off, a parse failure gives a discarded value, so the assertion
        // can name the broken file.
        const auto document = nlohmann::json::parse(ReadAll(entry.path()), nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << entry.path();
        CollectTemplateKeys(document, fs::relative(entry.path(), RepositoryRoot()).string(), keys, prefixes);
    }
    ASSERT_FALSE(keys.empty());

    for (const auto& [language, texts] : shipped) {
        for (const auto& [key, where] : keys) {
            EXPECT_TRUE(texts.contains(key)) << language << " has no text for " << key << " (used at " << where << ")";
        }
        for (const auto& [prefix, where] : prefixes) {
            // The set is sorted, so the keys that start with the prefix begin at lower_bound. For
            // "crop." among "coin.a" and "crop.wheat" it lands on "crop.wheat"; if the key found
            // there does not start with the prefix, none does.
            const auto first = texts.lower_bound(prefix);
            EXPECT_TRUE(first != texts.end() && first->starts_with(prefix))
                << language << " has no text starting " << prefix << " (used at " << where << ")";
        }
    }
}

}  // namespace
}  // namespace tolvan
