// A first-login player's character: the name and the looks arrive together. The name must
// pass the name rules and belong to nobody else; the looks may wear only the player's parts
// (those offered at creation among them) in colours of the table. Once both are taken the
// name is confirmed and the player is sent to its farm.

#include <algorithm>
#include <cctype>
#include <string>

#include "protocol/InitialCharacterSelectionRequestModule.h"
#include "protocol/SetNameFailedResponseModule.h"
#include "protocol/SetNameSuccessResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/NameRules.h"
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
    if (player.CharacterCreated) return Refuse(session, Reason::NAME_ALREADY_SET, "the player has a character");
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
    session.Log("character created: " + player.Name + ", " + std::to_string(player.Looks.appearance.partIds.size()) +
                " parts, skin " + std::to_string(player.Looks.appearance.skinColor) + ", hair " +
                std::to_string(player.Looks.appearance.hairColor));
    session.Send(protocol::SetNameSuccessResponseModule());
    SceneLoader(session).SendHome();
}

}  // namespace

void RegisterCharacterRules(RuleTable& table) {
    table.Add<protocol::InitialCharacterSelectionRequestModule>(&CreateCharacter);
}

}  // namespace tolvan::testserver
