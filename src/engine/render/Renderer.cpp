/*
 * Keeps the material slots, the record of which slots this renderer owns, and the property blocks.
 * Shared setters only replace slot pointers, while material() and materials() go through OwnCopy,
 * which swaps a shared material for a private copy on first access. Ownership is a weak pointer
 * per slot that counts only while it matches the slot's material, so replacing a material needs no
 * bookkeeping. Ownership and blocks sit in extras_, which stays null until one is needed, so
 * readers check it first.
 */
#include "engine/render/Renderer.h"

#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/render/internal/WorldBounds.h"
#include "engine/scene/GameObject.h"

namespace tolvan::engine {

Renderer::Renderer(const Renderer& other)
    : Component(other), sortingOrder(other.sortingOrder), materials_(other.materials_) {
    // The property blocks are copied; the ownership of materials is not.
    if (other.extras_ && (other.extras_->block || !other.extras_->slotBlocks.empty())) {
        // OwnExtras has to come first, as it creates the extras_ that the next line uses. A source
        // whose extras record only ownership does not get this far, so the copy allocates nothing.
        OwnExtras().block = other.extras_->block;
        extras_->slotBlocks = other.extras_->slotBlocks;
    }
}

Renderer& Renderer::operator=(const Renderer& other) {
    Component::operator=(other);
    sortingOrder = other.sortingOrder;
    materials_ = other.materials_;
    // The slots now share their materials with `other`. Without this, a slot given the very
    // material it owned before would still count as owned, and material() would hand out the
    // shared one.
    if (extras_) extras_->owned.clear();
    if (other.extras_ && (other.extras_->block || !other.extras_->slotBlocks.empty())) {
        OwnExtras().block = other.extras_->block;
        extras_->slotBlocks = other.extras_->slotBlocks;
    } else if (extras_) {
        extras_->block.reset();
        extras_->slotBlocks.clear();
    }
    return *this;
}

Renderer::Extras& Renderer::OwnExtras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

int Renderer::layer() const { return gameObject()->layer(); }

Bounds Renderer::localBounds() const { return Bounds(); }

Bounds Renderer::bounds() const { return WorldBoundsOf(localBounds(), transform()->localToWorldMatrix()); }

Bounds Renderer::WorldBoundsOf(const Bounds& local, const Matrix4x4& localToWorld) const {
    // An empty result means the box could not be carried over; callers then get a default Bounds
    // and the log names the object.
    if (auto world = TransformBounds(localToWorld, local)) return *world;
    Debug::LogError("Renderer of " + name() + ": the bounds are not finite (placement or mesh); none are given",
                    gameObject());
    return Bounds();
}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) materials_.resize(1);
    materials_[0] = std::move(material);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

bool Renderer::OwnsMaterial(std::size_t index) const {
    // The null test on the slot matters: an expired weak pointer locks to null and would otherwise
    // match an empty slot.
    if (!extras_ || index >= materials_.size() || index >= extras_->owned.size() || !materials_[index]) return false;
    return extras_->owned[index].lock() == materials_[index];
}

// The index must be within materials_; both callers see to that. An empty slot comes back as null
// and is not filled.
std::shared_ptr<Material> Renderer::OwnCopy(std::size_t index) {
    std::shared_ptr<Material>& slot = materials_[index];
    if (!slot || OwnsMaterial(index)) return slot;
    auto copy = std::make_shared<Material>(*slot);
    // The name builds on the slot's current one, so a copied renderer holding "Rock (Instance)"
    // makes "Rock (Instance) (Instance)" on its first access.
    copy->name = slot->name + " (Instance)";
    slot = copy;
    std::vector<std::weak_ptr<Material>>& owned = OwnExtras().owned;
    // The owned list may be shorter than the slots, or absent until now; it only grows here, so
    // entries of other slots survive.
    if (owned.size() < materials_.size()) owned.resize(materials_.size());
    owned[index] = copy;
    return copy;
}

std::shared_ptr<Material> Renderer::material() { return materials_.empty() ? nullptr : OwnCopy(0); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Goes first because it makes sure slot 0 exists, which the last line reads. A null material
    // leaves an empty slot that does not count as owned.
    SetSharedMaterial(std::move(material));
    std::vector<std::weak_ptr<Material>>& owned = OwnExtras().owned;
    if (owned.empty()) owned.resize(1);
    owned[0] = materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
    // The list is a copy: replacing entries in it does not change the slots, but the materials it
    // points to are the renderer's own.
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    OwnExtras().owned.assign(materials_.begin(), materials_.end());
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
    if (block) OwnExtras().block = *block;
    else if (extras_) extras_->block.reset();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block, int materialIndex) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= materials_.size()) {
        Debug::LogErrorFormat("Renderer of {}: material index {} is outside its {} slots", name(), materialIndex,
                              materials_.size());
        return;
    }
    if (block) OwnExtras().slotBlocks[materialIndex] = *block;
    else if (extras_) extras_->slotBlocks.erase(materialIndex);
}

bool Renderer::HasPropertyBlock() const {
    return extras_ && (extras_->block.has_value() || !extras_->slotBlocks.empty());
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const {
    out = extras_ && extras_->block ? *extras_->block : MaterialPropertyBlock();
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex) const {
    if (!extras_) {
        out = MaterialPropertyBlock();
        return;
    }
    // A slot without its own block gives a cleared one, not the renderer-wide block.
    auto it = extras_->slotBlocks.find(materialIndex);
    out = it == extras_->slotBlocks.end() ? MaterialPropertyBlock() : it->second;
}

}  // namespace tolvan::engine
