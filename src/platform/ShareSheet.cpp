#include "platform/ShareSheet.h"

#include <utility>

#include "engine/app/Log.h"

namespace tolvan::platform {

namespace {
std::unique_ptr<ShareSheet>& Slot() {
    static std::unique_ptr<ShareSheet> sheet;
    return sheet;
}
}  // namespace

ShareSheet& ShareSheet::Current() {
    if (!Slot()) Slot() = std::make_unique<ScriptedShareSheet>();
    return *Slot();
}

void ShareSheet::Use(std::unique_ptr<ShareSheet> sheet) { Slot() = std::move(sheet); }

void ScriptedShareSheet::Share(const std::string& title, const std::string& text) {
    Shared.push_back({title, text});
    // The log line carries only the title; the text is kept in Shared.
    engine::Debug::Log("Share: " + title);
}

}  // namespace tolvan::platform
