// The asset handshake: the client says it holds the bundles of the stage the server asked
// for. Nothing is answered; the server notes it, as the real one lets the player on.

#include <string>

#include "protocol/PlayerHasAssetDataRequestModule.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

void RegisterSceneRules(RuleTable& table) {
    table.Add<protocol::PlayerHasAssetDataRequestModule>(
        [](GameSession& session, const protocol::PlayerHasAssetDataRequestModule&) {
            session.Log("the client holds the assets of the required stage");
            // A visit the server was started with: now the client can read the zone's records.
            if (const ScenarioScene* visit = session.World().VisitScene();
                visit != nullptr && session.Scene().SceneDescId() != visit->scene) {
                session.LoadScene(visit->scene, session.Player().PlayerId);
                session.Log("the player is taken to scene " + std::to_string(visit->scene));
            }
        });
}

}  // namespace tolvan::testserver
