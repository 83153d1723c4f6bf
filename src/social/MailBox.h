#pragma once

#include <cstdint>
#include <vector>

#include "protocol/MailBoxResponseModule.h"

namespace tolvan {

// The player's mails as the server last sent them; never changed here. Read and claimed
// states come back with the server's next mailbox.
class MailBox {
public:
    MailBox() = default;

    // Replaces the mails; posts `OnNewMailUpdated`.
    void Update(const protocol::MailBoxResponseModule& response);
    // The first mail with that id, or none.
    const protocol::MailDataModule* GetMail(int32_t mailId) const;
    // Asks the server to mark an unread mail read; a read one is an error, an unknown id
    // does nothing.
    void SetRead(int32_t mailId);
    // Asks the server for a mail's attachments; a quick-help mail or one without attachments
    // is an error, an unknown id does nothing.
    void ClaimRewards(int32_t mailId);

    std::vector<protocol::MailDataModule> Mails;
};

}  // namespace tolvan
