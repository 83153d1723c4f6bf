#pragma once

// A developer's timed console lines for the headless client, one a line: seconds since
// start, then the command ("12.5 cheat Give 1001 3"); blank lines and lines starting with
// "#" are skipped. Each line shows the console and is typed into it when its time comes.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

namespace engine {
class Player;
}

class ConsoleScript {
public:
    struct Entry {
        double seconds = 0.0;
        std::string line;
    };

    // Nothing, with `error` naming the line, for a line without a time or a command, or
    // for times that go back.
    static std::optional<ConsoleScript> Parse(std::string_view text, std::string& error);
    static std::optional<ConsoleScript> Load(const std::filesystem::path& file, std::string& error);

    // Types the lines due by `seconds` into the console; how many it typed (none without a
    // console).
    std::size_t SubmitDue(double seconds);
    bool Finished() const { return next >= entries.size(); }
    const std::vector<Entry>& Entries() const { return entries; }

    // Types from the player's update phase on, by the player's clock.
    void Install(engine::Player& player);

private:
    std::vector<Entry> entries;
    std::size_t next = 0;
};

}  // namespace tolvan
