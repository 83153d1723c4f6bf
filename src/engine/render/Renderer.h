#pragma once

// Renderer: what would draw an object, kept as data. Its world bounds are the local bounds
// (from the mesh, sprite or points of the concrete renderer) carried through the object's
// local-to-world matrix: the exact box around the eight moved corners.
//
// Materials: sharedMaterials are the slots as assigned, shared with everything else that uses
// them. material() / materials() give this renderer its own copy of a slot on first access
// (named "<name> (Instance)") and keep it, so later reads return the same copy and the shared
// material never changes. A material set through SetMaterial counts as this renderer's own.
// Copying the renderer (Instantiate) copies the slots but not the ownership: the copy makes its
// own copy on its first access.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

class Renderer : public Component {
public:
    int sortingOrder = 0;

    Renderer(const Renderer& other);
    Renderer& operator=(const Renderer& other);

    int layer() const;

    // World bounds; zero-size at the object's position without anything to bound, and empty
    // (zero at the origin, with an error) when the placement is not finite.
    virtual Bounds bounds() const;
    // In the object's own space.
    virtual Bounds localBounds() const;

    // Slot 0 (nullptr without slots).
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of slot 0 (nullptr for an empty slot).
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Whether slot `index` holds a copy this renderer made or was given as its own.
    bool OwnsMaterial(std::size_t index) const;

    // The renderer-wide block replaces the previous one; nullptr removes it.
    void SetPropertyBlock(const MaterialPropertyBlock* block);
    // For one material slot; an index outside the slots is refused with an error.
    void SetPropertyBlock(const MaterialPropertyBlock* block, int materialIndex);
    bool HasPropertyBlock() const;
    // Copies the stored block into `out` (cleared when there is none).
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    void GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex) const;

protected:
    Renderer() = default;
    // The world box of `local` in the space of `localToWorld`, or the empty answer.
    Bounds WorldBoundsOf(const Bounds& local, const Matrix4x4& localToWorld) const;

private:
    std::shared_ptr<Material> OwnCopy(std::size_t index);

    // What few renderers ever have, kept apart: a farm holds renderers by the ten thousand,
    // and each then stays within the lines its destruction reads anyway.
    struct Extras {
        // The copies this renderer owns, by slot; a slot whose material is replaced loses it.
        std::vector<std::weak_ptr<Material>> owned;
        std::optional<MaterialPropertyBlock> block;
        std::map<int, MaterialPropertyBlock> slotBlocks;
    };
    Extras& OwnExtras();

    std::vector<std::shared_ptr<Material>> materials_;
    std::unique_ptr<Extras> extras_;
};

}  // namespace tolvan::engine
