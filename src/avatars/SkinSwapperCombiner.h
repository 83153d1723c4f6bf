#pragma once

// Merges the worn skinned parts of a dressed character into one skinned mesh with one
// material and one texture atlas, so the character draws in one call. Each part material is
// first turned into the common vertex-colour material (its colour options baked into vertex
// colours, its texture into a plain one); then meshes, bones and weights are combined, the
// textures packed and the texture coordinates moved into the atlas. A debugging aid for
// tooling, not for the game loop.
//
// Bone weights follow the vertices each part's sub-mesh really uses (the weight of vertex i
// for used vertex i), so a part with several sub-meshes keeps the right weights; the combined
// vertices are those same used vertices in entry order, which is what the atlas coordinates
// are moved by. A part's mesh is copied before its colours are baked: shared meshes (another
// character's, the built-in ones) never change.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolvan {

namespace engine {
class Material;
class Mesh;
class SkinnedMeshRenderer;
}
class SkinSwapper;

class SkinSwapperCombiner {
public:
    struct CombineInfo {
        engine::SkinnedMeshRenderer* Smr = nullptr;
        int SubMeshIndex = 0;
    };
    struct UnifiedAssets {
        std::shared_ptr<engine::Mesh> UnifiedMesh;
        std::shared_ptr<engine::Material> UnifiedMaterial;
        engine::SkinnedMeshRenderer* OriginalRenderer = nullptr;
        int SubMeshIndex = 0;
    };
    struct ConversionMethod {
        std::string SourceShaderName;
        std::string TargetShaderName;
        std::function<UnifiedAssets(const CombineInfo&)> ConversionFunc;
    };
    struct Group {
        std::string targetShader;
        std::vector<std::pair<CombineInfo, const ConversionMethod*>> entries;
    };

    static constexpr const char* vertexColorDiffuseShaderName = "Tolvan/Vertex Color Diffuse";
    static constexpr int AtlasSize = 2048;
    static constexpr int AtlasPadding = 2;
    static const std::vector<ConversionMethod>& conversionMethods();

    static void CombineSwapper(SkinSwapper& swapper);
    static bool CanBeCombined(const engine::Material& material);
    static void CombineRenderers(const std::vector<Group>& groups, SkinSwapper& swapper);
    static void CombineMeshesAndTextures(const std::vector<UnifiedAssets>& unifiedAssetsList, SkinSwapper& swapper);
    static UnifiedAssets CfUnifyVertexColorDiffuse(const CombineInfo& info);
    // Separating a combined character again is not provided.
    static void UncombineSwapper(SkinSwapper& swapper);
};

}  // namespace tolvan
