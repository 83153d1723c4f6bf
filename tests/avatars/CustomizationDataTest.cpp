// The customization data: categories and their texts, the random-look chances, slot keys of
// a part, and the colour table's colouring of a part.

#include <gtest/gtest.h>

#include "avatars/CustomizableCharacterEditorDataContainer.h"
#include "avatars/PartConfig.h"
#include "avatars/records/ICustomizableCharacter.h"
#include "avatars/records/CustomizationHelper.h"
#include "avatars/records/SkinColorInfo.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "support/SwapperRig.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {
namespace {

// Checks the rules of the customization data without a whole character. The text, chance and
// slot-key tests call the helpers on plain values. The colour tests hang renderers under a part
// object, run the table over it and read the result from each material slot's property block; the
// index array holds the skin index first and the hair index second. The last test sets records of
// different kinds on an editor container and looks at what it keeps and hands out.
TEST(CustomizationDataTest, CategoriesAreExactTexts) {
    struct Case {
        const char* text;
        CustomizationCategoryTab tab;
    };
    // Matching is case-sensitive and on the whole text: "Hat" fails on its capital, and "eyes"
    // does not pass as "eye". Empty text belongs to no tab.
    const Case cases[] = {{"hat", CustomizationCategoryTab::Hat},       {"eye", CustomizationCategoryTab::Eye},
                          {"beard", CustomizationCategoryTab::Beard},   {"hair", CustomizationCategoryTab::Hair},
                          {"body", CustomizationCategoryTab::Body},     {"multi", CustomizationCategoryTab::Multi},
                          {"Hat", CustomizationCategoryTab::NotInTab},  {"eyes", CustomizationCategoryTab::NotInTab},
                          {"", CustomizationCategoryTab::NotInTab}};
    for (const Case& c : cases) {
        EXPECT_EQ(CustomizationHelper::GetCategory(c.text), c.tab) << c.text;
        EXPECT_EQ(CustomizationHelper::IsValidCategory(c.text), c.tab != CustomizationCategoryTab::NotInTab) << c.text;
    }
}

TEST(CustomizationDataTest, OnlyHatsAndGlassesHaveAChance) {
    // The hat's chance comes first, then that of the glasses, whose tab is Eye.
    const CustomizationChances chances{30, 40};
    EXPECT_EQ(chances.GiveChance(CustomizationCategoryTab::Hat), 30);
    EXPECT_EQ(chances.GiveChance(CustomizationCategoryTab::Eye), 40);
    // A tab without a chance of its own reports 100, and so does NotInTab.
    for (const auto tab : {CustomizationCategoryTab::Beard, CustomizationCategoryTab::Hair,
                           CustomizationCategoryTab::Body, CustomizationCategoryTab::NotInTab})
        EXPECT_EQ(chances.GiveChance(tab), 100);
}

TEST(CustomizationDataTest, SlotKeysAreJoinedOnceAndTheFirstIsTheCategory) {
    PartConfig single;
    single.parts = {"hair"};
    EXPECT_EQ(single.GetPartsKeys(), "hair");
    PartConfig cap;
    cap.parts = {"hat", "hair"};
    EXPECT_EQ(cap.GetCategoryKey(), "hat");
    EXPECT_EQ(cap.GetPartsKeys(), "hat-hair");
    // The joined key is built on the first call and then kept, so the late "beard" does not show.
    // Parts must be complete before GetPartsKeys is first called.
    cap.parts.push_back("beard");
    EXPECT_EQ(cap.GetPartsKeys(), "hat-hair");
}

class ColourTableTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Object::DestroyImmediate(part); }
    engine::Renderer* AddRenderer(const std::string& name, std::vector<std::string> materials) {
        engine::GameObject* child = engine::GameObject::Create(name);
        // Being a child of the part lets the table find the renderer, and lets TearDown destroy it
        // along with the part.
        child->transform()->SetParent(part->transform(), false);
        auto* renderer = child->AddComponent<engine::MeshRenderer>();
        std::vector<std::shared_ptr<engine::Material>> slots;
        for (const std::string& m : materials) {
            auto material = std::make_shared<engine::Material>();
            material->name = m;
            // An empty name leaves a null slot, so the materials after it keep their slot numbers.
            slots.push_back(m.empty() ? nullptr : material);
        }
        renderer->SetSharedMaterials(std::move(slots));
        return renderer;
    }
    // A slot that was never coloured reads as all zeros. Black hair is (0, 0, 0, 1), so the alpha
    // tells black from untouched.
    static engine::Color Colour(const engine::Renderer* renderer, int slot) {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block, slot);
        return block.GetColor("_Color");
    }

    engine::GameObject* part = engine::GameObject::Create("Part");
    std::shared_ptr<SkinColorInfo> table = testing::SwapperRigColours();
};

TEST_F(ColourTableTest, EachGroupColoursTheFirstTaggedMaterialOfARenderer) {
    // Slot 0 is null and must be passed over. Slot 1 takes the skin colour, slot 2 stays bare as
    // the second skin material, and slot 3 still gets the hair colour because each group searches
    // by itself.
    engine::Renderer* face = AddRenderer("Face", {"", "M_Face_skin", "M_Ears_skin", "M_Brows_hair"});
    engine::Renderer* sparks = AddRenderer("Sparks", {"M_Sparks_hair"});
    // The particle system alone keeps this renderer uncoloured; its material carries the hair tag
    // like the others.
    sparks->gameObject()->AddComponent<engine::ParticleSystem>();
    const int indices[] = {1, 2};
    table->ApplyMaterialColor(*part, indices);
    EXPECT_EQ(Colour(face, 1), engine::Color(0.6f, 0.4f, 0.2f, 1));
    EXPECT_EQ(Colour(face, 2), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(Colour(face, 3), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Colour(sparks, 0), engine::Color(0, 0, 0, 0));
}

TEST_F(ColourTableTest, IndicesFromTheServerWrapEvenWhenNegative) {
    engine::Renderer* hair = AddRenderer("Hair", {"M_Long_hair"});
    struct Case {
        int index;
        engine::Color expected;
    };
    // The hair group has three colours: 0 black, 1 yellow, 2 red. So 4 wraps to 1, -1 to 2 and -3
    // to 0. The smallest int leaves a remainder of -2, and adding 3 gives 1; it cannot be negated
    // first, since that overflows.
    const Case cases[] = {{1, {1, 1, 0, 1}}, {4, {1, 1, 0, 1}}, {-1, {1, 0, 0, 1}}, {-3, {0, 0, 0, 1}},
                          {std::numeric_limits<int>::min(), {1, 1, 0, 1}}};
    for (const Case& c : cases) {
        const int indices[] = {0, c.index};
        table->ApplyMaterialColor(*part, indices);
        EXPECT_EQ(Colour(hair, 0), c.expected) << c.index;
    }
}

TEST_F(ColourTableTest, AGroupWithoutColoursLeavesThePartAsItIs) {
    engine::Renderer* hair = AddRenderer("Hair", {"M_Long_hair"});
    // With no colours there is nothing to wrap the index by, as a remainder by zero is undefined.
    // The group has to be skipped before that.
    table->materialGroups[1].colors.clear();
    const int indices[] = {0, 1};
    table->ApplyMaterialColor(*part, indices);
    EXPECT_EQ(Colour(hair, 0), engine::Color(0, 0, 0, 0));
}

// An authoring object hands out only records that carry an appearance, and keeps only records.
struct DressedRecord : ObjDesc, ICustomizableCharacter {
    CharacterPartSelection selection;
    CharacterPartSelection GetCharacterPartSelection() const override { return selection; }
    void SetCharacterPartSelection(const CharacterPartSelection& value) override { selection = value; }
};
// Has an appearance but is no ObjDesc, so the container has no record to store.
struct LooseLooks : ICustomizableCharacter {
    CharacterPartSelection GetCharacterPartSelection() const override { return {}; }
    void SetCharacterPartSelection(const CharacterPartSelection&) override {}
};

TEST(CustomizationDataTest, TheEditorContainerHandsOutOnlyRecordsWithAnAppearance) {
    engine::GameObject* object = engine::GameObject::Create("Authoring");
    auto* container = object->AddComponent<CustomizableCharacterEditorDataContainer>();
    // Written straight to the field, past the setter, so the getter itself has to notice that a
    // plain ObjDesc has no appearance.
    container->scriptableObjectData = std::make_shared<ObjDesc>();
    EXPECT_EQ(container->CustomizableCharacter(), nullptr) << "a record without an appearance";

    const auto dressed = std::make_shared<DressedRecord>();
    container->SetCustomizableCharacter(dressed);
    EXPECT_EQ(container->CustomizableCharacter(), dressed);
    EXPECT_EQ(container->scriptableObjectData, dressed);

    // The dressed record is still held at this point, so the setter must clear it rather than
    // ignore the unsuitable value.
    container->SetCustomizableCharacter(std::make_shared<LooseLooks>());
    EXPECT_EQ(container->scriptableObjectData, nullptr) << "not a record: nothing is kept";
    EXPECT_EQ(container->CustomizableCharacter(), nullptr);
    engine::Object::DestroyImmediate(object);
}

}  // namespace
}  // namespace tolvan
