/*
 * Checks an address against two accepted schemes and passes only a matching one to the system
 * browser; Open runs IsAllowed first, so callers need no check of their own.
 */
#include "ui/widgets/ExternalLink.h"

#include "engine/app/Log.h"
#include "engine/io/Utf8.h"
#include "platform/SystemBrowser.h"

namespace tolvan {

bool ExternalLink::IsAllowed(const std::string& url) {
    const std::string lower = engine::Utf8::ToLowerInvariant(url);
    const bool https = lower.starts_with("https://") && lower.size() > 8;
    const bool mail = lower.starts_with("mailto:") && lower.size() > 7;
    // Control characters and spaces never belong in an address and could split a command line.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return https || mail;
}

bool ExternalLink::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        engine::Debug::LogWarningFormat("A link to {} was not opened: only https: and mailto: links open",
                                        engine::Utf8::EscapeForLog(url.substr(0, 200)));
        return false;
    }
    platform::SystemBrowser::Current().OpenURL(url);
    return true;
}

}  // namespace tolvan
