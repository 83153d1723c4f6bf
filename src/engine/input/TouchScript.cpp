#include "engine/input/TouchScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/app/Log.h"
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

// The entry's touch at `position`, where its target was found (or its own pixels).
void Inject(const TouchScript::Entry& entry, const Vector2& position) {
    if (entry.typed) {
        Input::InjectText(*entry.typed);
        return;
    }
    switch (entry.phase) {
        case TouchPhase::Began: Input::InjectPointerDown(position, entry.finger); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: Input::InjectPointerMove(position, entry.finger); break;
        case TouchPhase::Ended: Input::InjectPointerUp(position, entry.finger); break;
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

// The rest of the line after one blank, as the keyboard would type it.
std::string ReadTyped(TouchScript::Entry& entry, std::istringstream& fields) {
    std::string typed;
    std::getline(fields, typed);
    if (!typed.empty() && typed.front() == ' ') typed.erase(0, 1);
    if (!std::isfinite(entry.seconds) || entry.seconds < 0.0 || typed.empty()) return "not \"<seconds> type <text>\"";
    entry.typed = std::move(typed);
    return {};
}

// A path as one word, or in double quotes when it holds blanks; "#n" after it picks the n-th.
std::optional<TouchTarget> ReadPath(std::istringstream& fields) {
    fields >> std::ws;
    std::string word;
    if (fields.peek() == '"') {
        fields.get();
        if (!std::getline(fields, word, '"')) return std::nullopt;
        std::string tail;
        while (fields.peek() != EOF && !std::isspace(fields.peek())) tail.push_back(static_cast<char>(fields.get()));
        word += tail;
    } else if (!(fields >> word)) {
        return std::nullopt;
    }
    int index = 1;
    if (const auto hash = word.rfind('#'); hash != std::string::npos && hash + 1 < word.size() &&
                                           word.find_first_not_of("0123456789", hash + 1) == std::string::npos &&
                                           word.size() - hash <= 4) {
        index = std::stoi(word.substr(hash + 1));
        word.erase(hash);
    }
    return TouchTarget::OnPath(word, index);
}

// The place of a touch: pixels, "at x y z" or "on <path>"; an empty text when it reads.
std::string ReadPlace(const std::string& word, std::istringstream& fields, TouchScript::Entry& entry) {
    if (word == "at") {
        Vector3 world;
        if (!(fields >> world.x >> world.y >> world.z)) return "not \"<seconds> at <x> <y> <z> <phase> [finger]\"";
        if (!std::isfinite(world.x) || !std::isfinite(world.y) || !std::isfinite(world.z)) return "the point must be finite";
        entry.target = TouchTarget::AtWorld(world);
        return {};
    }
    if (word == "on" || word == "if-on") {
        entry.target = ReadPath(fields);
        entry.ifShown = word == "if-on";
        return entry.target ? std::string() : "not \"<seconds> " + word + " <path>[#n] <phase> [finger]\"";
    }
    std::istringstream pixels(word);
    if (!(pixels >> entry.position.x) || !(fields >> entry.position.y)) {
        return "not \"<seconds> <x> <y> <phase> [finger]\"";
    }
    if (!std::isfinite(entry.position.x) || !std::isfinite(entry.position.y)) {
        return "the time must be 0 or more and the position finite";
    }
    return {};
}

// One line that is not blank or a comment; the problem, or an empty text.
std::string ReadLine(const std::string& line, TouchScript::Entry& entry) {
    std::istringstream fields(line);
    std::string word;
    if (!(fields >> entry.seconds >> word)) return "not \"<seconds> <x> <y> <phase> [finger]\"";
    if (word == "type") return ReadTyped(entry, fields);
    if (!std::isfinite(entry.seconds) || entry.seconds < 0.0) return "the time must be 0 or more and the position finite";
    if (std::string problem = ReadPlace(word, fields, entry); !problem.empty()) return problem;
    std::string phase;
    if (!(fields >> phase) || !ReadFinger(fields, entry.finger)) {
        return entry.target ? "not a phase and an optional finger after the place"
                            : "not \"<seconds> <x> <y> <phase> [finger]\"";
    }
    const std::optional<TouchPhase> named = PhaseNamed(phase);
    if (!named) return "unknown phase \"" + phase + "\"";
    entry.phase = *named;
    return {};
}

}  // namespace

std::optional<TouchScript> TouchScript::Parse(std::string_view text, std::string& error) {
    TouchScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        Entry entry;
        entry.line = number;
        if (const std::string problem = ReadLine(line, entry); !problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        script.entries_.push_back(std::move(entry));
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
    while (next_ < entries_.size() && entries_[next_].seconds + delay_ <= seconds) {
        if (!InjectEntry(entries_[next_], seconds)) break;
        ++next_;
        ++injected;
    }
    return injected;
}

bool TouchScript::InjectEntry(const Entry& entry, double seconds) {
    if (entry.typed) {
        Inject(entry, entry.position);
        return true;
    }
    const int finger = entry.finger;
    const bool began = entry.phase == TouchPhase::Began;
    const bool ends = entry.phase == TouchPhase::Ended || entry.phase == TouchPhase::Canceled;
    if (lost_[finger] && !began) {
        if (ends) lost_[finger] = false;
        return true;
    }
    lost_[finger] = false;
    Vector2 position = entry.position;
    if (entry.target) {
        const std::optional<TouchTarget::Aim> aim = entry.target->AimPoint();
        const bool waited = seconds - (entry.seconds + delay_) >= kTargetWait;
        // Behind another object, as a worker walking round its mill is now and then, or a
        // row of a window that has not been laid out yet: a player waits till it shows
        // rather than tap the mill or the ground behind the window.
        const bool hidden = aim && !aim->reaches && began && !entry.ifShown && !missedLast_;
        if (hidden && !waited) {
            waiting_ = true;
            return false;
        }
        if (aim) {
            if (hidden) {
                const std::string place = entry.target->DescribePlace();
                Debug::LogErrorFormat("touches: line {}: \"{}\"{} is behind something after {} s; tapped where it shows",
                                      entry.line, entry.target->Describe(), place.empty() ? "" : " at " + place,
                                      kTargetWait);
            }
            // A finger already on the object stays where it is, so the touch stays a tap.
            position = !began && entry.target->SceneObjectUnder(last_[finger]) ? last_[finger] : aim->point;
            missedLast_ = false;
        } else if (!began) {
            position = last_[finger];
        } else if (entry.ifShown) {
            // A touch for something only an earlier step may have left open: nothing to do.
            lost_[finger] = !ends;
            return true;
        } else if (!missedLast_ && !waited) {
            waiting_ = true;
            return false;
        } else {
            // After one miss the next targets are not waited for: a block whose first step
            // went wrong would otherwise hold the whole script back a wait for each step.
            if (missedLast_) {
                Debug::LogErrorFormat("touches: line {}: \"{}\" is not on screen either; the touch is left out",
                                      entry.line, entry.target->Describe());
            } else {
                Debug::LogErrorFormat("touches: line {}: \"{}\" is not on screen after {} s; the touch is left out",
                                      entry.line, entry.target->Describe(), kTargetWait);
                delay_ = seconds - entry.seconds;
            }
            missedLast_ = true;
            waiting_ = false;
            lost_[finger] = !ends;
            return true;
        }
        // What the wait took, every later line waits as well.
        if (waiting_) delay_ = seconds - entry.seconds;
        waiting_ = false;
    }
    last_[finger] = position;
    Inject(entry, position);
    return true;
}

void TouchScript::Install(Player& player) {
    auto script = std::make_shared<TouchScript>(std::move(*this));
    Player* host = &player;
    // Injected at the clock step, the touches become current at the same frame's input step.
    player.AddPhaseCallback(FramePhase::Clock, [script, host] { script->InjectDue(host->RealtimeSinceStart()); });
}

}  // namespace tolvan::engine
