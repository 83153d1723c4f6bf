#pragma once

namespace tolvan {

// The player's mails.
class MailBox {
public:
    MailBox() = default;
};

}  // namespace tolvan
