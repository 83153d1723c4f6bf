#pragma once

// What the client needs of its app package before it can start at all: its build
// environment, the first scene, the texts of its default language and the asset bundles it
// ships. Without one of them a session would only pile up errors, so the client stops at
// once with the one reason.

#include <optional>
#include <string>

namespace tolvan {

class AppPackageCheck {
public:
    // The first thing missing, as a sentence; none when the package can start.
    static std::optional<std::string> FirstProblem();
};

}  // namespace tolvan
