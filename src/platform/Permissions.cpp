#include "platform/Permissions.h"

#include <utility>

namespace tolvan::platform {

namespace {
std::unique_ptr<Permissions>& Slot() {
    static std::unique_ptr<Permissions> permissions;
    return permissions;
}
}  // namespace

Permissions& Permissions::Current() {
    if (!Slot()) Slot() = std::make_unique<ScriptedPermissions>();
    return *Slot();
}

void Permissions::Use(std::unique_ptr<Permissions> permissions) { Slot() = std::move(permissions); }

}  // namespace tolvan::platform
