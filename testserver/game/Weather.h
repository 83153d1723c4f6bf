#pragma once

// The server's weather over one session: the rain switches the scenario schedules, each
// sent once as a level-mood switch when its time since the session's start has come.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolvan::testserver {

class GameSession;

struct WeatherChange {
    std::int64_t afterMs = 0;
    bool rain = false;
};

class Weather {
public:
    // The mood flag of rain, as the client reads it.
    static constexpr std::int32_t RainFlag = 16;

    Weather(GameSession& session, std::vector<WeatherChange> changes, std::int64_t startedAt);

    // Sends the changes that are due.
    void Update();

private:
    GameSession& session;
    std::vector<WeatherChange> changes;
    std::int64_t startedAt;
    std::size_t next = 0;
};

}  // namespace tolvan::testserver
