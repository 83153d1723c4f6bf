// NPC gifts: only an NPC of the scene the player is in, owned by the player on the own farm,
// gives one, and only once it is due; a repeated claim before the new cooldown is ignored.
// A granted gift moves the due time on by the NPC's cooldown and pays the gift.

#include <cmath>
#include <string>

#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/NpcClaimRewardRequestModule.h"
#include "protocol/NpcRewardCooldownResponseModule.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/Npcs.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

void Claim(GameSession& session, const protocol::NpcClaimRewardRequestModule& request) {
    PlayerState& player = session.Player();
    const std::string npcName = std::to_string(request.descId);
    std::int32_t objId = 0;
    const ScenarioNpc* npc = Npcs::Find(session, request.descId, objId);
    const SceneObject* object = npc != nullptr ? session.Scene().Find(objId) : nullptr;
    if (object == nullptr || object->ownerId != player.PlayerId) {
        session.Log("NPC gift refused: " + npcName + " is not the player's NPC here");
        return;
    }
    const auto due = player.NpcGiftDue.find(request.descId);
    if (due == player.NpcGiftDue.end() || session.Now() < due->second) {
        session.Log("NPC gift of " + npcName + " repeated or early: ignored until it is due");
        return;
    }
    due->second = session.Now() + std::llround(npc->giftCooldownSeconds * 1000.0f);
    session.Send(protocol::NpcRewardCooldownResponseModule(objId, due->second));
    if (npc->giftDescId > 0 && npc->giftAmount > 0) {
        player.Wallet[npc->giftDescId] += npc->giftAmount;
        protocol::CurrencyUpdateResponseModule wallet;
        wallet.currency->descId = npc->giftDescId;
        wallet.currency->amount = static_cast<std::int32_t>(player.Balance(npc->giftDescId));
        session.Send(wallet);
    }
    session.Log("NPC gift of " + npcName + " given");
}

}  // namespace

void RegisterNpcRules(RuleTable& table) { table.Add<protocol::NpcClaimRewardRequestModule>(&Claim); }

}  // namespace tolvan::testserver
