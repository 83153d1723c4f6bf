// Dressing a farmer: SetCurrentCustomization of a whole appearance on a rig of eleven parts,
// alternating between two looks so every call takes parts off and puts others on (goal:
// <= 50 us). Each iteration also runs one engine frame, which destroys the parts taken off
// and calls the next-frame mesh update; the frame alone is measured beside it. And combining
// one farmer's eight skinned parts (a sphere each, 64 x 64 textures) into one mesh and atlas.

#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/support/SwapperRig.h"
#include "support/AppPackageFrontEnd.h"
#include "avatars/SkinSwapperCombiner.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"

namespace {

using namespace tolvan;

const CharacterPartSelection& Look(int which) {
    static const CharacterPartSelection looks[] = {
        {{150011, 150031, 150060, 150021, 150070}, 1, 2, MouthConfig(0.2f, 0.3f, 0.4f, 0.5f),
         EyeConfig(0.6f, 0.7f, 0.8f, 0.9f)},
        {{150010, 150030, 150060, 150050, 150070}, 0, 1, MouthConfig::FemaleDefaultConfig(),
         EyeConfig::FemaleDefaultConfig()}};
    return looks[which];
}

void BM_SetCurrentCustomization(benchmark::State& state) {
    engine::Player player(std::make_shared<engine::ManualClock>());
    engine::GameObject* root = nullptr;
    SkinSwapper* swapper = testing::MakeSwapperRig(root);
    int which = 0;
    for (auto _ : state) {
        swapper->SetCurrentCustomization(Look(which));
        which = 1 - which;
        player.Frame();
    }
    engine::Object::DestroyImmediate(root);
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::Player player(std::make_shared<engine::ManualClock>());
    engine::GameObject* root = nullptr;
    testing::MakeSwapperRig(root);
    for (auto _ : state) player.Frame();
    engine::Object::DestroyImmediate(root);
}

// Eight skinned sphere parts under one swapper, each on the common shader with its texture.
engine::GameObject* CombinableFarmer(std::vector<engine::GameObject*>& parts) {
    engine::GameObject* root = engine::GameObject::Create("Farmer");
    root->AddComponent<SkinSwapper>();
    const auto sphere = engine::MeshLibrary::Get("Sphere");
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* part = engine::GameObject::Create("Part");
        part->transform()->SetParent(root->transform(), false);
        auto* renderer = part->AddComponent<engine::SkinnedMeshRenderer>();
        auto mesh = std::make_shared<engine::Mesh>(*sphere);
        mesh->boneWeights.assign(mesh->vertices().size(), engine::BoneWeight{0, 0, 0, 0, 1.0f, 0, 0, 0});
        mesh->bindposes = {engine::Matrix4x4::identity};
        renderer->sharedMesh = mesh;
        renderer->bones = {engine::Handle<engine::Transform>(root->transform())};
        auto material = std::make_shared<engine::Material>(engine::Shader::Find(SkinSwapperCombiner::vertexColorDiffuseShaderName));
        material->SetMainTexture(std::make_shared<engine::Texture2D>(64, 64));
        renderer->SetSharedMaterial(material);
        parts.push_back(part);
    }
    return root;
}

void BM_CombineFarmer(benchmark::State& state) {
    std::vector<engine::GameObject*> parts;
    engine::GameObject* root = CombinableFarmer(parts);
    auto* swapper = root->GetComponent<SkinSwapper>();
    // The combiner's report lines would be most of what is measured.
    const auto handler = engine::Debug::Logger().GetLogHandler();
    engine::Debug::Logger().SetLogHandler(std::make_shared<bench::SilentLog>());
    for (auto _ : state) {
        state.PauseTiming();
        if (engine::Transform* combined = root->transform()->Find("CombinedMesh"))
            engine::Object::DestroyImmediate(combined->gameObject());
        for (engine::GameObject* part : parts) part->SetActive(true);
        state.ResumeTiming();
        SkinSwapperCombiner::CombineSwapper(*swapper);
    }
    engine::Debug::Logger().SetLogHandler(handler);
    engine::Object::DestroyImmediate(root);
}

BENCHMARK(BM_SetCurrentCustomization)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombineFarmer)->Unit(benchmark::kMillisecond);

}  // namespace
