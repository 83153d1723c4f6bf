#include "engine/scene/TypeBuilder.h"
#include "net/login/GameCenterAuthentification.h"

#include <utility>

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void GameCenterAuthentification::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<GameCenterAuthentification>("Tolvan.GameCenterAuthentification");
        return true;
    }();
    (void)registered;
}

void GameCenterAuthentification::GenerateIdentityVerificationSignature(Callback newCallback) {
    callback = std::move(newCallback);
}

}  // namespace tolvan
