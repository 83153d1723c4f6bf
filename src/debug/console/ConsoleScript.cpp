/*
 * Replays console lines at set times. Parse accepts text only if its times never decrease, and
 * SubmitDue relies on that: it walks forward from the next untyped entry and stops at the first
 * one not yet due. Install hands the script to a callback that does this in each update phase.
 */
#include "debug/console/ConsoleScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/app/DeveloperConsole.h"
#include "engine/time/Player.h"

namespace tolvan {

namespace {

// Dropping the carriage return lets files with Windows line ends parse too.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<ConsoleScript> ConsoleScript::Parse(std::string_view text, std::string& error) {
    ConsoleScript script;
    int number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        // Skipped lines are counted as well, so an error names the line as an editor numbers it.
        ++number;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const auto space = line.find_first_of(" \t");
        double seconds = 0.0;
        // "12.5 hide" splits into 12.5 and "hide". With no blank in the line, the whole of it is
        // taken as the time and the command stays empty, which is an error.
        const std::string_view time = line.substr(0, space);
        const auto [end, failed] = std::from_chars(time.data(), time.data() + time.size(), seconds);
        const std::string_view command = space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
        // from_chars also reads "inf" and "nan", so finiteness needs its own test.
        if (failed != std::errc() || end != time.data() + time.size() || !std::isfinite(seconds) || seconds < 0.0 ||
            command.empty()) {
            error = "line " + std::to_string(number) + ": expected seconds and a command";
            return std::nullopt;
        }
        // Equal times are allowed and keep the file's order.
        if (!script.entries.empty() && seconds < script.entries.back().seconds) {
            error = "line " + std::to_string(number) + ": the times go back";
            return std::nullopt;
        }
        script.entries.push_back({seconds, std::string(command)});
    }
    return script;
}

std::optional<ConsoleScript> ConsoleScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read \"" + file.string() + "\"";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

std::size_t ConsoleScript::SubmitDue(double seconds) {
    engine::DeveloperConsole* console = engine::DeveloperConsole::Find();
    // No entry is used up without a console; those due wait for a later call.
    if (console == nullptr) return 0;
    std::size_t typed = 0;
    // One late call catches up: with entries at 1, 2 and 5 seconds, a call at 3 types two.
    while (next < entries.size() && entries[next].seconds <= seconds) {
        console->Show();
        console->Submit(entries[next++].line);
        ++typed;
    }
    return typed;
}

void ConsoleScript::Install(engine::Player& player) {
    // The entries move out of this object into one the callback owns, so the caller's script need
    // not live on. The player is held by bare pointer and must outlive the callback.
    auto script = std::make_shared<ConsoleScript>(std::move(*this));
    engine::Player* host = &player;
    player.AddPhaseCallback(engine::FramePhase::Update, [script, host] { script->SubmitDue(host->RealtimeSinceStart()); });
}

}  // namespace tolvan
