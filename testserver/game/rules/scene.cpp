// The asset handshake: the client says it holds the bundles of the stage the server asked
// for. Nothing is answered; the server notes it, as the real one lets the player on.

#include "protocol/PlayerHasAssetDataRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

void RegisterSceneRules(RuleTable& table) {
    table.Add<protocol::PlayerHasAssetDataRequestModule>(
        [](GameSession& session, const protocol::PlayerHasAssetDataRequestModule&) {
            session.Log("the client holds the assets of the required stage");
        });
}

}  // namespace tolvan::testserver
