#pragma once

// The time a mail has left to be read, as the mail row and the detail view show it: the
// text is rewritten about once a second, and never counts below zero.

#include <cstdint>
#include <string>

#include "engine/scene/Handle.h"
#include "protocol/MailDataModule.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class MailExpiryCountdown {
public:
    // Starts counting for the mail (its expiry is given in days).
    void Start(const protocol::MailDataModule& mail);
    // One frame: rewrites the time line when the shown time is more than a second off.
    void Tick(const engine::Handle<TolvanText>& timeLine);
    // The line as shown: the localized lead, then the time in colour.
    std::string Line() const;

    int64_t sentTime = 0;
    int64_t expiryDaysInSeconds = 0;
    std::string expiryDaysText;
    int64_t currentShownTimeWithSecondsPrecision = 0;
};

}  // namespace tolvan
