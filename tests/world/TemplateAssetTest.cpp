// Template fields read inline or as a reference to a template asset of a bundle, for the
// visual database's records and for the models of spawnable descs alike.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Player.h"
#include "support/LogCapture.h"
#include "world/assets/AssetManager.h"
#include "world/desc/StaticObjDesc.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {
namespace {

using nlohmann::json;

constexpr const char* BundleName = "test/templates";

json Ref(const std::string& path) { return {{"$ref", {{"bundle", BundleName}, {"path", path}}}}; }

class TemplateAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        TemplateAsset::RegisterType();
        RegisterClientTypes();
        AssetManager::Instance().ClearBundles();
        bundle = std::make_shared<engine::MemoryAssetBundle>(BundleName);
        bundle->Add("Models/Crate.asset", json{{"$type", "Tolvan.TemplateAsset"}, {"Template", {{"name", "Crate"}}}});
        AssetManager::Instance().AddBundle(bundle);
    }
    void TearDown() override { AssetManager::Instance().ClearBundles(); }

    std::shared_ptr<engine::MemoryAssetBundle> bundle;
};

TEST_F(TemplateAssetTest, AFieldReadsNullATreeOrAReference) {
    struct Case {
        json value;
        std::string name;  // "" for an empty template; a value in error leaves the field as it was
        int errors;
    };
    const Case cases[] = {
        {nullptr, "", 0},
        {{{"name", "Inline"}}, "Inline", 0},
        {Ref("Models/Crate.asset"), "Crate", 0},
        {Ref("Models/Missing.asset"), "", 0},  // logged, not an error of the record
        {"Crate", "Before", 1},
        {{{"$ref", "Models/Crate.asset"}}, "Before", 1},
    };
    for (const Case& c : cases) {
        testing::LogCapture log;
        engine::Template read = engine::Template::Parse(R"({"name": "Before"})");
        engine::ReadContext context;
        TemplateAsset::ReadField(read, c.value, context);
        EXPECT_EQ(read.empty() ? "" : read.name(), c.name) << c.value.dump();
        EXPECT_EQ(context.ErrorCount(), c.errors) << c.value.dump();
        if (c.name.empty() && c.errors == 0 && !c.value.is_null()) {
            EXPECT_TRUE(log.Contains(engine::LogType::Error, "Models/Missing.asset did not load"));
        }
    }
}

TEST_F(TemplateAssetTest, ASpawnableModelMayBeATemplateAsset) {
    bundle->Add("Descs/Crate.asset", json{{"$type", "Tolvan.StaticObjDesc"}, {"Model", Ref("Models/Crate.asset")}});
    auto desc = AssetManager::Instance().GetByPath<StaticObjDesc>(BundleName, "Descs/Crate.asset");
    ASSERT_TRUE(desc);
    ASSERT_NE(desc->GetMainModel(), nullptr);
    EXPECT_EQ(desc->GetMainModel()->name(), "Crate");
}

// A component holding a template, as a critter spawner holds its critter's.
class Nest : public engine::Component {
public:
    engine::Template egg;
    engine::Template spare;
};

// A farm builds the same model thousands of times: each copy's inner template is the
// model's own part of the tree, kept alive by the copies, not a copy of it. A value that is
// not the field's own (here one inside it) is still copied, as it may be a temporary.
TEST_F(TemplateAssetTest, CopiesOfATemplateShareTheTemplatesInsideIt) {
    engine::TypeRegistry::Register<Nest>("Tolvan.TestNest")
        .Base<engine::Component>()
        .FieldWith("egg", [](Nest& nest, const json& value, engine::ReadContext& context) {
            TemplateAsset::ReadField(nest.egg, value, context);
        })
        .FieldWith("spare", [](Nest& nest, const json& value, engine::ReadContext& context) {
            TemplateAsset::ReadField(nest.spare, value.at("inner"), context);
        });
    engine::Player player;
    auto model = std::make_unique<engine::Template>(json{
        {"name", "Coop"},
        {"components",
         {{{"$type", "Tolvan.TestNest"}, {"egg", {{"name", "Egg"}}}, {"spare", {{"inner", {{"name", "Spare"}}}}}}}}});
    const json& eggTree = model->tree()["components"][0]["egg"];
    const json& spareTree = model->tree()["components"][0]["spare"]["inner"];
    engine::GameObject* first = model->Instantiate();
    engine::GameObject* second = model->Instantiate();
    ASSERT_TRUE(first != nullptr && second != nullptr);
    const Nest* a = first->GetComponent<Nest>();
    const Nest* b = second->GetComponent<Nest>();
    ASSERT_TRUE(a != nullptr && b != nullptr);
    EXPECT_EQ(&a->egg.tree(), &eggTree);
    EXPECT_EQ(&b->egg.tree(), &eggTree);
    EXPECT_EQ(a->spare.name(), "Spare");
    EXPECT_NE(&a->spare.tree(), &spareTree);
    EXPECT_NE(&a->spare.tree(), &b->spare.tree());

    // The model may go (a bundle unloaded): the copies keep what they hold.
    model.reset();
    EXPECT_EQ(a->egg.name(), "Egg");
    engine::GameObject* hatched = a->egg.Instantiate();
    ASSERT_NE(hatched, nullptr);
    EXPECT_EQ(hatched->name(), "Egg(Clone)");
    for (engine::GameObject* made : {first, second, hatched}) engine::Object::DestroyImmediate(made);
}

}  // namespace
}  // namespace tolvan
