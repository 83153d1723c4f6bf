// The appearance record: its content hash (the portrait cache's key, the same on every
// client), its wire conversions and the decal placements it owns.

#include "avatars/records/CharacterPartSelection.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "protocol/CharacterPartSelectionModule.h"

namespace tolvan {
namespace {

// Builds one fixed appearance and checks what has to hold when it is hashed, sent, received and
// applied to a renderer. Every call returns a new record with both placements set, so a test can
// change its copy freely and compare it with another call's result. The tests need no window or
// game state; the last one creates a single scene object and destroys it itself.
CharacterPartSelection Sample() {
    return CharacterPartSelection({150001, 150020}, 1, 2, MouthConfig::FemaleDefaultConfig(),
                                  EyeConfig::FemaleDefaultConfig());
}

TEST(CharacterPartSelectionTest, HashIsTheSameOnEveryClient) {
    // Worked out from the hash's definition outside this code base.
    EXPECT_EQ(Sample().GetHashCodeFromFields(), -1374754707);
    // With no parts the record is not valid, but it still has a defined hash, so hashing needs no
    // validity check first.
    CharacterPartSelection empty(std::vector<int32_t>{}, 0, 0, MouthConfig{}, EyeConfig{});
    EXPECT_EQ(empty.GetHashCodeFromFields(), -57026045);
    EXPECT_FALSE(empty.IsValid());
    EXPECT_TRUE(Sample().IsValid());
}

TEST(CharacterPartSelectionTest, EveryFieldEntersTheHash) {
    const int32_t base = Sample().GetHashCodeFromFields();
    // Each entry changes one thing. The first keeps the same ids in reverse order, so the hash
    // must depend on the order; the second makes the list 150001, 150020, 150020, so a repeated id
    // must count too. The placements use 0.4 because it has to differ from the default it
    // replaces, such as the 0.5 of the mouth. A new field of the record needs a line here.
    const std::vector<std::pair<const char*, std::function<void(CharacterPartSelection&)>>> changes = {
        {"part order", [](CharacterPartSelection& r) { r.partIds = {150020, 150001}; }},
        {"repeated part", [](CharacterPartSelection& r) { r.partIds.push_back(150020); }},
        {"skin", [](CharacterPartSelection& r) { r.skinColor = 3; }},
        {"hair", [](CharacterPartSelection& r) { r.hairColor = 0; }},
        {"mouth x", [](CharacterPartSelection& r) { r.mouthConfig->mouthX01 = 0.4f; }},
        {"mouth y", [](CharacterPartSelection& r) { r.mouthConfig->mouthY01 = 0.4f; }},
        {"mouth size", [](CharacterPartSelection& r) { r.mouthConfig->mouthSize01 = 0.4f; }},
        {"mouth rotation", [](CharacterPartSelection& r) { r.mouthConfig->mouthRotation01 = 0.4f; }},
        {"eye distance", [](CharacterPartSelection& r) { r.eyeConfig->eyeDistance01 = 0.4f; }},
        {"eye height", [](CharacterPartSelection& r) { r.eyeConfig->eyeHeight01 = 0.4f; }},
        {"eye size", [](CharacterPartSelection& r) { r.eyeConfig->eyeSize01 = 0.4f; }},
        {"eye rotation", [](CharacterPartSelection& r) { r.eyeConfig->eyeRotation01 = 0.4f; }},
    };
    for (const auto& [what, change] : changes) {
        // A new sample for each change keeps the changes from adding up, so a failure points to
        // the one field named in the message.
        CharacterPartSelection changed = Sample();
        change(changed);
        EXPECT_NE(changed.GetHashCodeFromFields(), base) << what;
    }
}

TEST(CharacterPartSelectionTest, SignedZeroHashesAsZero) {
    CharacterPartSelection plus = Sample(), minus = Sample();
    // 0.0f and -0.0f compare equal but differ in their sign bit. A hash over the raw bits would
    // give two equal records different keys.
    plus.eyeConfig->eyeRotation01 = 0.0f;
    minus.eyeConfig->eyeRotation01 = -0.0f;
    EXPECT_EQ(plus.GetHashCodeFromFields(), minus.GetHashCodeFromFields());
}

TEST(CharacterPartSelectionTest, NetworkRoundTripKeepsEveryValue) {
    const CharacterPartSelection record = Sample();
    const protocol::CharacterPartSelectionModule module = record.ToNetworkModule();
    EXPECT_EQ(module.partIds, record.partIds);
    // Skin 1 and hair 2 differ on purpose, so a conversion that swapped them would fail here.
    EXPECT_EQ(module.skinColor, 1);
    EXPECT_EQ(module.hairColor, 2);
    // Both placements are pointers in the module and are followed below, so the test stops here if
    // either is missing.
    ASSERT_TRUE(module.eyeConfig && module.mouthConfig);
    EXPECT_FLOAT_EQ(module.eyeConfig->eyeDistance01, 0.446f);
    EXPECT_FLOAT_EQ(module.mouthConfig->mouthY01, 0.5f);
    EXPECT_EQ(CharacterPartSelection::FromNetworkModule(module), record);
}

TEST(CharacterPartSelectionTest, ARecordOwnsWhatItWasBuiltFrom) {
    protocol::CharacterPartSelectionModule module = Sample().ToNetworkModule();
    const CharacterPartSelection record = CharacterPartSelection::FromNetworkModule(module);
    // Taken before the module is changed. The placement sits behind a pointer in the module, so a
    // record that shared it would show the new eye size in its hash.
    const int32_t hash = record.GetHashCodeFromFields();
    module.partIds[0] = 999;
    module.eyeConfig->eyeSize01 = 0.9f;
    EXPECT_EQ(record.partIds[0], 150001);
    EXPECT_EQ(record.GetHashCodeFromFields(), hash);
}

TEST(CharacterPartSelectionTest, AModuleWithoutPlacementsGivesARecordWithout) {
    protocol::CharacterPartSelectionModule module = Sample().ToNetworkModule();
    // A missing placement must stay missing in both directions; filling in a default would change
    // the look and its hash. The mouth placement, still present, shows that the two are handled
    // separately.
    module.eyeConfig = nullptr;
    const CharacterPartSelection record = CharacterPartSelection::FromNetworkModule(module);
    EXPECT_FALSE(record.eyeConfig.has_value());
    EXPECT_TRUE(record.mouthConfig.has_value());
    EXPECT_TRUE(record.ToNetworkModule().eyeConfig.empty());
}

TEST(CharacterPartSelectionTest, DefaultsAreNewValuesAndDifferByGenderInEyesOnly) {
    EyeConfig first = EyeConfig::MaleDefaultConfig();
    // Changes the returned value and asks for the default again: 0.57 shows that callers do not
    // share one object.
    first.eyeSize01 = 0.1f;
    EXPECT_FLOAT_EQ(EyeConfig::MaleDefaultConfig().eyeSize01, 0.57f);
    const EyeConfig male = EyeConfig::MaleDefaultConfig(), female = EyeConfig::FemaleDefaultConfig();
    EXPECT_NE(male.eyeDistance01, female.eyeDistance01);
    EXPECT_NE(male.eyeHeight01, female.eyeHeight01);
    EXPECT_EQ(male.eyeSize01, female.eyeSize01);
    EXPECT_EQ(male.eyeRotation01, female.eyeRotation01);
    EXPECT_EQ(MouthConfig::MaleDefaultConfig(), MouthConfig::FemaleDefaultConfig());
    EXPECT_EQ(MouthConfig::MaleDefaultConfig().ToString(),
              "mouthX01: 0.5, mouthY01: 0.5, mouthSize01: 0.5, mouthRotation01: 0.5");
}

TEST(CharacterPartSelectionTest, DecalPlacementReplacesTheRendererWideOverrides) {
    engine::GameObject* face = engine::GameObject::Create("Face");
    auto* renderer = face->AddComponent<engine::MeshRenderer>();
    engine::MaterialPropertyBlock before;
    // A property the placement knows nothing about. It is gone afterwards because the placement
    // sets a block of its own instead of adding to the one on the renderer, so overrides set
    // earlier have to be applied again after it.
    before.SetFloat("_Other", 3.0f);
    renderer->SetPropertyBlock(&before);
    // Four different values show which goes where: x to _OffsetH, y to _OffsetV, size to _Scale
    // and rotation to _Rotation. Equal values would hide a swap.
    MouthConfig(0.1f, 0.2f, 0.3f, 0.4f).ApplyConfigToUvtdMaterial(*renderer);
    engine::MaterialPropertyBlock after;
    renderer->GetPropertyBlock(after);
    EXPECT_FLOAT_EQ(after.GetFloat("_OffsetH"), 0.1f);
    EXPECT_FLOAT_EQ(after.GetFloat("_OffsetV"), 0.2f);
    EXPECT_FLOAT_EQ(after.GetFloat("_Scale"), 0.3f);
    EXPECT_FLOAT_EQ(after.GetFloat("_Rotation"), 0.4f);
    EXPECT_FALSE(after.HasProperty("_Other"));
    engine::Object::DestroyImmediate(face);
}

}  // namespace
}  // namespace tolvan
