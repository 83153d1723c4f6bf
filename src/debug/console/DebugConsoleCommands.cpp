/*
 * Gives the developer console its commands and the functions behind them. Install registers each
 * name with a handler, which gets the words after the name and the console to print its answer to.
 * Panels are built from shared UI templates, cheats go through CheatCommand, and the friend
 * samples go straight into the game's friend list. The handlers keep no state of their own between
 * calls.
 */
#include "debug/console/DebugConsoleCommands.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "debug/console/CheatCommand.h"
#include "debug/toggles/CameraDebugControls.h"
#include "engine/app/DeveloperConsole.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "net/config/BuildEnvironmentData.h"
#include "social/Friendlist.h"
#include "ui/kernel/UiManager.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

namespace {

using Args = std::vector<std::string>;
using engine::DeveloperConsole;

// A developer's panel from its template among the general UI templates, under the window
// manager's object when there is one.
void OpenPanel(ComponentTemplate UiPrefabsMisc::*panelTemplate, const std::string& what, DeveloperConsole& console) {
    // The pointer to member picks the template, so one function serves both panels. The template
    // container, or its group of miscellaneous templates, may be absent; that ends in a message.
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    if (!prefabs || !prefabs->MiscElements) return console.Print("No visual database: the panel cannot open");
    UiManager* ui = Game::UI().Get();
    engine::GameObject* panel =
        ((*prefabs->MiscElements).*panelTemplate).Template.Instantiate(ui != nullptr ? ui->transform() : nullptr);
    console.Print(panel != nullptr ? "Opened the " + what + " panel" : "The " + what + " panel has no template");
}

void OpenWaterShaderPanel(const Args&, DeveloperConsole& console) {
    OpenPanel(&UiPrefabsMisc::WaterShaderDebugUi, "water-shader", console);
}

// The camera panel has no close button of its own: asked again, it goes.
void ToggleCameraPanel(const Args&, DeveloperConsole& console) {
    // The scene is asked each time instead of remembering a flag, so a panel that went away by
    // other means is not taken for open. If several are open, all of them go.
    const std::vector<CameraDebugControls*> open = engine::GameObject::FindObjectsOfType<CameraDebugControls>();
    if (open.empty()) return OpenPanel(&UiPrefabsMisc::CameraDebugControls, "camera", console);
    for (CameraDebugControls* panel : open) engine::Object::Destroy(panel->gameObject());
    console.Print("Closed the camera panel");
}

void Cheat(const Args& args, DeveloperConsole& console) {
    // Only a lone "help" lists the cheats; with more words it is looked up as a cheat's name like
    // any other.
    if (args.size() == 1 && args.front() == "help") {
        for (const std::string& line : CheatCommand::Usage()) console.Print(line);
        return;
    }
    console.Print(CheatCommand::Run(args));
}

// Sample friends to try the friend windows with; the next list from the server replaces them.
void FriendTestData(const Args&, DeveloperConsole& console) {
    // The list is filled before the event is posted, so listeners that read it find the samples.
    Game::Friendlist().UseTestData();
    Game::EventBus().Post<TolvanEvent::OnFriendlistUpdated>();
    console.Print("The friend list now holds " + std::to_string(Game::Friendlist().Friends().size()) +
                  " sample friends");
}

}  // namespace

// The flag decides how far the registration goes, and the caller has to supply it; nothing here
// looks it up.
void DebugConsoleCommands::Install(DeveloperConsole& console, bool releaseBuild) {
    console.AddCommand("help", "lists the commands", [](const Args&, DeveloperConsole& self) {
        // The lines are asked for when the command is typed, not when it is registered.
        for (const std::string& line : self.HelpLines()) self.Print(line);
    });
    console.AddCommand("hide", "hides the console", [](const Args&, DeveloperConsole& self) { self.Hide(); });
    console.AddCommand("draws", "what the drawing aids drew this frame", [](const Args&, DeveloperConsole& self) {
        self.Print(engine::DebugDraw::Summary());
    });
    console.AddCommand("watershader", "opens the water-shader panel", &OpenWaterShaderPanel);
    console.AddCommand("camera", "opens the camera panel, or closes it when it is open", &ToggleCameraPanel);
    // Whatever is added below this line exists only in developer builds; a command meant for both
    // kinds belongs above it.
    if (releaseBuild) return;
    console.AddCommand("cheat", "asks the server for a cheat: cheat <Name> <values>; cheat help lists them", &Cheat);
    console.AddCommand("friendtestdata", "fills the friend list with sample friends", &FriendTestData);
}

bool DebugConsoleCommands::IsReleasePackage() {
    const std::optional<BuildEnvironmentData> environment = BuildEnvironmentData::LoadFromResources();
    // Without environment data the package counts as a release, so a build is a developer's only
    // if its data says so.
    return !environment || environment->IsReleaseBuild;
}

}  // namespace tolvan
