// The server's clock for the client's time sync, and keep-alive pings. The game server
// answers both on its own thread unless its auto-answer is off; then they come here.

#include "protocol/PingPongModule.h"
#include "protocol/TimeRequestModule.h"
#include "protocol/TimeResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

void RegisterTimeRules(RuleTable& table) {
    table.Add<protocol::TimeRequestModule>([](GameSession& session, const protocol::TimeRequestModule& request) {
        session.Send(protocol::TimeResponseModule(request.clientTime, session.Now()));
    });
    table.Add<protocol::PingPongModule>([](GameSession& session, const protocol::PingPongModule& ping) {
        // A PONG from the client answers nothing.
        if (ping.type == protocol::PingPongModule::Type::PING)
            session.Send(protocol::PingPongModule(protocol::PingPongModule::Type::PONG));
    });
}

}  // namespace tolvan::testserver
