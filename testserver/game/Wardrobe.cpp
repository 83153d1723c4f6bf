/*
 * Builds a player's permitted looks from JSON and checks wanted appearances against them. Read
 * fills the parts and colour counts, using ReadAppearance for the worn look, and Refusal later
 * tests against those values. Refusal changes nothing, so storing an accepted appearance is left
 * to the caller.
 */
#include "testserver/game/Wardrobe.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

namespace tolvan::testserver {

// Stops at the first failed check, so the text names one reason even when several apply.
std::string Wardrobe::Refusal(const protocol::CharacterPartSelectionModule& wanted) const {
    if (wanted.partIds.empty()) return "the appearance wears no part";
    for (const std::int32_t id : wanted.partIds)
        if (!parts.contains(id)) return "part " + std::to_string(id) + " is not the player's";
    // Colours are indices from 0: a count of 1 admits only colour 0.
    if (wanted.skinColor < 0 || wanted.skinColor >= skinColours)
        return "skin colour " + std::to_string(wanted.skinColor) + " is not in the table";
    if (wanted.hairColor < 0 || wanted.hairColor >= hairColours)
        return "hair colour " + std::to_string(wanted.hairColor) + " is not in the table";
    if (!wanted.eyeConfig || !wanted.mouthConfig) return "the appearance has no eye or mouth placement";
    return {};
}

protocol::CharacterPartSelectionModule Wardrobe::ReadAppearance(const nlohmann::json& data) {
    protocol::CharacterPartSelectionModule looks;
    looks.partIds = data.value("partIds", std::vector<std::int32_t>{});
    looks.skinColor = data.value("skinColor", 0);
    looks.hairColor = data.value("hairColor", 0);
    const auto eye = data.value("eye", std::vector<float>{0.446f, 0.208f, 0.57f, 0.5f});
    const auto mouth = data.value("mouth", std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f});
    // Absent placements take the defaults above; a list of another length throws before it is
    // indexed.
    if (eye.size() != 4 || mouth.size() != 4) throw std::runtime_error("an appearance's eye or mouth is not 4 values");
    looks.eyeConfig = protocol::EyeConfigModule(eye[0], eye[1], eye[2], eye[3]);
    protocol::MouthConfigModule mouthModule;
    mouthModule.mouthX01 = mouth[0];
    mouthModule.mouthY01 = mouth[1];
    mouthModule.mouthSize01 = mouth[2];
    mouthModule.mouthRotation01 = mouth[3];
    looks.mouthConfig = mouthModule;
    return looks;
}

Wardrobe Wardrobe::Read(const nlohmann::json& player) {
    Wardrobe wardrobe;
    if (player.contains("appearance")) wardrobe.appearance = ReadAppearance(player.at("appearance"));
    // Worn parts count as permitted without being listed again. The set drops repeats: wearing 1
    // and 2 with a wardrobe of 2 and 3 gives 1, 2 and 3.
    wardrobe.parts.insert(wardrobe.appearance.partIds.begin(), wardrobe.appearance.partIds.end());
    for (const auto& id : player.value("wardrobe", std::vector<std::int32_t>{})) wardrobe.parts.insert(id);
    const nlohmann::json colours = player.value("colours", nlohmann::json::object());
    wardrobe.skinColours = colours.value("skin", 1);
    wardrobe.hairColours = colours.value("hair", 1);
    return wardrobe;
}

}  // namespace tolvan::testserver
