#pragma once

// The in-game developer console overlay: one scene object with a command line and the lines
// it printed. Shown while its object is active; the game hides it at start-up, and while it
// is shown the game ignores touches. The game adds the commands; the console only splits a
// line into words, runs the command of the first word and keeps what it printed.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace tolvan::engine {

class DeveloperConsole : public Component {
public:
    static constexpr const char* ObjectName = "DeveloperConsole";
    // The oldest lines go beyond this many.
    static constexpr std::size_t MaxLines = 200;

    // The words after the command's name; what it prints goes through Print.
    using Command = std::function<void(const std::vector<std::string>& args, DeveloperConsole& console)>;

    // The console object, created active and kept across scene loads; the one there is when
    // it exists already.
    static DeveloperConsole* Create();
    // The console, or nullptr when there is none (never created, or destroyed).
    static DeveloperConsole* Find();
    // A console exists and its object is active.
    static bool IsShown();

    void Show();
    void Hide();

    // A second command of one name replaces the first.
    void AddCommand(std::string name, std::string help, Command command);
    bool HasCommand(std::string_view name) const;
    // Echoes "> line", then runs the command; an unknown one prints "Unknown command: <name>",
    // and a command that throws prints the error. An empty line does nothing.
    void Submit(std::string_view line);
    void Print(std::string line);

    // "<name> - <help>" of every command, by name.
    std::vector<std::string> HelpLines() const;
    const std::deque<std::string>& Lines() const { return lines; }
    // Called with each printed line, echoes included (the headless client writes them out).
    std::function<void(const std::string&)> OnLinePrinted;

    void OnDestroy() override;

private:
    struct Entry {
        std::string help;
        Command run;
    };
    std::map<std::string, Entry, std::less<>> commands;
    std::deque<std::string> lines;
};

}  // namespace tolvan::engine
