#pragma once

#include <vector>

#include "protocol/MailBoxResponseModule.h"

namespace tolvan {

// The player's mails.
class MailBox {
public:
    MailBox() = default;

    // Replaces the mails; posts `OnNewMailUpdated`.
    void Update(const protocol::MailBoxResponseModule& response);

    std::vector<protocol::MailDataModule> Mails;
};

}  // namespace tolvan
