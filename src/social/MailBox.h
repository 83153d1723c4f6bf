#pragma once

#include <cstdint>
#include <vector>

#include "protocol/MailBoxResponseModule.h"

namespace tolvan {

// The player's mails.
class MailBox {
public:
    MailBox() = default;

    // Replaces the mails; posts `OnNewMailUpdated`.
    void Update(const protocol::MailBoxResponseModule& response);
    // Marks the mail read here and asks the server to do the same.
    void SetRead(int32_t mailId);

    std::vector<protocol::MailDataModule> Mails;
};

}  // namespace tolvan
