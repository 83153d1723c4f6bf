// What the placement handler shows besides the grid: the background grids over the usable
// areas, the cost of the next copy, and the camera's pan at the screen's edges.

#include "buildings/BuildingStash.h"
#include "buildings/PlaceableAreaView.h"
#include "buildings/placement/PlacementGridSource.h"
#include "buildings/placement/PlacementHandler.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Game.h"
#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "render/CameraBehaviourManager.h"
#include "render/CameraController.h"
#include "world/navigation/PlacementHelper.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjViewRegistry.h"
#include "world/visual/VisualRecords.h"

namespace tolvan {

namespace {

// How far the rectangle around the cancel button reaches beyond it, in button sizes.
constexpr float kCancelMargin = 0.375f;

// Gives null when either the camera controller or its manager is absent, so callers need a single
// test.
CameraBehaviourManager* CameraManager() {
    const CameraController* camera = Game::CameraController().Get();
    return camera != nullptr ? camera->cameraManager.Get() : nullptr;
}

}  // namespace

// Draws one background grid for each area that the player may use and that accepts this building.
// Views of other kinds give a null area and drop out at the first test.
void PlacementHandler::CreatePlacementGrids(int32_t buildingDescId) {
    // Clearing first keeps grids from an earlier call from piling up under the new ones.
    DestroyPlacementGrids();
    const std::shared_ptr<engine::Material> backgroundMaterial =
        PlacementGridSource::LinkedMaterial(&MaterialLinks::GridMaterialForBackground);
    for (const auto& [objId, handle] : ObjViewRegistry::Instance()) {
        const PlaceableAreaView* area = handle.As<PlaceableAreaView>().Get();
        const PlaceableAreaDesc* desc = area != nullptr ? area->AreaDesc() : nullptr;
        if (desc == nullptr || !area->IsUsableByOwnPlayer() || !area->IsBuildingPlaceable(buildingDescId)) continue;
        engine::GameObject* grid =
            PlacementHelper::CreateGrid(area->gameObject()->name() + "Grid", backgroundMaterial, desc->size.x, desc->size.y,
                                        PlacementHelper::ComputeTileOffsetAt(area->Position()));
        grid->transform()->SetPosition(area->Position());
        placementGrids.emplace_back(grid);
    }
}

// The handler owns the grids but holds them by handle, so one that is already gone is skipped
// rather than destroyed twice.
void PlacementHandler::DestroyPlacementGrids() {
    for (engine::Handle<engine::GameObject>& grid : placementGrids)
        if (engine::GameObject* live = grid.Get()) engine::Object::Destroy(live);
    placementGrids.clear();
}

void PlacementHandler::SetupCost(const BuildingDesc& buildingDesc) {
    const ScalingBuildingProps* props = buildingDesc.GetProps();
    // All parts are reset before the early returns, so a price with one entry leaves costTwoPrice
    // empty, and ShowPart hides an empty part.
    costOneIcon = costTwoIcon = nullptr;
    costOnePrice.clear();
    costTwoPrice.clear();
    // Checking for an empty price here is what makes reading entries[0] below valid.
    costShown = !Game::BuildingStash().HasInStash(buildingDesc.id) && props != nullptr &&
                !props->buildPrice.entries.empty();
    if (!costShown) return;
    const std::vector<DescAmount>& entries = props->buildPrice.entries;
    costOneIcon = DescAmount::GetDescIcon(entries[0]);
    costOnePrice = std::to_string(entries[0].amount);
    if (entries.size() < 2) return;
    costTwoIcon = DescAmount::GetDescIcon(entries[1]);
    costTwoPrice = std::to_string(entries[1].amount);
}

void PlacementHandler::HandleScreenEdgeCameraPan(const engine::Vector2& screenPosition) {
    const LevelController* level = Game::LevelController().Get();
    const engine::Camera* camera = level != nullptr ? level->CamMain.Get() : nullptr;
    if (camera == nullptr) return;
    // Viewport coordinates run from 0 to 1 across the screen, so the edge threshold is a share of
    // the screen and not a number of pixels.
    const engine::Vector3 v = camera->ScreenToViewportPoint({screenPosition.x, screenPosition.y, 0.0f});
    if (cancelButtonViewportRect) {
        const engine::Rect& button = *cancelButtonViewportRect;
        // The margin is added on both sides, hence the factor 1.75 on the size. A button at x 0.4
        // with width 0.2 gets a margin of 0.075 and excludes x from 0.325 to 0.675.
        const engine::Rect excluded(button.x - kCancelMargin * button.width, button.y - kCancelMargin * button.height,
                                    button.width * (1.0f + 2.0f * kCancelMargin), button.height * (1.0f + 2.0f * kCancelMargin));
        if (excluded.Contains({v.x, v.y})) return ResetCameraPan();
    }
    // Scaling by the frame time keeps the pan equally fast at different frame rates.
    const float s = placementConfig.CameraPanSpeed * engine::Time::deltaTime();
    const float t = placementConfig.DragScreenThreshold;
    engine::Vector2 pan(0.0f, 0.0f);
    // With a threshold of 0.1 the finger pans at x up to 0.1 or from 0.9. The axes are tested
    // apart, so a corner pans diagonally.
    if (v.x <= t) pan.x = s;
    else if (v.x >= 1.0f - t) pan.x = -s;
    if (v.y <= t) pan.y = s;
    else if (v.y >= 1.0f - t) pan.y = -s;
    CameraBehaviourManager* manager = CameraManager();
    // Away from the edges a running pan has to be stopped here, or it would go on after the finger
    // moved back to the middle.
    if (pan == engine::Vector2(0.0f, 0.0f) || manager == nullptr) return ResetCameraPan();
    manager->DisablePanning = false;
    // The pan is given along the screen's axes, so it is turned by the camera's rotation to follow
    // them on the ground; only x and z are passed on.
    const engine::Vector3 turned = camera->rotation() * engine::Vector3(pan.x, 0.0f, pan.y);
    manager->PanCamera(engine::Vector2(turned.x, turned.z));
}

// The manager is told to stop only while it is panning, so this can be called on every finger
// move.
void PlacementHandler::ResetCameraPan() {
    if (CameraBehaviourManager* manager = CameraManager(); manager != nullptr && manager->IsPanning()) manager->StopPanning();
}

}  // namespace tolvan
