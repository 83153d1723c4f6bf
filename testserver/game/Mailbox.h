#pragma once

// The player's mailbox as the server keeps it: the scenario's mails, listed to the client
// after every change. A mail is marked read on the client's word once; a mail with
// attachments hands them over when claimed and leaves the box; a quick-help mail names an
// item to look for and has nothing to claim.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

class GameSession;

class Mailbox {
public:
    static constexpr std::int32_t QuickHelp = 0;

    // The scenario's mails: id, kind ("quickHelp", "reward", "player" or "generic"), header,
    // message, mail record, days to expire and attachments by desc id.
    static std::vector<MailState> Read(const nlohmann::json& mails);
    // Lists the mailbox; a mail listed for the first time is sent now.
    static void Send(GameSession& session);
    static MailState* Find(PlayerState& player, std::int32_t mailId);
};

}  // namespace tolvan::testserver
