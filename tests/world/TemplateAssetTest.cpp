// Template fields read inline or as a reference to a template asset of a bundle, for the
// visual database's records and for the models of spawnable descs alike.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/MemoryAssetBundle.h"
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

}  // namespace
}  // namespace tolvan
