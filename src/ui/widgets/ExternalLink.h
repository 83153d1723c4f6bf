#pragma once

// Opens the id of a tapped text link in the system browser. Only web pages over TLS
// ("https:") and mail addresses ("mailto:") are opened: a link id is text, and a scheme such
// as "file:", "javascript:" or an app's own would hand whatever a text says to another
// program.

#include <string>

namespace tolvan {

class ExternalLink {
public:
    static bool IsAllowed(const std::string& url);
    // False, with a warning, for a refused address.
    static bool Open(const std::string& url);
};

}  // namespace tolvan
