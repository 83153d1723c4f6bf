#pragma once

// Placement mode and move mode: a building's preview follows the finger over the tile grid,
// shows which tiles are free, may switch variant, and is confirmed, cancelled or (when
// moving) stashed. The build menu starts placement mode; a long press on an own building
// starts move mode through the building mover. Its mode flags are static queries that the
// input code reads. While a place request waits for the server's answer, further
// confirmations are refused: the limit check counts only what the server has spawned.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/placement/PlacementConfirmData.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUiElement.h"
#include "world/visual/VisualRecords.h"

namespace tolvan {

class BuildingDesc;
class IMovableObject;
class TolvanButton;
class TolvanText;
class PlacementHelper;
namespace engine {
class GameObject;
class NavMeshObstacle;
}  // namespace engine

class PlacementHandler : public BaseUiElement {
public:
    static constexpr const char* ConfirmUiElementName = "BuildMenu.Confirm";
    static constexpr const char* CancelUiElementName = "BuildMenu.Cancel";
    // The size of the hidden grid in which the nearest free spot is sought.
    static constexpr int SearchGridSize = 15;

    using ConfirmCallback = std::function<void(const PlacementConfirmData&)>;

    static void RegisterType();
    // The one handler, created on first use.
    static PlacementHandler& Instance();
    static PlacementHandler* Existing();

    static inline IMovableObject* objectBeingMoved = nullptr;
    static inline bool isLongTapped = false;

    static bool IsPlacingOrMoving();
    static bool IsInMovementMode();
    static bool IsInPlacementMode();

    static void BeginBuildingPlacement(const BuildingDesc& buildingDesc, int32_t variant, ConfirmCallback onPlacementConfirm,
                                       std::function<void()> onCancel);
    static void BeginBuildingMovement(IMovableObject& movableObject, ConfirmCallback onPlacementConfirm,
                                      std::function<void()> onStash, std::function<void()> onCancel);

    std::function<void()> OnPlacementHandlerOpen;

    void UpdatePlacementFromScreenPosition(const engine::Vector2& screenPosition);
    void UpdatePlacementFromGroundPosition(const engine::Vector2& groundPosition);
    // `position` is a ground point (world x, world z).
    void UpdatePlacementPosition(const engine::Vector2& position);
    void HandleExistingMovable();
    void ConfirmPlacement();
    void ExitPlacementMode();
    void EndBuildingPlacement();
    void OnStashClicked();
    void ChangeBuildingVariant();
    int32_t GetNextBuildingVariant() const;
    void UpdatePlacementToNearestFreePosition();
    void HandlePrediction();
    void OnCancelClicked() { ExitPlacementMode(); }
    // Hides the cost display for a stashed copy or a free building, else shows the first
    // two parts of the build price.
    void SetupCost(const BuildingDesc& buildingDesc);
    // A finger near the screen's edge pans the camera that way, unless it rests on the
    // cancel button; anywhere else a running pan stops.
    void HandleScreenEdgeCameraPan(const engine::Vector2& screenPosition);
    void ResetCameraPan();

    // The widget of the template, when the handler comes from one (a bare handler in tests
    // has none): its buttons act as the mode's buttons, and it shows the state above.
    engine::Handle<engine::GameObject> PlacementWidget;
    engine::Handle<engine::GameObject> costWidget;
    engine::Handle<engine::Image> costOneImage;
    engine::Handle<TolvanText> costOneText;
    engine::Handle<engine::Image> costTwoImage;
    engine::Handle<TolvanText> costTwoText;
    engine::Handle<TolvanButton> stashButton;
    engine::Handle<TolvanButton> cancelButton;
    engine::Handle<TolvanButton> confirmButton;
    engine::Handle<TolvanButton> changeVariantButton;
    // The stash, cancel and confirm buttons act this long after the tap.
    static constexpr float ButtonActionDelay = 0.1f;

    // The cost display (hidden while costShown is false; a missing second part is empty).
    bool costShown = false;
    engine::SpriteRef costOneIcon;
    std::string costOnePrice;
    engine::SpriteRef costTwoIcon;
    std::string costTwoPrice;
    // How near the screen's edge a finger pans the camera, and how fast: the visual
    // database's, read when the handler is created.
    BuildingPlacementConfig placementConfig;
    // The cancel button's rectangle in the viewport (0 to 1), when it is on screen.
    std::optional<engine::Rect> cancelButtonViewportRect;
    const std::vector<engine::Handle<engine::GameObject>>& PlacementGrids() const { return placementGrids; }

    // A placement was confirmed and its answer has not come: a refused request gets none,
    // so the wait ends after this many seconds.
    static constexpr float ServerAnswerTimeout = 5.0f;
    bool IsAwaitingServer() const;

    void Open() override;
    void Close() override;
    void Update() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroy() override;

    PlacementHelper* Grid() const { return placementHelper.get(); }
    int32_t ObjectContextId() const { return objectContextId; }
    int32_t ObjectVariantId() const { return objectVariantId; }
    bool StashButtonShown() const { return stashShown; }
    bool ChangeVariantButtonShown() const { return changeVariantShown; }
    bool ConfirmButtonShown() const { return confirmShown; }

protected:
    void OnCreate() override;

private:
    // Shows the buttons and the cost the mode asks for on the widget.
    void SyncWidget();
    void RunAfterTap(void (PlacementHandler::*action)());
    void OnBuildingPlacedResponse();
    void OnBuildingCountUpdated() { awaitingServer = false; }
    const BuildingDesc* ContextDesc() const;
    void RestoreObstacles();
    void CreatePlacementGrids(int32_t buildingDescId);
    void DestroyPlacementGrids();
    void ShowHud(bool shown, bool keepCurrencies);

    ConfirmCallback onPlaceConfirm;
    std::function<void()> onStash;
    std::function<void()> onCancel;
    std::unique_ptr<PlacementHelper> placementHelper;
    std::unique_ptr<PlacementHelper> screenSpacePlacementHelper;
    int32_t objectContextId = -1;
    int32_t objectVariantId = 1;
    std::optional<engine::Vector3> originalObjectPosition;
    int32_t originalObjectVariantId = -1;
    bool isInMovementMode = false;
    bool awaitingServer = false;
    float awaitingSince = 0.0f;
    bool stashShown = false;
    bool changeVariantShown = false;
    bool confirmShown = false;
    std::vector<engine::Handle<engine::NavMeshObstacle>> disabledObstacles;
    std::vector<engine::Handle<engine::GameObject>> placementGrids;
};

}  // namespace tolvan
