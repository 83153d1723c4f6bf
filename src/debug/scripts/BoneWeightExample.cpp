/*
 * Builds a complete skinned and animated object in code when it starts: mesh, material, two bones,
 * bind poses and a looping clip. Three lists must agree by position: the bone indices in the
 * mesh's weights, the bind poses and the renderer's bones, with Lower as 0 and Upper as 1. The
 * clip then moves Lower, and the skinning carries the vertices bound to it.
 */
#include "debug/scripts/BoneWeightExample.h"

#include <memory>
#include <vector>

#include "avatars/SkinSwapper.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

// Gives one bone the full weight of 1, so the vertex follows that bone rigidly with no blending.
engine::BoneWeight WhollyTo(int bone) {
    engine::BoneWeight weight;
    weight.boneIndex0 = bone;
    weight.weight0 = 1.0f;
    return weight;
}

}  // namespace

void BoneWeightExample::RegisterType() {
    engine::TypeRegistry::Register<BoneWeightExample>("Tolvan.BoneWeightExample").Base<engine::Component>();
}

void BoneWeightExample::Start() {
    auto* animation = gameObject()->AddComponent<engine::Animation>();
    gameObject()->AddComponent<SkinSwapper>();
    engine::GameObject* root = ExtensionMethods::CreateEmptyChild(gameObject(), "smrRoot");
    auto* renderer = root->AddComponent<engine::SkinnedMeshRenderer>();

    auto mesh = std::make_shared<engine::Mesh>();
    // The lower edge comes first, then the upper edge 5 units above it; the weights below rely on
    // this order.
    mesh->SetVertices({{-1, 0, 0}, {1, 0, 0}, {-1, 5, 0}, {1, 5, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh->SetTriangles({0, 1, 2, 1, 3, 2});
    // Needs the vertices and triangles set above, from which the normals are worked out.
    mesh->RecalculateNormals();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Tolvan/Vertex Color Diffuse")));
    // Vertices 0 and 1 follow Lower, 2 and 3 follow Upper. The area between them stretches when
    // the bones part.
    mesh->boneWeights = {WhollyTo(0), WhollyTo(0), WhollyTo(1), WhollyTo(1)};

    engine::GameObject* lower = engine::GameObject::Create("Lower", transform());
    lower->transform()->SetLocalPosition({0, 0, 0});
    lower->transform()->SetLocalRotation(engine::Quaternion::identity);
    engine::GameObject* upper = engine::GameObject::Create("Upper", transform());
    upper->transform()->SetLocalPosition({0, 5, 0});
    upper->transform()->SetLocalRotation(engine::Quaternion::identity);
    // The bind poses record the bones at rest, so both must be placed before this point. They take
    // a vertex from this object's space to the bone's: (-1, 5, 0) becomes (-1, 0, 0) for Upper,
    // which sits at height 5.
    const engine::Matrix4x4 objectToWorld = transform()->localToWorldMatrix();
    mesh->bindposes = {lower->transform()->worldToLocalMatrix() * objectToWorld,
                       upper->transform()->worldToLocalMatrix() * objectToWorld};

    renderer->bones = {lower->transform(), upper->transform()};
    renderer->sharedMesh = mesh;

    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = ClipName;
    clip->loop = true;
    // The curve finds its bone by name below the object that holds the Animation, so "Lower" must
    // match the name given above. Its z goes from 0 to 3 at one second and back to 0 at two; equal
    // ends keep the loop free of a jump.
    clip->SetCurve("Lower", "localPosition.z",
                   engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f, 0.0f}}));
    animation->AddClip(clip, ClipName);
    animation->Play(ClipName);
}

}  // namespace tolvan
