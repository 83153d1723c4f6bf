/*
 * Gathers the registration of many tutorial step types in one function, so that a single call
 * makes them known to the type registry. Each line hands over to the step's own RegisterType,
 * which holds its registered name and its fields; this list only decides which types are included.
 * A step added to it needs both its header above and a call in the function below.
 */
#include "tutorial/elements/TutorialElementTypes.h"

#include "tutorial/elements/CargoboardSlotSkipAddonElement.h"
#include "tutorial/elements/ClaimQuestAddonElement.h"
#include "tutorial/elements/CloneFakeUiAddonElement.h"
#include "tutorial/elements/CloneSkipGemsAddonElement.h"
#include "tutorial/elements/ClosePlantingUiAddonElement.h"
#include "tutorial/elements/CloseQuestBubbleAddonElement.h"
#include "tutorial/elements/CloseUiAddonElement.h"
#include "tutorial/elements/DeHighlightAllAddonElement.h"
#include "tutorial/elements/DelayAddonElement.h"
#include "tutorial/elements/DisableBubbleTimeoutAddonElement.h"
#include "tutorial/elements/DisableBuildingMenuNotificationsAddonElement.h"
#include "tutorial/elements/DisableNpcAiAddonElement.h"
#include "tutorial/elements/DisablePlayerMovementAddonElement.h"
#include "tutorial/elements/EnableBubbleTimeoutAddonElement.h"
#include "tutorial/elements/EnableUiElementAddonElement.h"
#include "tutorial/elements/FocusSpecificQuestAddonElement.h"
#include "tutorial/elements/HandleAntagonistLeavingAddonElement.h"
#include "tutorial/elements/HideEnergyBarRefillAddonElement.h"
#include "tutorial/elements/HideHelpMessageAddonElement.h"
#include "tutorial/elements/HideHudAddonElement.h"
#include "tutorial/elements/HideOrderboardVisualsAddonElement.h"
#include "tutorial/elements/HideUiAddonElement.h"
#include "tutorial/elements/HighlightObjectAddonElement.h"
#include "tutorial/elements/LockAllAddonElement.h"
#include "tutorial/elements/LockCameraAddonElement.h"
#include "tutorial/elements/LockInteractionToQuestConditionsAddonElement.h"
#include "tutorial/elements/MoveCameraAlongPathAddonElement.h"
#include "tutorial/elements/MovePlayerAddonElement.h"
#include "tutorial/elements/OnInteractionNotAllowedAddonElement.h"
#include "tutorial/elements/OpenQuestBubbleAddonElement.h"
#include "tutorial/elements/OverrideAddonQuestDescAddonElement.h"
#include "tutorial/elements/OverrideCompanionSpawnPositionAddonElement.h"
#include "tutorial/elements/PlotsPlacementAddonElement.h"
#include "tutorial/elements/QuestCompleteOnlyAddonElement.h"
#include "tutorial/elements/QuestDialogAddonElement.h"
#include "tutorial/elements/QuestTextOnlyAddonElement.h"
#include "tutorial/elements/RemoveCloneUiOnElementActivatedAddonElement.h"
#include "tutorial/elements/RemoveDelayedActionsAddonElement.h"
#include "tutorial/elements/ResetToAddonOnEventPostAddonElement.h"
#include "tutorial/elements/SetActiveNpcAddonElement.h"
#include "tutorial/elements/SetAsSeenAddonElement.h"
#include "tutorial/elements/SetCameraPositionAddonElement.h"
#include "tutorial/elements/ShowArrowOnGroundMoveToAddonElement.h"
#include "tutorial/elements/ShowArrowOnObjectAddonElement.h"
#include "tutorial/elements/ShowArrowOnUiAddonElement.h"
#include "tutorial/elements/ShowArrowOnUiCargoCrateAddonElement.h"
#include "tutorial/elements/ShowHelpMessageAddonElement.h"
#include "tutorial/elements/ShowHudElementAddonElement.h"
#include "tutorial/elements/ShowNpcAddonElement.h"
#include "tutorial/elements/SpawnNpcAddonElement.h"
#include "tutorial/elements/SpawnPrefabAddonElement.h"
#include "tutorial/elements/TapObjectAddonElement.h"
#include "tutorial/elements/TeleportPlayerAddonElement.h"
#include "tutorial/elements/TrackAddonElement.h"
#include "tutorial/elements/TrackTradePierStepAddonElement.h"
#include "tutorial/elements/UnlockCameraAddonElement.h"
#include "tutorial/elements/WaitForCropAddonElement.h"
#include "tutorial/elements/WaitForNpcInteractedAddonElement.h"
#include "tutorial/elements/WaitForObjectAddonElement.h"
#include "tutorial/elements/WaitForSceneGroupAddonElement.h"
#include "tutorial/elements/WaitForUiClosedAddonElement.h"
#include "tutorial/elements/WaitForUiOpenAddonElement.h"
#include "tutorial/elements/ZoneNameOverrideAddonElement.h"

namespace tolvan {

// The groups are there for the reader. The steps that register themselves through a static, such
// as TapObjectAddonElement and TrackAddonElement, first register TutorialAddonElement, so they do
// not depend on an earlier line for their base type, and a second call of this function does not
// register them again.
void RegisterTutorialElementTypes() {
    // Waiting.
    DelayAddonElement::RegisterType();
    WaitForCropAddonElement::RegisterType();
    WaitForObjectAddonElement::RegisterType();
    WaitForUiClosedAddonElement::RegisterType();
    WaitForUiOpenAddonElement::RegisterType();
    WaitForNpcInteractedAddonElement::RegisterType();
    WaitForSceneGroupAddonElement::RegisterType();
    // Interface and locks.
    LockAllAddonElement::RegisterType();
    LockInteractionToQuestConditionsAddonElement::RegisterType();
    OnInteractionNotAllowedAddonElement::RegisterType();
    HideHudAddonElement::RegisterType();
    HideUiAddonElement::RegisterType();
    ShowHudElementAddonElement::RegisterType();
    HideEnergyBarRefillAddonElement::RegisterType();
    HideOrderboardVisualsAddonElement::RegisterType();
    DisableBuildingMenuNotificationsAddonElement::RegisterType();
    EnableUiElementAddonElement::RegisterType();
    CloseUiAddonElement::RegisterType();
    ShowHelpMessageAddonElement::RegisterType();
    HideHelpMessageAddonElement::RegisterType();
    DisableBubbleTimeoutAddonElement::RegisterType();
    EnableBubbleTimeoutAddonElement::RegisterType();
    RemoveDelayedActionsAddonElement::RegisterType();
    // Quest flow.
    QuestDialogAddonElement::RegisterType();
    QuestTextOnlyAddonElement::RegisterType();
    QuestCompleteOnlyAddonElement::RegisterType();
    ClaimQuestAddonElement::RegisterType();
    OpenQuestBubbleAddonElement::RegisterType();
    CloseQuestBubbleAddonElement::RegisterType();
    FocusSpecificQuestAddonElement::RegisterType();
    OverrideAddonQuestDescAddonElement::RegisterType();
    ClosePlantingUiAddonElement::RegisterType();
    SetAsSeenAddonElement::RegisterType();
    ResetToAddonOnEventPostAddonElement::RegisterType();
    // Registered under the name "Tolvan.TrackAddonElement", with trackingName and
    // useQuestNameAsPrefix as its fields. Renaming the C++ class alone leaves that string as it
    // is.
    TrackAddonElement::RegisterType();
    // Derives from TutorialAddonElement and not from TrackAddonElement, so it needs this call of
    // its own and brings its own set of fields.
    TrackTradePierStepAddonElement::RegisterType();
    // Camera and player.
    MoveCameraAlongPathAddonElement::RegisterType();
    SetCameraPositionAddonElement::RegisterType();
    LockCameraAddonElement::RegisterType();
    UnlockCameraAddonElement::RegisterType();
    MovePlayerAddonElement::RegisterType();
    // This type also places NPCs: an npcDescId of 0 or more selects an NPC, a negative one the
    // player's own farmer. One registration covers both uses.
    TeleportPlayerAddonElement::RegisterType();
    DisablePlayerMovementAddonElement::RegisterType();
    // Pointers and highlights.
    ShowArrowOnUiAddonElement::RegisterType();
    ShowArrowOnUiCargoCrateAddonElement::RegisterType();
    ShowArrowOnObjectAddonElement::RegisterType();
    ShowArrowOnGroundMoveToAddonElement::RegisterType();
    HighlightObjectAddonElement::RegisterType();
    DeHighlightAllAddonElement::RegisterType();
    // Clones and plot placement.
    CloneFakeUiAddonElement::RegisterType();
    CloneSkipGemsAddonElement::RegisterType();
    RemoveCloneUiOnElementActivatedAddonElement::RegisterType();
    PlotsPlacementAddonElement::RegisterType();
    // The world's NPCs and objects.
    CargoboardSlotSkipAddonElement::RegisterType();
    SpawnNpcAddonElement::RegisterType();
    ShowNpcAddonElement::RegisterType();
    SetActiveNpcAddonElement::RegisterType();
    DisableNpcAiAddonElement::RegisterType();
    HandleAntagonistLeavingAddonElement::RegisterType();
    SpawnPrefabAddonElement::RegisterType();
    // Adds objectDescId as its only field on top of the base type; the view to tap is looked up at
    // activation, so nothing in the world has to exist when this runs.
    TapObjectAddonElement::RegisterType();
    OverrideCompanionSpawnPositionAddonElement::RegisterType();
    ZoneNameOverrideAddonElement::RegisterType();
}

}  // namespace tolvan
