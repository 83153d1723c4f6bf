/*
 * Makes a picture of one wearable part by rendering it off screen and copying the pixels into a
 * texture of its own. The sprite call scales the size and wraps the texture; the call taking a
 * desc finds the part's config and the own farmer; the last one renders with that farmer's
 * colours. They share one cached renderer, whose target is released after the copy, and a failure
 * at any of these stages comes back as null.
 */
#include "ui/icons/CustomizationIcon.h"

#include <memory>

#include "avatars/CustomizationPartRenderer.h"
#include "avatars/FarmerView.h"
#include "avatars/PartConfig.h"
#include "avatars/SkinSwapper.h"
#include "avatars/records/CustomizationDesc.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "ui/kernel/UiUtils.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

std::unique_ptr<CustomizationPartRenderer> CustomizationIcon::_partRendererCached;

// The reference holds until a later call finds other colours or rigs and replaces the renderer, so
// callers should fetch it for each picture and not keep it.
CustomizationPartRenderer& CustomizationIcon::partRenderer() {
    // The renderer keeps the colour table and rigs it was made with; a new visual database
    // (a reload, another content set) makes it anew.
    const auto colors = SkinSwapper::VisualDBColorTable();
    // Without a front end the rigs are null. A renderer made in that state is replaced once a
    // snapshot config is there, because the comparison below then differs.
    const auto rigs = FrontEnd::IsInstantiated() ? FrontEnd::Instance()->VisualDB().CustomizationSnapshotConfig()
                                                 : nullptr;
    if (!_partRendererCached || _partRendererCached->colorTable() != colors ||
        _partRendererCached->snapshotConfig() != rigs)
        _partRendererCached = std::make_unique<CustomizationPartRenderer>(CameraCaptureUi, colors, rigs);
    return *_partRendererCached;
}

engine::SpriteRef CustomizationIcon::CreateIconFromCustomizationAsSprite(const CustomizationDesc& desc, int width,
                                                                         int height) {
    // The casts cut off the fraction: a width of 25 at scale 1.5 gives 37. A small scale can bring
    // a side down to 0, for which no picture is made.
    const int scaledWidth = static_cast<int>(static_cast<float>(width) * desc.customIconPixelScale.x);
    const int scaledHeight = static_cast<int>(static_cast<float>(height) * desc.customIconPixelScale.y);
    auto texture = CreateIconFromCustomizationAsTex2D(desc, scaledWidth, scaledHeight);
    return texture ? UiUtils::TexToSprite(std::move(texture)) : nullptr;
}

std::shared_ptr<engine::Texture2D> CustomizationIcon::CreateIconFromCustomizationAsTex2D(const CustomizationDesc& desc,
                                                                                         int width, int height) {
    const FarmerView* me = Game::Me().Get();
    // The own farmer is needed for more than its colours: without its swapper there is no model to
    // show the part on, so this is checked before the config is looked up.
    if (me == nullptr || !me->swapper) {
        engine::Debug::LogWarning(
            "[UiUtils.CreateIconFromCustomization] FarmerView instance not found, cannot create icon");
        return nullptr;
    }
    const PartConfig* config = PartConfig::GetFromCustomizationDesc(desc);
    if (config == nullptr) {
        engine::Debug::LogWarning("[UiUtils.CreateIconFromCustomization] Cannot create customization icon item");
        return nullptr;
    }
    return CreateIconFromCustomizationAsTex2D(*config, *me, width, height);
}

std::shared_ptr<engine::Texture2D> CustomizationIcon::CreateIconFromCustomizationAsTex2D(const PartConfig& config,
                                                                                         const FarmerView& farmer,
                                                                                         int width, int height) {
    const SkinSwapper* swapper = farmer.swapper.Get();
    if (swapper == nullptr || width <= 0 || height <= 0) return nullptr;
    CustomizationPartRenderer& renderer = partRenderer();
    const auto target = renderer.Render(config, swapper->GetSkinColor(), swapper->GetHairColor(), width, height);
    if (!target) return nullptr;
    // ReadPixels reads from the active render texture, so the target is made active for the copy.
    // The previous one is put back afterwards, or later drawing and reading would go to the icon's
    // target.
    const auto previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(target);
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    texture->Apply();
    engine::RenderTexture::SetActive(previous);
    // Comes after the copy, since the target's pixels are no longer to be relied on once the
    // renderer has released it. The returned texture has its own pixels.
    renderer.Release();
    return texture;
}

}  // namespace tolvan
