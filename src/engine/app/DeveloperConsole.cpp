/*
 * Runs a text command line against a map of named commands and keeps a bounded log of the output.
 * Submit splits the line, echoes it, finds the command and calls it; everything shown, errors
 * included, passes through Print. A file-level handle tracks the one console, which Create reuses
 * and OnDestroy releases.
 */
#include "engine/app/DeveloperConsole.h"

#include <exception>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace tolvan::engine {

namespace {
Handle<DeveloperConsole> current;

// Splits at whitespace only, and quotes have no meaning: give "big sword" is three words. A line
// of blanks gives none.
std::vector<std::string> Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}
}  // namespace

DeveloperConsole* DeveloperConsole::Create() {
    // An existing console is returned as it is, so a hidden one stays hidden.
    if (DeveloperConsole* existing = Find()) return existing;
    GameObject* object = GameObject::Create(ObjectName);
    Object::DontDestroyOnLoad(object);
    auto* console = object->AddComponent<DeveloperConsole>();
    current = console;
    return console;
}

DeveloperConsole* DeveloperConsole::Find() { return current.Get(); }

bool DeveloperConsole::IsShown() {
    const DeveloperConsole* console = Find();
    // Also false when a parent object is inactive, even if the console's own object is active.
    return console != nullptr && console->gameObject()->activeInHierarchy();
}

void DeveloperConsole::Show() { gameObject()->SetActive(true); }

void DeveloperConsole::Hide() { gameObject()->SetActive(false); }

void DeveloperConsole::AddCommand(std::string name, std::string help, Command command) {
    commands.insert_or_assign(std::move(name), Entry{std::move(help), std::move(command)});
}

bool DeveloperConsole::HasCommand(std::string_view name) const { return commands.find(name) != commands.end(); }

void DeveloperConsole::Submit(std::string_view line) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) return;
    Print("> " + std::string(line));
    const auto found = commands.find(words.front());
    if (found == commands.end()) {
        Print("Unknown command: " + words.front());
        return;
    }
    // Drops the name so that only arguments remain: "give gold 5" passes {"gold", "5"}.
    words.erase(words.begin());
    // A copy: the command may replace itself.
    const Command run = found->second.run;
    try {
        run(words, *this);
    } catch (const std::exception& error) {
        Print(std::string("Error: ") + error.what());
    }
}

void DeveloperConsole::Print(std::string line) {
    // Called before the line is moved into the log, so the callback gets the text intact but
    // doesn't find it in Lines() yet.
    if (OnLinePrinted) OnLinePrinted(line);
    lines.push_back(std::move(line));
    while (lines.size() > MaxLines) lines.pop_front();
}

std::vector<std::string> DeveloperConsole::HelpLines() const {
    std::vector<std::string> help;
    for (const auto& [name, entry] : commands) help.push_back(name + " - " + entry.help);
    return help;
}

void DeveloperConsole::OnDestroy() {
    // Clears the handle only if it refers to this console, so destroying another instance leaves
    // the current one findable.
    if (current.Get() == this) current = nullptr;
}

}  // namespace tolvan::engine
