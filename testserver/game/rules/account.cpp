// Account links. The test server verifies no token: any link succeeds for the player.

#include "protocol/AddAuthProviderRequestModule.h"
#include "protocol/AddAuthProviderResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

void RegisterAccountRules(RuleTable& table) {
    table.Add<protocol::AddAuthProviderRequestModule>(
        [](GameSession& session, const protocol::AddAuthProviderRequestModule& link) {
            session.Send(protocol::AddAuthProviderResponseModule(
                link.transactionId, protocol::AddAuthProviderResponseModule::Result::Success,
                protocol::AuthDataModule(0, "linked", 0, session.Player().PlayerId, link.provider)));
            session.Log("account link answered");
        });
}

}  // namespace tolvan::testserver
