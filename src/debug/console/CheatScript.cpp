/*
 * Registers the component with its three scene fields and hides the developer console on request.
 * DisableConsole looks the console up at each call, so it needs no instance and keeps no pointer.
 */
#include "debug/console/CheatScript.h"

#include "engine/app/DeveloperConsole.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/LoginScript.h"

namespace tolvan {

void CheatScript::RegisterType() {
    engine::TypeRegistry::Register<CheatScript>("Tolvan.CheatScript")
        .Base<engine::Component>()
        .Field("ThreeTouchOpenTime", &CheatScript::ThreeTouchOpenTime)
        .Field("loginScript", &CheatScript::loginScript)
        .Field("consoleButton", &CheatScript::consoleButton);
}

void CheatScript::DisableConsole() {
    if (engine::DeveloperConsole* console = engine::DeveloperConsole::Find()) console->Hide();
}

}  // namespace tolvan
