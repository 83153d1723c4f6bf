#pragma once

// The game server's rules on their own: a session on the default scenario (farm size 30)
// with a manual server clock, its answers caught in an outbox.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"

namespace tolvan::testserver {

inline constexpr std::int64_t kSessionClockStart = 1'800'000'000'000;

inline GameWorldOptions ManualWorld(std::uint64_t seed = 1) {
    GameWorldOptions options;
    options.ManualClockStart = kSessionClockStart;
    options.Seed = seed;
    return options;
}

class SessionTest : public ::testing::Test {
protected:
    // `keepOpening`: the messages of the session's start stay in `sent`.
    explicit SessionTest(bool keepOpening, GameWorldOptions options = ManualWorld())
        : world(std::move(options)), session(world, nullptr) {
        session.SetOutbox([this](const protocol::IModule& module) { sent.push_back(module.clone()); });
        session.SetFarmSize(30);
        session.Start();
        if (!keepOpening) sent.clear();
    }

    template <class T>
    std::vector<const T*> Sent() const {
        std::vector<const T*> modules;
        for (const auto& module : sent)
            if (const auto* typed = protocol::moduleCast<T>(module.get())) modules.push_back(typed);
        return modules;
    }
    std::vector<std::string> SentClasses() const {
        std::vector<std::string> names;
        for (const auto& module : sent) names.emplace_back(module->getClassName());
        return names;
    }
    std::string LastLine() const {
        const auto lines = world.Log().Lines();
        return lines.empty() ? std::string() : lines.back();
    }

    GameWorld world;
    GameSession session;
    std::vector<std::unique_ptr<protocol::IModule>> sent;
};

}  // namespace tolvan::testserver
