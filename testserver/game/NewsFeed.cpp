/*
 * Turns the scenario's news items into one message, with one container per item and one text
 * module per language in it.
 */
#include "testserver/game/NewsFeed.h"

#include <cstdint>
#include <string>

#include "protocol/WhatsNewResponseModule.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"

namespace tolvan::testserver {

void NewsFeed::Send(GameSession& session) {
    protocol::WhatsNewResponseModule message;
    for (const nlohmann::json& item : session.World().Scenario().News()) {
        protocol::WhatsNewContainerModule entry;
        // The id is required: at() throws when it is missing, while the other fields fall back to
        // defaults.
        entry.newsId = item.at("id").get<std::int32_t>();
        entry.urgent = item.value("urgent", false);
        // The age counts back from the time of sending, so an item of 90 minutes is always stamped
        // 5400000 ms ago.
        entry.timeStamp = session.Now() - item.value("ageMinutes", 0) * 60'000LL;
        const nlohmann::json languages = item.value("texts", nlohmann::json::object());
        for (const auto& [language, texts] : languages.items()) {
            entry.whatsNewModules.emplace_back(language, texts.value("detailsTitle", ""), "", texts.value("text", ""),
                                               texts.value("details", ""), "", texts.value("title", ""), entry.newsId);
        }
        message.whatsNewModules.push_back(std::move(entry));
    }
    session.Send(message);
}

}  // namespace tolvan::testserver
