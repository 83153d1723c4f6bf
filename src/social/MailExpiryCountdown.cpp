/*
 * Derives the time left from the sent time, the lifetime in days and the server's clock, in
 * milliseconds; the lifetime alone is stored in seconds.
 */
#include "social/MailExpiryCountdown.h"

#include <algorithm>
#include <cstdlib>

#include "core/loca/Loca.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"

namespace tolvan {

namespace {
constexpr int64_t SecondsPerDay = 86400;
}  // namespace

void MailExpiryCountdown::Start(const protocol::MailDataModule& mail) {
    sentTime = mail.sentTime;
    expiryDaysInSeconds = int64_t{mail.expireDays} * SecondsPerDay;
}

void MailExpiryCountdown::Tick(const engine::Handle<TolvanText>& timeLine) {
    const int64_t remaining =
        std::max<int64_t>(0, sentTime + expiryDaysInSeconds * 1000 - ServerTime::GetCurrentServerTime());
    if (std::llabs(remaining - currentShownTimeWithSecondsPrecision) <= 1000) return;
    expiryDaysText = TimeFormatter::FormatTimeString(remaining, true);
    // Rounded down to the second, plus one second: 5400 left stores 6000, and the next rewrite
    // comes at 4999, once the gap exceeds 1000.
    currentShownTimeWithSecondsPrecision = remaining / 1000 * 1000 + 1000;
    if (TolvanText* text = timeLine.Get()) text->SetText(Line());
}

std::string MailExpiryCountdown::Line() const {
    return Loca::GetExternal("popup.mail.timetoread") + " <color=#F77619>" + expiryDaysText + "</color>";
}

}  // namespace tolvan
