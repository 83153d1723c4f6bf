#pragma once

// A small dressed character for the appearance tests and benchmarks: a rig with a root and a
// head bone, and a part list covering one- and two-slot parts, an anchored part and the part
// offering its anchor, an eye decal on a skinned face, a skinned part naming a bone the rig
// lacks, and a part without a desc id.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "avatars/SkinSwapper.h"
#include "avatars/records/CustomizationDesc.h"
#include "avatars/records/SkinColorInfo.h"
#include "client/ClientTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace tolvan::testing {

inline nlohmann::json SwapperPartObject(const std::string& name, nlohmann::json materials, float height = 0.0f) {
    return {{"name", name},
            {"transform", {{"position", {0.0, height, 0.0}}}},
            {"components",
             {{{"$type", "Engine.MeshFilter"}, {"mesh", "Cube"}},
              {{"$type", "Engine.MeshRenderer"}, {"materials", std::move(materials)}}}}};
}

// Hair and hats stand above the body, so a picture of the model shows them.
inline nlohmann::json SwapperPart(const std::string& name, int id, nlohmann::json slots, nlohmann::json materials,
                                  float height = 0.0f) {
    return {{"prefabName", name}, {"descId", id}, {"parts", std::move(slots)},
            {"skin", SwapperPartObject(name, std::move(materials), height)}};
}

inline nlohmann::json SwapperRigTree() {
    using nlohmann::json;
    json head = SwapperPart("Head_Round", 150060, {"head"}, {"M_Head_skin"});
    head["anchors"] = {{{"part", "nose"},
                        {"transform", {{"parentName", "E_Head_Jt"}, {"localPosition", {0.0, 0.1, 0.2}}}}}};
    json glasses = {{"prefabName", "Glasses_Round"}, {"descId", 150050}, {"parts", {"eye"}}, {"needAnchor", true},
                    {"anchorKey", "nose"}, {"anchorPrefab", SwapperPartObject("Glasses_Round", {"M_Glasses"})}};
    json eyes = {{"name", "Face_Eyes"},
                 {"children", {{{"name", "E_Head_Jt"}}}},
                 {"components",
                  {{{"$type", "Engine.SkinnedMeshRenderer"},
                    {"mesh", "Quad"},
                    {"rootBone", {{"$path", "E_Head_Jt"}}},
                    {"bones", {{{"$path", "E_Head_Jt"}}}},
                    {"materials",
                     {{{"name", "M_Eyes"}, {"floats", {{"_CustomizationShaderId", 1}, {"_BodyPart", 1}}}}}}}}}};
    // A bone the model lacks.
    json tail = {{"name", "Tail_Fluffy"},
                 {"children", {{{"name", "Tail_Jt"}}}},
                 {"components",
                  {{{"$type", "Engine.SkinnedMeshRenderer"},
                    {"mesh", "Cube"},
                    {"bones", {{{"$path", "Tail_Jt"}}}},
                    {"materials", {"M_Tail"}}}}}};
    json parts = {
        SwapperPart("Hair_Long", 150010, {"hair"}, {"M_Long_hair"}, 1.0f),
        SwapperPart("Hair_Short", 150011, {"hair"}, {"M_Short_hair"}, 1.0f),
        SwapperPart("Hat_Cap", 150020, {"hat", "hair"}, {"M_Cap"}, 1.5f),
        SwapperPart("Hat_Straw", 150021, {"hat"}, {"M_Straw"}, 1.5f),
        SwapperPart("Body_Shirt", 150030, {"body"}, {"M_Shirt_skin", "M_Sleeves_skin"}),
        SwapperPart("Body_Dress", 150031, {"body"}, {"M_Dress"}),
        head,
        glasses,
        {{"prefabName", "Face_Eyes"}, {"descId", 150070}, {"parts", {"eyes"}}, {"skin", eyes}},
        SwapperPart("Mouth_Plain", 0, {"mouth"}, {"M_Mouth"}),
        {{"prefabName", "Tail_Fluffy"}, {"descId", 150080}, {"parts", {"tail"}}, {"skin", tail}},
    };
    return {{"name", "Rig"},
            {"components",
             {{{"$type", "Tolvan.SkinSwapper"},
               {"configs", parts},
               {"defaultKeys", {"Hair_Long", "Body_Shirt", "Head_Round"}},
               {"defaultFemaleKeys", {"Hair_Long", "Body_Shirt", "Head_Round", "Face_Eyes"}},
               {"defaultMaleKeys", {"Hair_Short", "Body_Dress", "Head_Round", "Face_Eyes"}}}}},
            {"children", {{{"name", "Root"}, {"children", {{{"name", "E_Head_Jt"}}}}}}}};
}

// Part records by desc id, as the design database would give them.
inline std::shared_ptr<const CustomizationDesc> SwapperRigDesc(int32_t id) {
    static const std::map<int32_t, std::string> names = {
        {150010, "Hair_Long"},  {150011, "Hair_Short"},    {150020, "Hat_Cap"},   {150021, "Hat_Straw"},
        {150030, "Body_Shirt"}, {150031, "Body_Dress"},    {150060, "Head_Round"}, {150050, "Glasses_Round"},
        {150070, "Face_Eyes"},  {150080, "Tail_Fluffy"}};
    const auto found = names.find(id);
    if (found == names.end()) return nullptr;
    auto desc = std::make_shared<CustomizationDesc>();
    desc->id = id;
    desc->PrefabName = found->second;
    return desc;
}

// Skin first, then hair, as the appearance's two indices.
inline std::shared_ptr<SkinColorInfo> SwapperRigColours() {
    auto table = std::make_shared<SkinColorInfo>();
    MaterialGroup skin{"skin", {{engine::Color(1, 0.8f, 0.6f, 1), engine::Color(0.5f, 0.4f, 0.3f, 1)},
                                {engine::Color(0.6f, 0.4f, 0.2f, 1), engine::Color(0.3f, 0.2f, 0.1f, 1)}}};
    MaterialGroup hair{"hair", {{engine::Color(0, 0, 0, 1), engine::Color(0, 0, 0, 1)},
                                {engine::Color(1, 1, 0, 1), engine::Color(0.5f, 0.5f, 0, 1)},
                                {engine::Color(1, 0, 0, 1), engine::Color(0.5f, 0, 0, 1)}}};
    table->materialGroups = {skin, hair};
    return table;
}

// The rig, woken (dressed in the female default) and given the records and colours above.
inline SkinSwapper* MakeSwapperRig(engine::GameObject*& root) {
    RegisterClientTypes();
    root = engine::Template(SwapperRigTree()).Instantiate();
    auto* swapper = root->GetComponent<SkinSwapper>();
    swapper->descLookup = &SwapperRigDesc;
    swapper->colorTable = SwapperRigColours();
    return swapper;
}

}  // namespace tolvan::testing
