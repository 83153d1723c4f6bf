/*
 * Keeps the import settings of eleven desc classes in a fixed table and builds a new settings
 * object from the matching row on request.
 */
#include "world/design/SheetImportSettingsAttribute.h"

#include <array>
#include <utility>

namespace tolvan {

// The match is exact and case-sensitive on the bare class name: "QuestDesc" is found, while
// "Tolvan.QuestDesc" gives nullopt.
std::optional<SheetImportSettingsAttribute> SheetImportSettingsAttribute::For(std::string_view className) {
    struct Row {
        std::string_view className;
        std::string_view outputPath;
        bool autoClean;
    };
    static constexpr std::array<Row, 11> rows{{
        {"AreaDesc", "Assets/GameData/Areas", true},
        {"OrderboardDesc", "Assets/GameData/Orderboards", true},
        {"CustomizationDesc", "Assets/GameData/Customizations", true},
        {"EnemyDesc", "Assets/GameData/Enemies", false},
        {"DescListDesc", "Assets/GameData/DescLists", true},
        {"MapQuestSlotDesc", "Assets/GameData/MapQuestSlots", true},
        {"QuestChainDesc", "Assets/GameData/QuestChains", true},
        {"QuestDesc", "Assets/GameData/Quests", true},
        {"QuestPoolLinearDesc", "Assets/GameData/QuestPoolsLinear", true},
        {"QuestPoolRandomDesc", "Assets/GameData/QuestPoolsRandom", true},
        {"QuestPoolSinkDesc", "Assets/GameData/QuestPoolsSink", true},
    }};
    for (const Row& row : rows) {
        if (row.className != className) continue;
        SheetImportSettingsAttribute settings(std::string(row.outputPath), "{1}.asset", "descname");
        // The constructor leaves AutoClean false, so the row's flag has to be copied in
        // afterwards; of the rows above only EnemyDesc keeps false.
        settings.AutoClean = row.autoClean;
        return settings;
    }
    return std::nullopt;
}

}  // namespace tolvan
