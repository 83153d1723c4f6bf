#pragma once

// Photographs one wearable part alone, for the icons of the wardrobe windows: the part is
// put into a snapshot rig, coloured like the wearer and rendered once into a texture on a
// layer only the rig's camera sees. The renderer owns the textures it made until Release.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Template.h"

namespace tolvan {

namespace engine {
class GameObject;
class RenderTexture;
}  // namespace engine
class PartConfig;
class SkinColorInfo;
class SnapshotGlobalConfig;

class CustomizationPartRenderer {
public:
    // The colour table and the rig configuration default to the visual database's.
    explicit CustomizationPartRenderer(int renderLayer, std::shared_ptr<const SkinColorInfo> colorTable = nullptr,
                                       std::shared_ptr<const SnapshotGlobalConfig> snapshotConfig = nullptr);
    ~CustomizationPartRenderer();
    CustomizationPartRenderer(const CustomizationPartRenderer&) = delete;
    CustomizationPartRenderer& operator=(const CustomizationPartRenderer&) = delete;

    // None (logged) when the part has nothing to show or no rig frames it.
    std::shared_ptr<engine::RenderTexture> Render(const PartConfig& partConfig, int32_t skinColor, int32_t hairColor,
                                                  int pxWidth, int pxHeight);
    // The rig for a part: the one a SkinPartInfo on the part's object (or an ancestor) names,
    // else the configuration's for the part's category (its anchor rig for anchored parts),
    // else the configuration's default. None without any.
    static const engine::Template* GetSnapshotSetup(const PartConfig& config, const engine::GameObject* partObject,
                                                    const SnapshotGlobalConfig* snapshotConfig);
    static const engine::Template* GetSnapshotSetup(const PartConfig& config, const engine::GameObject* partObject);
    // Gives the graphics memory of every texture made back; a texture someone still holds
    // stays a valid (empty) object.
    void Release();

    const std::vector<std::shared_ptr<engine::RenderTexture>>& renderTextureList() const { return textures; }
    int renderLayer() const { return layer; }
    const std::shared_ptr<const SkinColorInfo>& colorTable() const { return colors; }
    const std::shared_ptr<const SnapshotGlobalConfig>& snapshotConfig() const { return rigs; }

private:
    std::vector<std::shared_ptr<engine::RenderTexture>> textures;
    const int layer;
    std::shared_ptr<const SkinColorInfo> colors;
    std::shared_ptr<const SnapshotGlobalConfig> rigs;
};

}  // namespace tolvan
