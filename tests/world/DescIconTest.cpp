// The icon of any desc: the first rule that matches its class decides.

#include <memory>

#include <gtest/gtest.h>

#include "avatars/records/CustomizationDesc.h"
#include "buildings/records/BuildingDesc.h"
#include "npc/records/CompanionDesc.h"
#include "social/records/EmoteDesc.h"
#include "support/LogCapture.h"
#include "world/records/ConsumableDesc.h"
#include "world/visual/DescIconGenerator.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/records/SceneGroupDesc.h"
#include "world/desc/StaticObjDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// The name is what the expectations compare, so it stands for the picture itself. The size is the
// same for all sprites made here.
engine::SpriteRef Sprite(const char* name) { return engine::Sprite::Create(name, {128, 128}); }

// Names each picture after what it was made from, so a test can tell which was asked for.
class NamingGenerator : public DescIconGenerator {
public:
    // The variant and the width go into the name, so "building v1 128" shows that the lookup asked
    // for variant 1 at the width it was given. The height is ignored.
    engine::SpriteRef CreateIconFromBuilding(const BuildingDesc&, int variant, int w, int) override {
        return Sprite(("building v" + std::to_string(variant) + " " + std::to_string(w)).c_str());
    }
    engine::SpriteRef CreateIconFromCompanion(const CompanionDesc&, int, int) override { return Sprite("companion"); }
    engine::SpriteRef CreateIconFromCopy(const SpawnableObjectDesc&, int, int) override { return Sprite("copy"); }
    engine::SpriteRef CreateIconFromCustomizationAsSprite(const CustomizationDesc&, int, int) override {
        return Sprite("part");
    }
};

class DescIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The front end is made once and TearDown leaves it in place, so descs registered by one
        // test can still be there in the next. Give a new test ids that the others do not use.
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        DescIconGenerator::Install(std::make_shared<NamingGenerator>());
    }
    // The installed generator is shared by the whole process, so the naming one has to be taken
    // out again.
    void TearDown() override { DescIconGenerator::Install(nullptr); }

    template <typename T>
    static std::shared_ptr<T> Make(int32_t id) {
        auto desc = std::make_shared<T>();
        // The id must be set before Register, which refuses ids that are not positive. Other
        // fields can be filled in afterwards, because the database refers to the same object that
        // the test gets back.
        desc->id = id;
        FrontEnd::Instance()->DesignDB().Register(desc);
        return desc;
    }
    static std::string IconName(const ObjDesc* desc, bool& generated) {
        generated = true;  // must be cleared by every call
        const auto icon = RecordExtensionMethods::GetIcon(desc, generated, 128, 128);
        return icon ? icon->name : "none";
    }
};

TEST_F(DescIconTest, EachKindShowsItsOwnIcon) {
    auto item = Make<ItemDesc>(20052);
    item->Icon = Sprite("bread");
    auto recipe = Make<RecipeDesc>(80002);
    // The recipe gets no icon of its own. Its result names item 20052, so the lookup goes through
    // the database to that item and ends at "bread".
    recipe->result = DescAmount(20052, 1);
    auto group = Make<SceneGroupDesc>(210001);
    group->Icon = Sprite("small");
    // With both pictures set, the big one wins over "small".
    group->BigIcon = Sprite("map");
    auto emote = Make<EmoteDesc>(180001);
    emote->EmoteSprite = Sprite("wave");
    auto other = Make<ConsumableDesc>(20100);
    // This type does not add a building, so the consumable's own icon is used and its param plays
    // no part.
    other->type = ConsumableType::GAIN_EXTRA_FERTILIZER;
    other->Icon = Sprite("fertilizer");

    bool generated = false;
    EXPECT_EQ(IconName(item.get(), generated), "bread");
    EXPECT_FALSE(generated);
    EXPECT_EQ(IconName(recipe.get(), generated), "bread");
    EXPECT_EQ(IconName(group.get(), generated), "map");
    EXPECT_EQ(IconName(emote.get(), generated), "wave");
    EXPECT_EQ(IconName(other.get(), generated), "fertilizer");
    // A null desc is accepted: it gives no icon, and the flag is still cleared from the true that
    // IconName puts in.
    EXPECT_EQ(IconName(nullptr, generated), "none");
    EXPECT_FALSE(generated);
}

TEST_F(DescIconTest, ObjectsWithoutAnOverrideGetAPictureMadeForTheCall) {
    auto building = Make<BuildingDesc>(230061);
    auto companion = Make<CompanionDesc>(70002);
    auto tree = Make<StaticObjDesc>(30005);
    auto part = Make<CustomizationDesc>(150007);

    bool generated = false;
    EXPECT_EQ(IconName(building.get(), generated), "building v1 128");
    EXPECT_TRUE(generated);
    EXPECT_EQ(IconName(companion.get(), generated), "companion");
    EXPECT_TRUE(generated);
    // A static object has no rule of its own among the generator's methods and is drawn through
    // the general copy of a spawnable object.
    EXPECT_EQ(IconName(tree.get(), generated), "copy");
    EXPECT_TRUE(generated);
    EXPECT_EQ(IconName(part.get(), generated), "part");
    EXPECT_TRUE(generated);

    // An override beats the generator, which is still installed at this point, and the flag turns
    // back to false because nothing was made.
    building->OverrideIcon = Sprite("barn");
    EXPECT_EQ(IconName(building.get(), generated), "barn");
    EXPECT_FALSE(generated);

    // Until the icon snapshots are installed nothing is made and nothing claims to be.
    DescIconGenerator::Install(nullptr);
    EXPECT_EQ(IconName(companion.get(), generated), "none");
    EXPECT_FALSE(generated);
}

TEST_F(DescIconTest, AStorageConsumableShowsTheBuildingItAdds) {
    auto building = Make<BuildingDesc>(230001);
    building->OverrideIcon = Sprite("plot");
    auto consumable = Make<ConsumableDesc>(20101);
    consumable->type = ConsumableType::ADD_BUILDING_TO_STORAGE;
    // For this type param is a desc id: the icon comes from building 230001, so the answer is
    // "plot" and not the consumable's "own".
    consumable->param = 230001;
    consumable->Icon = Sprite("own");
    bool generated = false;
    EXPECT_EQ(IconName(consumable.get(), generated), "plot");

    consumable->param = 999;  // unknown building: no icon
    EXPECT_EQ(IconName(consumable.get(), generated), "none");
}

// Design data that points a storage consumable at itself must not hang the lookup.
TEST_F(DescIconTest, AConsumablePointingAtItselfEndsWithoutAnIcon) {
    testing::LogCapture log;
    auto consumable = Make<ConsumableDesc>(20102);
    consumable->type = ConsumableType::ADD_BUILDING_TO_STORAGE;
    // Following param leads back to the same consumable, so without a stop the lookup would go
    // round forever. It has to end with no icon and a logged error.
    consumable->param = 20102;
    bool generated = false;
    EXPECT_EQ(IconName(consumable.get(), generated), "none");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "GetIcon: consumable"));
}

}  // namespace
}  // namespace tolvan
