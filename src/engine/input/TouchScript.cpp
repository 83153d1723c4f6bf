#include "engine/input/TouchScript.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/io/Files.h"
#include "engine/time/Player.h"

namespace tolvan::engine {

namespace {

std::optional<TouchPhase> PhaseNamed(const std::string& name) {
    if (name == "began") return TouchPhase::Began;
    if (name == "moved") return TouchPhase::Moved;
    if (name == "ended") return TouchPhase::Ended;
    if (name == "canceled") return TouchPhase::Canceled;
    return std::nullopt;
}

constexpr int kMaxFinger = 9;

void Inject(const TouchScript::Entry& entry) {
    if (entry.typed) {
        Input::InjectText(*entry.typed);
        return;
    }
    switch (entry.phase) {
        case TouchPhase::Began: Input::InjectPointerDown(entry.position, entry.finger); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: Input::InjectPointerMove(entry.position, entry.finger); break;
        case TouchPhase::Ended: Input::InjectPointerUp(entry.position, entry.finger); break;
        case TouchPhase::Canceled: Input::InjectPointerCancel(entry.finger); break;
    }
}

// The optional finger after the phase: a whole number 0..9; anything else spoils the line.
bool ReadFinger(std::istringstream& fields, int& finger) {
    std::string text;
    if (!(fields >> text)) return true;
    if (text.size() != 1 || text[0] < '0' || text[0] > '0' + kMaxFinger) return false;
    finger = text[0] - '0';
    std::string rest;
    return !(fields >> rest);
}

}  // namespace

std::optional<TouchScript> TouchScript::Parse(std::string_view text, std::string& error) {
    TouchScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        Entry entry;
        std::string phase;
        if (std::string word; fields >> entry.seconds >> word && word == "type") {
            // The rest of the line after one blank, as the keyboard would type it.
            std::string typed;
            std::getline(fields, typed);
            if (!typed.empty() && typed.front() == ' ') typed.erase(0, 1);
            if (!std::isfinite(entry.seconds) || entry.seconds < 0.0 || typed.empty()) {
                error = "line " + std::to_string(number) + ": not \"<seconds> type <text>\"";
                return std::nullopt;
            }
            entry.typed = std::move(typed);
            script.entries_.push_back(entry);
            continue;
        }
        fields = std::istringstream(line);
        if (!(fields >> entry.seconds >> entry.position.x >> entry.position.y >> phase) ||
            !ReadFinger(fields, entry.finger)) {
            error = "line " + std::to_string(number) + ": not \"<seconds> <x> <y> <phase> [finger]\"";
            return std::nullopt;
        }
        const std::optional<TouchPhase> named = PhaseNamed(phase);
        if (!named) {
            error = "line " + std::to_string(number) + ": unknown phase \"" + phase + "\"";
            return std::nullopt;
        }
        if (!std::isfinite(entry.seconds) || entry.seconds < 0.0 || !std::isfinite(entry.position.x) ||
            !std::isfinite(entry.position.y)) {
            error = "line " + std::to_string(number) + ": the time must be 0 or more and the position finite";
            return std::nullopt;
        }
        entry.phase = *named;
        script.entries_.push_back(entry);
    }
    std::stable_sort(script.entries_.begin(), script.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.seconds < b.seconds; });
    return script;
}

std::optional<TouchScript> TouchScript::Load(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = Files::ReadText(file);
    if (!text) {
        error = "cannot read \"" + file.string() + "\"";
        return std::nullopt;
    }
    return Parse(*text, error);
}

std::size_t TouchScript::InjectDue(double seconds) {
    std::size_t injected = 0;
    while (next_ < entries_.size() && entries_[next_].seconds <= seconds) {
        Inject(entries_[next_++]);
        ++injected;
    }
    return injected;
}

void TouchScript::Install(Player& player) {
    auto script = std::make_shared<TouchScript>(std::move(*this));
    Player* host = &player;
    // Injected at the clock step, the touches become current at the same frame's input step.
    player.AddPhaseCallback(FramePhase::Clock, [script, host] { script->InjectDue(host->RealtimeSinceStart()); });
}

}  // namespace tolvan::engine
