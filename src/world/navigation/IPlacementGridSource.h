#pragma once

// What a placement grid asks of the scene: which placeable areas are open ground for it,
// which tile rectangles the scene's objects cover, and where the buildings of one kind
// stand. The buildings feature answers from the scene's views; the client installs it.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/Port.h"
#include "engine/math/Math.h"

namespace tolvan {

namespace engine {
class GameObject;
class Material;
}  // namespace engine

// One placeable area as a grid sees it: its lower-corner tile and its extent in tiles.
struct PlacementAreaRect {
    engine::Vector2Int tile;
    engine::Vector2Int size;
};

class IPlacementGridSource : public Port<IPlacementGridSource> {
public:
    static constexpr const char* PortName = "IPlacementGridSource";

    using AreaVisitor = std::function<void(const PlacementAreaRect&)>;
    using RectVisitor = std::function<void(const engine::Vector2Int& tile, const engine::Vector2Int& size)>;
    using PositionVisitor = std::function<void(const engine::Vector3& position)>;

    virtual ~IPlacementGridSource() = default;

    // The areas on which a building of that desc may stand for the own player; with a
    // negative desc id, every area of the scene (the free-spot search counts them all).
    virtual void ForEachPlaceableArea(int32_t buildingDescId, const AreaVisitor& visit) = 0;
    // The tile rectangle of every scene object that stands in a building's way, except the
    // object with `ignoredObjectId` (the building being moved; -1 for none).
    virtual void ForEachBlockingRect(int32_t ignoredObjectId, const RectVisitor& visit) = 0;
    // The position of every scene view of that desc, in the scene's order.
    virtual void ForEachViewOfDesc(int32_t descId, const PositionVisitor& visit) = 0;
    // The tile mesh's material; none leaves the grid without one.
    virtual std::shared_ptr<engine::Material> GridMaterial() = 0;
    // Hands a preview to its drag component as held, so the drag follows the finger at once.
    virtual void PickPreview(engine::GameObject& preview) = 0;
    // Runs `finished` when the preview's landing animation ends; false when the preview has
    // nothing that reports that end.
    virtual bool OnPreviewAnimationFinished(engine::GameObject& preview, std::function<void()> finished) = 0;
};

}  // namespace tolvan
