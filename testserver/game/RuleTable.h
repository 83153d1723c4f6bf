#pragma once

// The game server's rules: one handler per request module class. A handler checks the
// request against the session's own state and the design records, changes the state and
// sends the answers; a request class without a handler is answered by nothing and named
// once in the server's log.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "protocol/IModule.h"

namespace tolvan::testserver {

class GameSession;

class RuleTable {
public:
    using Rule = std::function<void(GameSession& session, const protocol::IModule& request)>;

    // A rule for request class T, given as a callable (GameSession&, const T&).
    template <class T, class F>
    void Add(F rule) {
        AddClass(T::kInfo, [rule = std::move(rule)](GameSession& session, const protocol::IModule& request) {
            rule(session, static_cast<const T&>(request));
        });
    }
    // A second rule for one class is a programming error (std::logic_error).
    void AddClass(const protocol::ClassInfo& info, Rule rule);

    // The rule of exactly this class; nullptr when there is none.
    const Rule* Find(const protocol::ClassInfo& info) const;
    std::vector<std::string> Classes() const;

    // Every rule file's rules.
    static RuleTable Standard();

private:
    std::map<const protocol::ClassInfo*, Rule> rules;
};

}  // namespace tolvan::testserver
