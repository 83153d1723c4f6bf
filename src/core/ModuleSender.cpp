/*
 * Keeps one process-wide pointer to the current sender and forwards modules to it. The pointer is
 * not owned, so a sender must uninstall itself before it dies.
 */
#include "core/ModuleSender.h"

namespace tolvan {

namespace {
ModuleSender*& Installed() {
    static ModuleSender* sender = nullptr;
    return sender;
}
}  // namespace

bool ModuleSender::SendToServer(const protocol::IModule& module) {
    ModuleSender* sender = Installed();
    if (sender == nullptr) return false;
    sender->Send(module);
    return true;
}

void ModuleSender::Install(ModuleSender* sender) { Installed() = sender; }

void ModuleSender::Uninstall(ModuleSender* sender) {
    // The comparison lets an old sender be torn down after its successor was installed without
    // removing the successor.
    if (Installed() == sender) Installed() = nullptr;
}

ModuleSender* ModuleSender::Current() { return Installed(); }

}  // namespace tolvan
