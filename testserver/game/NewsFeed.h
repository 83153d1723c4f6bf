#pragma once

// What's new: the scenario's news items, sent with the player's records at every home load.
// Each item has an id, an age in minutes, an urgency flag and its texts per language.

namespace tolvan::testserver {

class GameSession;

class NewsFeed {
public:
    static void Send(GameSession& session);
};

}  // namespace tolvan::testserver
