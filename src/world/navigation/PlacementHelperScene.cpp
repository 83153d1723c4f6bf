// The grid's scene objects: the tile mesh, the preview model on it and their end.

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "world/navigation/PlacementHelper.h"

namespace tolvan {

namespace {

constexpr int kGridLayer = 5;

void DisableNavigationObstacles(engine::GameObject& root) {
    for (engine::NavMeshObstacle* obstacle : root.GetComponentsInChildren<engine::NavMeshObstacle>(true))
        obstacle->SetEnabled(false);
}

}  // namespace

engine::GameObject* PlacementHelper::CreateGrid(const std::string& name, std::shared_ptr<engine::Material> material,
                                                int sizeX, int sizeY, const engine::Vector3& tileOffset) {
    engine::GameObject* grid = engine::GameObject::Create(name);
    grid->SetLayer(kGridLayer);
    grid->AddComponent<engine::MeshFilter>()->SetMesh(CreateGridMesh(sizeX, sizeY, tileOffset));
    engine::MeshRenderer* renderer = grid->AddComponent<engine::MeshRenderer>();
    // Without a material the renderer keeps whatever it was created with.
    if (material) renderer->SetSharedMaterial(std::move(material));
    return grid;
}

std::shared_ptr<engine::Mesh> PlacementHelper::CreateGridMesh(int sizeX, int sizeY, const engine::Vector3& tileOffset) {
    // Clamped so that a negative size reserves nothing; the loops below then run zero times and
    // the mesh is empty.
    const int tiles = std::max(sizeX, 0) * std::max(sizeY, 0);
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<int32_t> triangles;
    vertices.reserve(static_cast<std::size_t>(tiles) * VerticesPerQuad);
    uv.reserve(vertices.capacity());
    triangles.reserve(static_cast<std::size_t>(tiles) * IndicesPerQuad);
    for (int y = 0; y < sizeY; ++y) {
        for (int x = 0; x < sizeX; ++x) {
            // Neighbouring tiles share no vertices, so each quad can carry its own flat colour.
            // The quads follow row by row with four vertices each, the layout UpdateTileColors
            // writes to.
            const int32_t first = static_cast<int32_t>(vertices.size());
            const float left = static_cast<float>(x) * TileSize;
            const float right = static_cast<float>(x + 1) * TileSize;
            const float near = static_cast<float>(y) * TileSize;
            const float far = static_cast<float>(y + 1) * TileSize;
            vertices.push_back(engine::Vector3(left, 0.0f, near) + tileOffset);
            vertices.push_back(engine::Vector3(right, 0.0f, near) + tileOffset);
            vertices.push_back(engine::Vector3(left, 0.0f, far) + tileOffset);
            vertices.push_back(engine::Vector3(right, 0.0f, far) + tileOffset);
            uv.insert(uv.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
            // Both triangles wind the same way, with their edge cross product pointing up. The
            // second tile has first = 4 and gets 4, 6, 5 and 6, 7, 5.
            triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>();
    // The colours take their count from vertices, so this must come before the vector is moved
    // away on the next line.
    mesh->SetColors(std::vector<engine::Color>(vertices.size(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f)));
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

PlacementHelper::PlacementHelper(int32_t buildingDescId, const engine::Vector2Int& variantSize,
                                 const engine::Template* modelPrototype, bool disableCollidersOnPreview) {
    TakePlaceableAreas(buildingDescId);
    // Has to run before the model is instantiated, as it creates the grid object that becomes the
    // model's parent.
    Initialize(variantSize);
    if (modelPrototype == nullptr || modelPrototype->empty()) return;
    IsInitializingPreviewBuilding = true;
    // As a child of the grid object, the preview follows the grid when UpdatePosition moves it.
    // The flag is static, hence shared by all grids, and is raised around this call alone.
    engine::GameObject* copy = engine::Object::Instantiate(*modelPrototype, renderObject->transform());
    IsInitializingPreviewBuilding = false;
    CreatePreview(copy, variantSize, disableCollidersOnPreview);
}

PlacementHelper::PlacementHelper(int32_t buildingDescId, const engine::Vector2Int& variantSize,
                                 const engine::GameObject* modelPrototype, bool disableCollidersOnPreview) {
    TakePlaceableAreas(buildingDescId);
    Initialize(variantSize);
    // Without a prototype the grid works as usual but has no preview, and BuildingPreview() yields
    // null.
    if (modelPrototype == nullptr) return;
    IsInitializingPreviewBuilding = true;
    engine::GameObject* copy = engine::Object::Instantiate(modelPrototype, renderObject->transform());
    IsInitializingPreviewBuilding = false;
    CreatePreview(copy, variantSize, disableCollidersOnPreview);
}

PlacementHelper::~PlacementHelper() {
    // After Destroy() has started a landing, the grid object must outlive this helper; the
    // callback registered in SetupFeedbackAnimations removes it.
    if (!landing) DestroyImmediate();
}

void PlacementHelper::CreatePreview(engine::GameObject* copy, const engine::Vector2Int& size,
                                    bool disableCollidersOnPreview) {
    if (copy == nullptr) return;
    copy->SetName(copy->name() + " (Preview)");
    // A model that already brings this component keeps its own instead of getting a second one.
    if (copy->GetComponent("Tolvan.Draggable3D") == nullptr) copy->AddComponent("Tolvan.Draggable3D");
    if (disableCollidersOnPreview)
        for (engine::Collider* collider : copy->GetComponentsInChildren<engine::Collider>(true))
            collider->SetEnabled(false);
    DisableNavigationObstacles(*copy);
    // The mesh begins at the grid's low corner, so the model is shifted to the middle of the
    // footprint: 2x3 tiles give (0.7, 0, 1.05).
    copy->transform()->SetLocalPosition(GetBuildingCenterOffset(size));
    // Whatever came to life while the copy settled may have switched an obstacle on again.
    DisableNavigationObstacles(*copy);
    buildingPreview = copy;
}

void PlacementHelper::UpdateTileColors() {
    for (std::size_t tile = 0; tile < blocked.size(); ++tile) {
        const engine::Color colour = blocked[tile] != 0 ? BlockedColor : FreeColor;
        // All four corners get the same colour, so nothing blends within a tile: tile 2 fills
        // entries 8 to 11.
        for (int corner = 0; corner < VerticesPerQuad; ++corner) colors[tile * VerticesPerQuad + corner] = colour;
    }
    // The grid object can be gone while the helper still exists, so the handle is resolved anew on
    // each use here.
    if (engine::GameObject* grid = renderObject.Get())
        if (engine::MeshFilter* filter = grid->GetComponent<engine::MeshFilter>())
            if (const std::shared_ptr<engine::Mesh>& mesh = filter->sharedMesh()) mesh->SetColors(colors);
}

void PlacementHelper::PickBuilding() {
    engine::GameObject* preview = buildingPreview.Get();
    if (preview == nullptr) return;
    if (IPlacementGridSource* source = IPlacementGridSource::Reach("PlacementHelper")) source->PickPreview(*preview);
}

void PlacementHelper::SetVisibility(bool visible) {
    if (engine::GameObject* grid = renderObject.Get()) grid->SetActive(visible);
}

void PlacementHelper::SetupFeedbackAnimations() {
    engine::GameObject* preview = buildingPreview.Get();
    engine::Animator* animator = preview != nullptr ? preview->GetComponent<engine::Animator>() : nullptr;
    if (animator == nullptr) return;
    animator->SetBool("BoolFloating", true);
    IPlacementGridSource* source = IPlacementGridSource::Reach("PlacementHelper");
    // The animation may end after this grid's owner let it go: the end takes the object.
    engine::Handle<engine::GameObject> grid = renderObject;
    // The callback holds a copy of the handle and not this helper, so it stays valid after the
    // helper is deleted, and it does nothing if the object is already gone.
    const bool reported = source != nullptr && source->OnPreviewAnimationFinished(*preview, [grid] {
        if (engine::GameObject* object = grid.Get()) engine::Object::Destroy(object);
    });
    if (reported) {
        // Set only when the end of the animation will be reported. Otherwise Destroy() would wait
        // for a callback that never comes, so it removes the grid at once instead.
        waitForAnimationToClose = true;
        return;
    }
    engine::Debug::LogWarningFormat(
        "[PlacementHelper] Building {0} doesn't have an AnimationEventProxy. Placement feedback animations won't work properly.",
        preview->name());
}

void PlacementHelper::Destroy() {
    engine::GameObject* preview = buildingPreview.Get();
    engine::Animator* animator = preview != nullptr ? preview->GetComponent<engine::Animator>() : nullptr;
    // Waiting also needs a living animator; if the preview has vanished in the meantime, the grid
    // is removed directly.
    if (waitForAnimationToClose && animator != nullptr) {
        animator->SetBool("BoolFloating", false);
        // The destroyed flag stays false on this path, so an explicit DestroyImmediate() can still
        // cut the landing short.
        landing = true;
        return;
    }
    DestroyImmediate();
}

void PlacementHelper::DestroyImmediate() {
    // Destroy() may already have come through here before the destructor calls again; the flag
    // keeps the object from being destroyed twice.
    if (destroyed) return;
    destroyed = true;
    if (engine::GameObject* grid = renderObject.Get()) engine::Object::Destroy(grid);
}

}  // namespace tolvan
