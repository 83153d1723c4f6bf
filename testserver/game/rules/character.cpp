// A first-login player's character: the name and the looks arrive together. The name must
// pass the name rules and belong to nobody else; the looks may wear only the player's parts
// (those offered at creation among them) in colours of the table. Once both are taken the
// name is confirmed and the player is sent to its farm. A later rename keeps to the same
// name rules and costs the farmer record's name-change price, paid before the name changes
// (the account's one free change is taken first); the farmer on the scene is told its new
// name before the popup hears of the success, so the notice the popup opens shows it.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "protocol/FarmerNameChangeResponseModule.h"
#include "protocol/InitialCharacterSelectionRequestModule.h"
#include "protocol/SetFreeNameChangeResponseModule.h"
#include "protocol/SetNameFailedResponseModule.h"
#include "protocol/SetNameRequestModule.h"
#include "protocol/SetNameSuccessResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/NameRules.h"
#include "testserver/game/Payment.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/SceneLoader.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

using Reason = protocol::SetNameFailedResponseModule::Reason;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsTaken(GameSession& session, const std::string& name) {
    const auto& taken = session.World().Scenario().TakenNames();
    return std::any_of(taken.begin(), taken.end(), [&](const std::string& other) { return Lower(other) == Lower(name); });
}

void Refuse(GameSession& session, Reason reason, const std::string& why) {
    session.Log("character refused: " + why);
    session.Send(protocol::SetNameFailedResponseModule(reason));
}

void CreateCharacter(GameSession& session, const protocol::InitialCharacterSelectionRequestModule& request) {
    PlayerState& player = session.Player();
    const bool shaping = player.CharacterCreated && player.IsShapingCharacter();
    if (player.CharacterCreated && !shaping)
        return Refuse(session, Reason::NAME_ALREADY_SET, "the player has a character");
    if (const auto problem = NameRules::NameProblem(request.name))
        return Refuse(session, *problem, "the name \"" + request.name + "\" breaks the name rules");
    if (IsTaken(session, request.name))
        return Refuse(session, Reason::NAME_ALREADY_IN_USE, "the name \"" + request.name + "\" is taken");
    const std::string looks = request.customization ? player.Looks.Refusal(*request.customization) : "no appearance";
    // No reason of the wire fits a look: the general refusal, the log says why.
    if (!looks.empty()) return Refuse(session, Reason::NAME_ALREADY_SET, looks);

    player.CharacterCreated = true;
    player.Name = request.name;
    player.Looks.appearance = *request.customization;
    if (shaping) {
        auto& quests = player.TutorialQuests;
        quests.erase(std::remove(quests.begin(), quests.end(), player.CreationTutorialQuest), quests.end());
    }
    session.Log(std::string(shaping ? "character shaped: " : "character created: ") + player.Name + ", " +
                std::to_string(player.Looks.appearance.partIds.size()) + " parts, skin " +
                std::to_string(player.Looks.appearance.skinColor) + ", hair " +
                std::to_string(player.Looks.appearance.hairColor));
    // The farmer standing on the farm hears its new name before the popup hears of the success.
    if (shaping) session.Send(protocol::FarmerNameChangeResponseModule(session.FarmerObjectId(), player.Name));
    session.Send(protocol::SetNameSuccessResponseModule());
    SceneLoader(session).SendHome();
}

// The farmer record's "nameChangeCost", one amount; nothing when the record sets none.
std::vector<Amount> NameChangePrice(GameSession& session) {
    const nlohmann::json* farmer = session.World().Records().Find(session.World().Scenario().Farmer().descId);
    if (farmer == nullptr) return {};
    const auto cost = farmer->find("nameChangeCost");
    if (cost == farmer->end() || !cost->is_object() || cost->value("amount", 0) <= 0) return {};
    return {Amount{cost->value("descId", 0), cost->value("amount", 0)}};
}

void Rename(GameSession& session, const protocol::SetNameRequestModule& request) {
    PlayerState& player = session.Player();
    if (!player.CharacterCreated) return Refuse(session, Reason::NAME_ALREADY_SET, "no character to rename yet");
    if (const auto problem = NameRules::NameProblem(request.name))
        return Refuse(session, *problem, "the name \"" + request.name + "\" breaks the name rules");
    if (IsTaken(session, request.name))
        return Refuse(session, Reason::NAME_ALREADY_IN_USE, "the name \"" + request.name + "\" is taken");
    std::string why;
    const bool free = player.FreeNameChange;
    const std::vector<Amount> price = free ? std::vector<Amount>{} : NameChangePrice(session);
    const std::vector<Amount> settled = price.empty() ? price : Payment::Settled(session, price, why);
    if (!why.empty()) return Refuse(session, Reason::CANT_AFFORD, "the rename to \"" + request.name + "\": " + why);
    Payment::Charge(session, settled);
    if (free) {
        player.FreeNameChange = false;
        session.Send(protocol::SetFreeNameChangeResponseModule(false));
    }
    player.Name = request.name;
    session.Send(protocol::FarmerNameChangeResponseModule(session.FarmerObjectId(), player.Name));
    session.Send(protocol::SetNameSuccessResponseModule());
    session.Log("character renamed: " + player.Name +
                (price.empty() ? std::string(", free") : ", for " + std::to_string(price.front().amount) + " of " +
                                                             std::to_string(price.front().descId)));
}

}  // namespace

void RegisterCharacterRules(RuleTable& table) {
    table.Add<protocol::InitialCharacterSelectionRequestModule>(&CreateCharacter);
    table.Add<protocol::SetNameRequestModule>(&Rename);
}

}  // namespace tolvan::testserver
