// Voucher codes: the one code the server knows works once per player.

#include <string>

#include "protocol/EVoucherRedeemRequestModule.h"
#include "protocol/EVoucherRedeemResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

constexpr const char* kKnownCode = "welcome";

void Redeem(GameSession& session, const protocol::EVoucherRedeemRequestModule& request) {
    using Result = protocol::EVoucherRedeemResponseModule::VoucherRedeemResult;
    Result result = Result::SUCCESS;
    if (request.code != kKnownCode) {
        result = Result::ERR_CODE_OR_CAMPAIGN_NOT_FOUND;
    } else if (!session.Player().FirstTimeFor(std::string("voucher:") + kKnownCode)) {
        result = Result::ERR_ALREADY_USED;
    }
    session.Send(protocol::EVoucherRedeemResponseModule(result, ""));
    // The code a player typed is not a secret, but it is the player's: the log names the verdict only.
    session.Log(std::string("voucher answered: ") + (result == Result::SUCCESS ? "redeemed" : "refused"));
}

}  // namespace

void RegisterVoucherRules(RuleTable& table) { table.Add<protocol::EVoucherRedeemRequestModule>(&Redeem); }

}  // namespace tolvan::testserver
