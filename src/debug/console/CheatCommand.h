#pragma once

// The developer console's "cheat" command: builds one request of the cheat family from its
// short name ("Give" for the give request) and its values in wire order, and sends it. The
// server decides whether the account may cheat and answers with a console reply. Only a
// developer build offers it; a release build's console has no such command.

#include <memory>
#include <string>
#include <vector>

namespace tolvan {

namespace protocol {
class IModule;
}

class CheatCommand {
public:
    // The request, or nullptr with `why` set when the name or a value does not fit. Int and
    // long values are decimal; enum values are member names or numbers.
    static std::unique_ptr<protocol::IModule> Build(const std::vector<std::string>& args, std::string& why);
    // "<Name> <field> ..." for each request of the family, by name.
    static std::vector<std::string> Usage();
    // Builds and sends; the line it prints says what went or why nothing did.
    static std::string Run(const std::vector<std::string>& args);
};

}  // namespace tolvan
