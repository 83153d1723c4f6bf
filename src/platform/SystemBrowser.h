#pragma once

// Opens a page in the system's web browser (or the store app for a store link). Headless
// there is no browser: the stand-in logs the request and keeps it for tests.

#include <memory>
#include <string>
#include <vector>

namespace tolvan::platform {

class SystemBrowser {
public:
    virtual ~SystemBrowser() = default;
    virtual void OpenURL(const std::string& url) = 0;

    static SystemBrowser& Current();
    static void Use(std::unique_ptr<SystemBrowser> browser);
};

class ScriptedSystemBrowser : public SystemBrowser {
public:
    std::vector<std::string> Opened;
    void OpenURL(const std::string& url) override;
};

}  // namespace tolvan::platform
