// Appearance changes: the server takes an appearance only when every part is the player's
// (owned or offered at creation) and both colour indices are in the table. Whatever the
// client already shows, the answer is the appearance the server keeps, so a refused change
// puts the farmer back in its old looks.

#include "protocol/CharacterPartSelectionRequestModule.h"
#include "protocol/CharacterPartSelectionResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

void ChangeLooks(GameSession& session, const protocol::CharacterPartSelectionRequestModule& request) {
    Wardrobe& looks = session.Player().Looks;
    const std::string refusal = request.selection ? looks.Refusal(*request.selection) : "no appearance";
    if (refusal.empty()) {
        looks.appearance = *request.selection;
        session.Log("appearance changed: " + std::to_string(looks.appearance.partIds.size()) + " parts, skin " +
                    std::to_string(looks.appearance.skinColor) + ", hair " + std::to_string(looks.appearance.hairColor));
    } else {
        session.Log("appearance refused: " + refusal);
    }
    // Before the character exists no farmer stands on a scene to show it; the look is kept
    // for the creation.
    if (!session.Player().CharacterCreated) return;
    protocol::CharacterPartSelectionResponseModule answer;
    answer.objId = session.FarmerObjectId();
    answer.selection = looks.appearance;
    session.Send(answer);
}

}  // namespace

void RegisterAppearanceRules(RuleTable& table) {
    table.Add<protocol::CharacterPartSelectionRequestModule>(&ChangeLooks);
}

}  // namespace tolvan::testserver
