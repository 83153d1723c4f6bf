/*
 * Fills a card with the portrait, last-played date and figures of one linked account. SetData
 * skips each widget that is not bound and takes the date text from FormatShortDate, which checks
 * the range, reduces the server time to a calendar day and writes it by the current culture's
 * pattern.
 */
#include "net/ui/AccountCardUi.h"

#include <chrono>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "core/loca/LocalizableString.h"
#include "engine/app/Culture.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "protocol/LinkedAccountDataModule.h"
#include "ui/kernel/UiUtils.h"

namespace tolvan {

void AccountCardUi::RegisterType() {
    static const bool registered = [] {
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<AccountCardUi>("Tolvan.AccountCardUi")
            .Base<engine::Component>()
            .Field("imagePortrait", &AccountCardUi::imagePortrait)
            .Field("textLevel", &AccountCardUi::textLevel)
            .Field("textLastOnline", &AccountCardUi::textLastOnline)
            .Field("textGems", &AccountCardUi::textGems)
            .Field("textCoins", &AccountCardUi::textCoins)
            .Field("textVillageScore", &AccountCardUi::textVillageScore)
            .Field("button", &AccountCardUi::button);
        return true;
    }();
    (void)registered;
}

void AccountCardUi::SetData(const protocol::LinkedAccountDataModule& data) {
    if (imagePortrait) {
        if (engine::SpriteRef portrait = CreatePortrait(data.appearance.get())) imagePortrait->SetSprite(portrait);
    }
    if (textLastOnline) {
        textLastOnline->SetText(
            LocalizableString("popup.accountselection.last_played", "date", FormatShortDate(data.lastOnline), false)
                .ToString());
    }
    if (textLevel) textLevel->SetText(std::to_string(data.level));
    if (textGems) textGems->SetText(std::to_string(data.gems));
    if (textCoins) textCoins->SetText(std::to_string(data.coins));
    if (textVillageScore) textVillageScore->SetText(std::to_string(data.villageScore));
}

engine::SpriteRef AccountCardUi::CreatePortrait(const protocol::CharacterPartSelectionModule* appearance) {
    return UiUtils::CreateIconFromPartSelection(PortraitSize, PortraitSize, IconSnapshotMode::CharacterHead,
                                                appearance);
}

std::string AccountCardUi::FormatShortDate(std::int64_t serverTimeMillis) {
    // Years 1 to 9999; a time from the server outside them is no date to show.
    constexpr std::int64_t kEarliest = -62135596800000;
    constexpr std::int64_t kLatest = 253402300799999;
    // Both bounds are inclusive and in milliseconds, from the first millisecond of year 1 to the
    // last of year 9999. A time outside gives an empty string before any conversion is tried, and
    // SetData then shows the last-played text with an empty date.
    if (serverTimeMillis < kEarliest || serverTimeMillis > kLatest) {
        engine::Debug::LogErrorFormat("AccountCardUi: time {} is out of the range of dates", serverTimeMillis);
        return {};
    }
    // Rounding down, not towards zero, keeps times before 1970 on their own day: one millisecond
    // before 1970 gives 1969-12-31, where truncation would give 1970-01-01.
    const auto day = std::chrono::floor<std::chrono::days>(ServerTime::GetDateTimeFromTimeMillis(serverTimeMillis));
    const std::chrono::year_month_day date{day};
    const int year = static_cast<int>(date.year());
    const unsigned month = static_cast<unsigned>(date.month());
    const unsigned dayOfMonth = static_cast<unsigned>(date.day());

    // The pattern letters of the culture table: d, dd, M, MM, yy, yyyy; anything else
    // (separators, quoted text) stands as it is.
    const std::string_view pattern = engine::Culture::Current().ShortDatePattern;
    std::string out;
    // Walks the pattern by runs of the same letter. For 5 March 2024, "dd.MM.yyyy" splits into dd,
    // a dot, MM, a dot and yyyy and gives 05.03.2024, while "d/M/yy" gives 5/3/24.
    for (std::size_t i = 0; i < pattern.size();) {
        const char letter = pattern[i];
        if (letter == '\'') {
            // Quoted text is copied without its quotes, so letters such as d inside it are not
            // read as date parts: "d 'de' M" gives "5 de 3". Without a closing quote, the rest of
            // the pattern counts as text.
            const std::size_t end = pattern.find('\'', i + 1);
            const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
            out.append(pattern.substr(i + 1, stop - i - 1));
            i = stop == pattern.size() ? stop : stop + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
        // A run of three or more d or M is written like two, as a number and not as a name.
        switch (letter) {
            case 'd': out += run >= 2 ? fmt::format("{:02}", dayOfMonth) : fmt::format("{}", dayOfMonth); break;
            case 'M': out += run >= 2 ? fmt::format("{:02}", month) : fmt::format("{}", month); break;
            case 'y':
                // The year 2007 gives 07 for one or two letters and 2007 for longer runs; the year
                // 33 gives 0033 for yyyy.
                out += run <= 2 ? fmt::format("{:02}", ((year % 100) + 100) % 100) : fmt::format("{:04}", year);
                break;
            default: out.append(pattern.substr(i, run)); break;
        }
        i += run;
    }
    return out;
}

}  // namespace tolvan
