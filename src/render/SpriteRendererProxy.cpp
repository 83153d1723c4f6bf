/*
 * Keeps a texture and writes it into the renderer's property block, on Awake and whenever
 * SetSprite changes it.
 */
#include "render/SpriteRendererProxy.h"

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void SpriteRendererProxy::RegisterType() {
    engine::TypeRegistry::Register<SpriteRendererProxy>("Tolvan.SpriteRendererProxy").Base<engine::Component>();
}

void SpriteRendererProxy::SetSprite(std::shared_ptr<engine::Texture> texture) {
    sprite = std::move(texture);
    ApplySprite();
}

void SpriteRendererProxy::ApplySprite() {
    engine::Renderer* renderer = gameObject()->GetComponent<engine::Renderer>();
    // Setting a null sprite therefore leaves the texture shown before in place.
    if (!sprite || renderer == nullptr) return;
    engine::MaterialPropertyBlock block;
    // Read first, so that other values already in the block are written back along with the new
    // texture.
    renderer->GetPropertyBlock(block);
    block.SetTexture("_MainTex", sprite);
    renderer->SetPropertyBlock(&block);
}

}  // namespace tolvan
