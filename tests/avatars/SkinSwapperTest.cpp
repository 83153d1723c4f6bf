// Dressing a character model: slots and their defaults, anchored parts, bones, colours,
// decals, whole appearances in and out, and seeded random looks.

#include "avatars/SkinSwapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/ModuleSender.h"
#include "engine/scene/Template.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "protocol/CharacterPartSelectionRequestModule.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "support/SwapperRig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace tolvan {
namespace {

// Exercises SkinSwapper on a model that is rebuilt for each test. Parts go on by prefab name, by
// id or as a whole look, and the result is read back from the slot map, the renderers' property
// blocks or the returned CharacterPartSelection. The fixture's root and swapper belong together: a
// test that destroys root has to replace both pointers before it calls a helper again. Delayed
// work, such as the mesh update callback and the end of the puff effect, moves on only when a test
// runs frames on player.
class SkinSwapperTest : public ::testing::Test {
protected:
    // MakeSwapperRig fills root through its reference argument and returns the component, so both
    // pointers are set by this one call.
    void SetUp() override { swapper = testing::MakeSwapperRig(root); }
    // Destroys whichever model root points at now, which is why tests that swap the model store
    // the new one in the same member.
    void TearDown() override { engine::Object::DestroyImmediate(root); }

    // An empty slot reads as "-", so expectations can compare plain strings. A part that takes two
    // slots gives its name for both: with Hat_Cap on, "hat" and "hair" both return "Hat_Cap".
    std::string Worn(const std::string& slot) const {
        const auto& worn = swapper->GetCurrentVisualSelection();
        const auto found = worn.find(slot);
        return found == worn.end() ? std::string("-") : found->second.config->prefabName;
    }
    // The slot must be filled, because at() throws on a missing key. The raw pointer does not
    // notice when the part is replaced, so wrap it in a Handle to watch for that.
    engine::GameObject* WornObject(const std::string& slot) const {
        return swapper->GetCurrentVisualSelection().at(slot).obj.Get();
    }
    // A set drops order and duplicates. Use it to compare looks, but count in partIds itself when
    // a repeated id matters.
    std::set<int32_t> Ids(const CharacterPartSelection& selection) const {
        return {selection.partIds.begin(), selection.partIds.end()};
    }
    // Here slot is the index of a material on the renderer, not a slot key such as "hair". A block
    // in which no colour was set reads as all zeros.
    engine::Color SlotColour(engine::GameObject* part, int slot) const {
        engine::MaterialPropertyBlock block;
        part->GetComponent<engine::Renderer>()->GetPropertyBlock(block, slot);
        return block.GetColor("_Color");
    }

    // Declared before player because members are initialised in declaration order and player is
    // built from this clock.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Player player{clock};
    engine::GameObject* root = nullptr;
    SkinSwapper* swapper = nullptr;
};

// The developer panel: a labelled dropdown a slot key, its options the key's parts and
// "Remove", showing what is worn; a choice dresses the model, and a slot emptied from the
// panel stays empty, so the dropdowns never show a part the model does not wear.
nlohmann::json PanelDropdown() {
    // DropdownOf tells the dropdowns apart by the text of this Label child, so the prefab cannot
    // do without it.
    return {{"name", "Drop"},
            {"components", {{{"$type", "Engine.Dropdown"}}}},
            {"children", {{{"name", "Label"}, {"components", {{{"$type", "Engine.Text"}}}}}}}};
}

// Compares the first Text found below each dropdown with the key and returns the first match. The
// null result is also used as proof that no panel has been made yet.
engine::Dropdown* DropdownOf(engine::GameObject& root, const std::string& key) {
    for (engine::Dropdown* dropdown : root.GetComponentsInChildren<engine::Dropdown>(true))
        if (const auto* label = dropdown->gameObject()->GetComponentInChildren<engine::Text>(true);
            label != nullptr && label->text() == key)
            return dropdown;
    return nullptr;
}

// Keeps the order of the options, since their positions are the numbers that SetValue takes and
// value returns.
std::vector<std::string> OptionTexts(const engine::Dropdown& dropdown) {
    std::vector<std::string> texts;
    for (const auto& option : dropdown.options()) texts.push_back(option.text);
    return texts;
}

TEST_F(SkinSwapperTest, TheDeveloperPanelShowsAndChangesWhatIsWornWithoutRefillingSlots) {
    engine::Object::DestroyImmediate(root);
    nlohmann::json tree = testing::SwapperRigTree();
    // The reference names its target by path. The Panel child it points to is added to the tree
    // below, before anything is instantiated.
    tree["components"][0]["UI"] = {{"$path", "Panel"}, {"$type", "Engine.RectTransform"}};
    tree["components"][0]["dropdownPrefab"] = PanelDropdown();
    tree["children"].push_back({{"name", "Panel"}, {"transform", {{"$type", "Engine.RectTransform"}}}});
    root = engine::Template(tree).Instantiate();
    // The pointer from SetUp died with the first model, so it is fetched again from the new one.
    swapper = root->GetComponent<SkinSwapper>();

    engine::Dropdown* hair = DropdownOf(*root, "hair");
    engine::Dropdown* hat = DropdownOf(*root, "hat");
    engine::Dropdown* tail = DropdownOf(*root, "tail");
    ASSERT_NE(hair, nullptr);
    ASSERT_NE(hat, nullptr);
    ASSERT_NE(tail, nullptr);
    // The order gives the indices used below: 0 is Hair_Long, 1 is Hair_Short, 2 is Hat_Cap and 3
    // is Remove. The cap is listed under hair because it takes that slot as well.
    EXPECT_EQ(OptionTexts(*hair), (std::vector<std::string>{"Hair_Long", "Hair_Short", "Hat_Cap", "Remove"}));
    EXPECT_EQ(hair->value(), 0) << "the worn long hair";
    EXPECT_EQ(tail->value(), 1) << "nothing worn: Remove";

    hair->SetValue(1);
    EXPECT_EQ(Worn("hair"), "Hair_Short");
    // A part picked elsewhere shows in the dropdown of every key it takes.
    swapper->PickPart("Hat_Cap");
    EXPECT_EQ(hair->value(), 2);
    EXPECT_EQ(hat->value(), 0);
    // Remove is the last option, so size minus one selects it however many hats there are.
    hat->SetValue(static_cast<int>(hat->options().size()) - 1);
    EXPECT_EQ(Worn("hat"), "-");
    EXPECT_EQ(Worn("hair"), "-") << "no default comes back while the panel is there";
}

TEST_F(SkinSwapperTest, WithoutALayoutThePanelComesOnceUnderTheModelAndItsButtonHandsOverTheLook) {
    engine::Object::DestroyImmediate(root);
    nlohmann::json tree = testing::SwapperRigTree();
    tree["components"][0]["dropdownPrefab"] = PanelDropdown();
    tree["components"][0]["uiPrefab"] = {{"name", "DevPanel"},
                                         {"children", {{{"name", "Done"}, {"components", {{{"$type", "Engine.Button"}}}}}}}};
    root = engine::Template(tree).Instantiate();
    swapper = root->GetComponent<SkinSwapper>();
    EXPECT_EQ(DropdownOf(*root, "hair"), nullptr) << "nothing at creation without a layout";

    std::vector<CharacterPartSelection> finished;
    swapper->CreateUI([&](const CharacterPartSelection& look) { finished.push_back(look); });
    // The second call passes no callback, yet the button still reports to the one given first.
    swapper->CreateUI();
    EXPECT_EQ(root->GetComponentsInChildren<engine::Button>(true).size(), 1u) << "the same panel, shown again";
    engine::Dropdown* hair = DropdownOf(*root, "hair");
    ASSERT_NE(hair, nullptr);
    hair->SetValue(1);
    root->GetComponentInChildren<engine::Button>(true)->onClick.Invoke();
    ASSERT_EQ(finished.size(), 1u);
    // The hair was changed after CreateUI, so equality here shows that the look is read when the
    // button is pressed and not when the panel is made.
    EXPECT_EQ(finished[0], swapper->GetCurrentCustomization());
    EXPECT_TRUE(Ids(finished[0]).contains(150011));
}

TEST_F(SkinSwapperTest, AWokenModelWearsTheFemaleDefault) {
    EXPECT_EQ(Worn("hair"), "Hair_Long");
    EXPECT_EQ(Worn("body"), "Body_Shirt");
    EXPECT_EQ(Worn("head"), "Head_Round");
    EXPECT_EQ(Worn("eyes"), "Face_Eyes");
    EXPECT_EQ(swapper->GetEyeConfig(), EyeConfig::FemaleDefaultConfig());
    swapper->ApplyMaleDefault();
    EXPECT_EQ(Worn("hair"), "Hair_Short");
    EXPECT_EQ(Worn("body"), "Body_Dress");
    EXPECT_EQ(swapper->GetEyeConfig(), EyeConfig::MaleDefaultConfig());
}

TEST_F(SkinSwapperTest, SharedSlotsTakeOffTheWholePartAndRefillTheRest) {
    // The picks go on in order, then removeSlot is emptied unless it is an empty string. The last
    // two fields are the names expected from Worn, with "-" for a bare slot.
    struct Case {
        const char* name;
        std::vector<std::string> picks;
        std::string removeSlot;
        std::string hat, hair;
    };
    // In the second row the cap fills hat and hair. Hat_Straw needs only the hat slot, but the cap
    // leaves both, and the bare hair slot gets its default Hair_Long. In the third row the hat
    // slot stays bare because it has no default. A slot that is itself removed is not refilled, as
    // the last row shows.
    const Case cases[] = {
        {"a two-slot part frees the hair", {"Hat_Cap"}, "", "Hat_Cap", "Hat_Cap"},
        {"a one-slot hat takes the cap off whole", {"Hat_Cap", "Hat_Straw"}, "", "Hat_Straw", "Hair_Long"},
        {"new hair takes the cap off whole", {"Hat_Cap", "Hair_Short"}, "", "-", "Hair_Short"},
        {"removing the hat refills the hair only", {"Hat_Cap"}, "hat", "-", "Hair_Long"},
        {"removing the hair leaves it empty", {}, "hair", "-", "-"},
    };
    for (const Case& c : cases) {
        // Each row starts from a new model, since parts worn in one row would change which slots
        // the next one frees.
        engine::Object::DestroyImmediate(root);
        swapper = testing::MakeSwapperRig(root);
        for (const std::string& pick : c.picks) swapper->PickPart(pick);
        if (!c.removeSlot.empty()) swapper->RemovePart(c.removeSlot);
        EXPECT_EQ(Worn("hat"), c.hat) << c.name;
        EXPECT_EQ(Worn("hair"), c.hair) << c.name;
    }
}

TEST_F(SkinSwapperTest, AnAnchoredPartWaitsForItsAnchorAndThenRidesTheBone) {
    // The head slot is not refilled after an explicit removal, so the glasses find no anchor when
    // they are put on.
    swapper->RemovePart("head");
    swapper->PickPart("Glasses_Round");
    // The glasses use the key "eye", while the face decal sits under "eyes". Keeping this pointer
    // across the next pick checks that the same object is moved and not made anew.
    engine::Transform* glasses = WornObject("eye")->transform();
    EXPECT_EQ(glasses->parent(), swapper->transform());
    EXPECT_EQ(glasses->localPosition(), engine::Vector3(0, 0, 0));

    swapper->PickPart("Head_Round");
    EXPECT_EQ(glasses->parent(), swapper->Bone("E_Head_Jt"));
    EXPECT_EQ(glasses->localPosition(), engine::Vector3(0.0f, 0.1f, 0.2f));
}

TEST_F(SkinSwapperTest, SkinnedPartsBindToTheModelsBonesByName) {
    testing::LogCapture log;
    auto* face = WornObject("eyes")->GetComponent<engine::SkinnedMeshRenderer>();
    // Without this check a missing bone would let the comparison below pass as null against null.
    ASSERT_NE(swapper->Bone("E_Head_Jt"), nullptr);
    EXPECT_EQ(face->rootBone.Get(), swapper->Bone("E_Head_Jt"));
    ASSERT_EQ(face->bones.size(), 1u);
    EXPECT_EQ(face->bones[0].Get(), swapper->Bone("E_Head_Jt"));
    EXPECT_FALSE(log.AnyContains("Could not match bone"));

    swapper->PickPart("Tail_Fluffy");
    auto* tail = WornObject("tail")->GetComponent<engine::SkinnedMeshRenderer>();
    // The array keeps an entry for the unmatched bone, because a skinned mesh refers to its bones
    // by position.
    ASSERT_EQ(tail->bones.size(), 1u);
    EXPECT_FALSE(tail->bones[0]) << "worn all the same, with that bone position empty";
    EXPECT_TRUE(log.AnyContains("Could not match bone with name: Tail_Jt")) << log.Output();
}

// With three colours, 4 wraps to index 1, and -1 and -4 both wrap to index 2. The plain % operator
// gives -1 for both negatives, which would lie before the table.
TEST_F(SkinSwapperTest, ColourIndicesWrapIntoTheTable) {
    struct Case {
        int hair;
        engine::Color expected;
    };
    // Three hair colours: black, yellow, red.
    const Case cases[] = {{0, {0, 0, 0, 1}}, {4, {1, 1, 0, 1}}, {-1, {1, 0, 0, 1}}, {-4, {1, 0, 0, 1}}};
    for (const Case& c : cases) {
        swapper->SetColors(1, c.hair);
        EXPECT_EQ(SlotColour(WornObject("hair"), 0), c.expected) << c.hair;
    }
    // Of two materials bearing the tag only the first takes the colour.
    EXPECT_EQ(SlotColour(WornObject("body"), 0), engine::Color(0.6f, 0.4f, 0.2f, 1));
    EXPECT_EQ(SlotColour(WornObject("body"), 1), engine::Color(0, 0, 0, 0));
}

// The four placement values differ, so a mix-up between the offset and the rotation would show.
TEST_F(SkinSwapperTest, EyeDecalsTakeTheEyePlacement) {
    const EyeConfig eyes(0.1f, 0.2f, 0.3f, 0.4f);
    swapper->SetEyeConfig(eyes);
    engine::MaterialPropertyBlock block;
    WornObject("eyes")->GetComponent<engine::Renderer>()->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_OffsetH"), 0.1f);
    EXPECT_FLOAT_EQ(block.GetFloat("_Rotation"), 0.4f);
    EXPECT_TRUE(swapper->HasActiveCustomizationShader(SkinSwapperCustomizationShaderId::UvTransformedDecal, BodyPart::Eyes));
    EXPECT_FALSE(swapper->HasActiveCustomizationShader(SkinSwapperCustomizationShaderId::UvTransformedDecal, BodyPart::Mouth));
}

TEST_F(SkinSwapperTest, AnAppearanceGoesOnAndComesBackOff) {
    const CharacterPartSelection look({150011, 150031, 150060, 150021}, 1, 2, MouthConfig(0.2f, 0.3f, 0.4f, 0.5f),
                                      EyeConfig(0.6f, 0.7f, 0.8f, 0.9f));
    int updates = 0;
    // Counts the calls: none may come during SetCurrentCustomization, and exactly one after two
    // frames, although four parts went on.
    swapper->OnDelayedMeshUpdate() = [&] { ++updates; };
    swapper->SetCurrentCustomization(look);
    EXPECT_EQ(Worn("eyes"), "-");  // not listed, so taken off and not refilled
    const CharacterPartSelection back = swapper->GetCurrentCustomization();
    // Compared as sets, because the order in which worn parts are reported need not match the
    // order in the look.
    EXPECT_EQ(Ids(back), Ids(look));
    EXPECT_EQ(back.skinColor, 1);
    EXPECT_EQ(back.hairColor, 2);
    EXPECT_EQ(back.eyeConfig, look.eyeConfig);
    EXPECT_EQ(back.mouthConfig, look.mouthConfig);
    EXPECT_EQ(updates, 0);
    player.Frame();
    player.Frame();
    EXPECT_EQ(updates, 1);

    // The same look again puts every part on anew.
    const engine::Handle<engine::GameObject> hair(WornObject("hair"));
    swapper->SetCurrentCustomization(look);
    // The old hair is checked only after a frame, which leaves room for a destruction that is put
    // off until the frame ends.
    player.Frame();
    EXPECT_FALSE(hair);
    EXPECT_EQ(Worn("hair"), "Hair_Short");
}

TEST_F(SkinSwapperTest, PartsWithoutDescIdOrRecordAreLeftOutAndLogged) {
    testing::LogCapture log;
    swapper->PickPart("Mouth_Plain");
    // The explicit int32_t selects the overload that takes an id. No part has the id 42, so
    // nothing is put on and only the log shows the attempt.
    swapper->PickPart(int32_t{42});
    const CharacterPartSelection worn = swapper->GetCurrentCustomization();
    EXPECT_EQ(std::count(worn.partIds.begin(), worn.partIds.end(), 0), 0);
    EXPECT_TRUE(log.AnyContains("DescId is 0 for customization item Mouth_Plain")) << log.Output();
    EXPECT_TRUE(log.AnyContains("SkinSwapper.PickPart(): Found no desc for partDescId 42(none)")) << log.Output();
}

TEST_F(SkinSwapperTest, ATwoSlotPartIsReportedOnce) {
    // The cap sits in the slot map twice, under hat and hair, so a plain walk over the map would
    // list its id 150020 twice.
    swapper->PickPart("Hat_Cap");
    const CharacterPartSelection worn = swapper->GetCurrentCustomization();
    EXPECT_EQ(std::count(worn.partIds.begin(), worn.partIds.end(), 150020), 1);
}

TEST_F(SkinSwapperTest, SubmittingSendsTheAppearance) {
    testing::RecordingModuleSender sender;
    ModuleSender::Install(&sender);
    const CharacterPartSelection look = swapper->GetCurrentCustomization();
    SkinSwapper::SubmitCustomization(look, true);
    // Uninstalled before the assertions: a failing ASSERT returns from the test at once and would
    // leave a pointer to the dead local sender behind.
    ModuleSender::Uninstall(&sender);
    const auto sent = sender.Sent<protocol::CharacterPartSelectionRequestModule>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]->isPermanent);
    ASSERT_TRUE(sent[0]->selection);
    EXPECT_EQ(CharacterPartSelection::FromNetworkModule(*sent[0]->selection), look);
}

TEST_F(SkinSwapperTest, ARandomLookDependsOnItsSeedAlone) {
    // The state is compared again after the draw, which shows that the look comes from a generator
    // of its own and other users of the shared one are not disturbed.
    const engine::Rng::State shared = engine::Random::GetState();
    swapper->SetColors(1, 0);
    swapper->RandomizeCustomization(7, nullptr, nullptr);
    const CharacterPartSelection first = swapper->GetCurrentCustomization();
    EXPECT_EQ(engine::Random::GetState(), shared) << "the shared generator moved";
    EXPECT_EQ(first.skinColor, 1);
    EXPECT_EQ(Worn("tail"), "-") << "only hat, eye, beard, hair and body are drawn";

    engine::GameObject* otherRoot = nullptr;
    SkinSwapper* again = testing::MakeSwapperRig(otherRoot);
    // The colours are set as on the first model, because the skin colour is not drawn and would
    // otherwise make the two looks differ.
    again->SetColors(1, 0);
    again->RandomizeCustomization(7, nullptr, nullptr);
    EXPECT_EQ(again->GetCurrentCustomization(), first);
    engine::Object::DestroyImmediate(otherRoot);
}

TEST_F(SkinSwapperTest, ChancesAndTheBlacklistNarrowTheDraw) {
    const CustomizationChances never{0, 0};
    // 150010 is Hair_Long. With it ruled out and the hat chance at zero, Hair_Short is the one
    // result left for the hair slot.
    const std::vector<int32_t> noLongHair = {150010};
    for (int seed = 0; seed < 20; ++seed) {
        engine::Object::DestroyImmediate(root);
        swapper = testing::MakeSwapperRig(root);
        swapper->RemovePart("hat");
        swapper->RandomizeCustomization(seed, &noLongHair, &never);
        EXPECT_EQ(Worn("eye"), "-") << seed;
        EXPECT_EQ(Worn("hat"), "-") << seed;
        EXPECT_EQ(Worn("hair"), "Hair_Short") << seed;
    }
    EXPECT_EQ(SkinSwapper::FilterPartlist({swapper->GetConfig("Hair_Long")}, nullptr).size(), 1u);
}

TEST_F(SkinSwapperTest, TheDressPuffAppearsAtTheNewPartAndAMouthsAtTheHead) {
    // The expected mouth position is this bone position plus (-0.25, 0.12, 0), so it shows that
    // the mouth puff follows the bone.
    swapper->Bone("E_Head_Jt")->SetPosition(engine::Vector3(0, 2, 0));
    // The child is there to check that the layer is set on the whole effect and not just on its
    // top object.
    const engine::Template puff(nlohmann::json{{"name", "Puff"}, {"children", {{{"name", "Spark"}}}}});
    struct Case {
        const char* part;
        engine::Vector3 at;
    };
    const Case cases[] = {{"Hat_Straw", {0, 1.5f, 0}}, {"Mouth_Plain", {-0.25f, 2.12f, 0}}};
    for (const Case& c : cases) {
        swapper->PickPart(c.part);
        EXPECT_EQ(swapper->GetDressCenterPosition(*swapper->GetConfig(c.part)), c.at) << c.part;
        swapper->PlayDressChangeEffect(*swapper->GetConfig(c.part), &puff);
    }
    const engine::Handle<engine::GameObject> shown(engine::GameObject::Find("Puff(Clone)"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->layer(), SkinSwapper::FullscreenUILayer);
    EXPECT_EQ(shown->transform()->GetChild(0)->gameObject()->layer(), SkinSwapper::FullscreenUILayer);
    // Runs a little past the three seconds in steps of 0.1. Two puffs were played, so the last
    // search by name also proves that the other one is gone.
    player.RunFor(3.2, 0.1);
    EXPECT_FALSE(shown) << "gone after three seconds";
    EXPECT_FALSE(engine::GameObject::Find("Puff(Clone)"));
}

}  // namespace
}  // namespace tolvan
