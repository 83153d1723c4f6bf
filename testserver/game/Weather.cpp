/*
 * Plays a list of rain switches in time order, with next marking the first one not yet sent.
 */
#include "testserver/game/Weather.h"

#include <algorithm>
#include <string>

#include "protocol/LevelMoodSwitchModule.h"
#include "testserver/game/GameSession.h"

namespace tolvan::testserver {

Weather::Weather(GameSession& session_, std::vector<WeatherChange> changes_, std::int64_t startedAt_)
    : session(session_), changes(std::move(changes_)), startedAt(startedAt_) {
    // Update stops at the first change not yet due, so it needs this order; changes with equal
    // times keep their given order.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const WeatherChange& a, const WeatherChange& b) { return a.afterMs < b.afterMs; });
}

void Weather::Update() {
    // A late call catches up, sending each overdue change in turn.
    while (next < changes.size() && session.Now() - startedAt >= changes[next].afterMs) {
        const bool rain = changes[next++].rain;
        session.Send(protocol::LevelMoodSwitchModule(0, rain, rain ? RainFlag : 0));
        session.Log(std::string("weather: rain ") + (rain ? "begins" : "ends"));
    }
}

}  // namespace tolvan::testserver
