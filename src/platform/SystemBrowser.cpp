#include "platform/SystemBrowser.h"

#include <utility>

#include "engine/app/Log.h"

namespace tolvan::platform {

namespace {
std::unique_ptr<SystemBrowser>& Slot() {
    static std::unique_ptr<SystemBrowser> browser;
    return browser;
}
}  // namespace

SystemBrowser& SystemBrowser::Current() {
    if (!Slot()) Slot() = std::make_unique<ScriptedSystemBrowser>();
    return *Slot();
}

void SystemBrowser::Use(std::unique_ptr<SystemBrowser> browser) { Slot() = std::move(browser); }

void ScriptedSystemBrowser::OpenURL(const std::string& url) {
    // Kept in call order, repeats included.
    Opened.push_back(url);
    engine::Debug::Log("Open URL: " + url);
}

}  // namespace tolvan::platform
