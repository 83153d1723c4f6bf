#include "engine/render/Renderer.h"

#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/render/internal/WorldBounds.h"
#include "engine/scene/GameObject.h"

namespace tolvan::engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      materials_(other.materials_),
      block_(other.block_),
      slotBlocks_(other.slotBlocks_) {}

Renderer& Renderer::operator=(const Renderer& other) {
    Component::operator=(other);
    sortingOrder = other.sortingOrder;
    materials_ = other.materials_;
    owned_.clear();
    block_ = other.block_;
    slotBlocks_ = other.slotBlocks_;
    return *this;
}

int Renderer::layer() const { return gameObject()->layer(); }

Bounds Renderer::localBounds() const { return Bounds(); }

Bounds Renderer::bounds() const { return WorldBoundsOf(localBounds(), transform()->localToWorldMatrix()); }

Bounds Renderer::WorldBoundsOf(const Bounds& local, const Matrix4x4& localToWorld) const {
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
    if (index >= materials_.size() || index >= owned_.size() || !materials_[index]) return false;
    return owned_[index].lock() == materials_[index];
}

std::shared_ptr<Material> Renderer::OwnCopy(std::size_t index) {
    std::shared_ptr<Material>& slot = materials_[index];
    if (!slot || OwnsMaterial(index)) return slot;
    auto copy = std::make_shared<Material>(*slot);
    copy->name = slot->name + " (Instance)";
    slot = copy;
    if (owned_.size() < materials_.size()) owned_.resize(materials_.size());
    owned_[index] = copy;
    return copy;
}

std::shared_ptr<Material> Renderer::material() { return materials_.empty() ? nullptr : OwnCopy(0); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    if (owned_.empty()) owned_.resize(1);
    owned_[0] = materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) OwnCopy(i);
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.begin(), materials_.end());
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
    if (block) block_ = *block;
    else block_.reset();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block, int materialIndex) {
    if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= materials_.size()) {
        Debug::LogErrorFormat("Renderer of {}: material index {} is outside its {} slots", name(), materialIndex,
                              materials_.size());
        return;
    }
    if (block) slotBlocks_[materialIndex] = *block;
    else slotBlocks_.erase(materialIndex);
}

bool Renderer::HasPropertyBlock() const { return block_.has_value() || !slotBlocks_.empty(); }

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_ ? *block_ : MaterialPropertyBlock(); }

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex) const {
    auto it = slotBlocks_.find(materialIndex);
    out = it == slotBlocks_.end() ? MaterialPropertyBlock() : it->second;
}

}  // namespace tolvan::engine
