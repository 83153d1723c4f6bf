/*
 * Fills template fields from JSON, either with a tree written in place or from a template asset
 * that a "$ref" points to. ReadField picks the way: anything but an object with "$ref" goes to
 * ReadInlineTree, and a reference is loaded through the asset manager. ReadList applies ReadField
 * to each entry.
 */
#include "world/assets/TemplateAsset.h"

#include <string>
#include <utility>

#include "engine/app/Log.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/TypeBuilder.h"
#include "world/assets/AssetManager.h"

namespace tolvan {

namespace {

// Null replaces the old value with an empty template, while any other non-object only reports an
// error and leaves `into` as it was.
void ReadInlineTree(engine::Template& into, const nlohmann::json& json, engine::ReadContext& context) {
    if (json.is_null()) {
        into = engine::Template();
    } else if (!json.is_object()) {
        context.Error("expected a template object or null");
    } else if (auto shared = context.Share(json)) {
        // Read while a template is built: every copy of it holds the same inner tree.
        into = engine::Template::Share(std::move(shared));
    } else {
        into = engine::Template(json);
    }
}

}  // namespace

void TemplateAsset::RegisterType() {
    // The initializer of a function-local static runs once, so repeated calls, one for each
    // reference read, register the type a single time.
    static const bool registered = [] {
        // Inline only: a template asset that pointed at another could make a loop.
        engine::TypeRegistry::Register<TemplateAsset>("Tolvan.TemplateAsset")
            .FieldWith("Template", [](TemplateAsset& asset, const nlohmann::json& json, engine::ReadContext& context) {
                ReadInlineTree(asset.Template, json, context);
            });
        return true;
    }();
    (void)registered;
}

void TemplateAsset::ReadField(engine::Template& into, const nlohmann::json& json, engine::ReadContext& context) {
    if (!json.is_object() || !json.contains("$ref")) {
        ReadInlineTree(into, json, context);
        return;
    }
    engine::AssetRef ref;
    try {
        ref = json.get<engine::AssetRef>();
    } catch (const nlohmann::json::exception& error) {
        context.Error(std::string("expected a reference to a template asset: ") + error.what());
        return;
    }
    // Registering here, ahead of the load, means that no start-up code has to do it before the
    // first reference is read.
    RegisterType();
    auto asset = AssetManager::Instance().GetByPath<TemplateAsset>(ref.bundle, ref.path);
    if (!asset) {
        // Only this field is lost, as with a template of the wrong class.
        engine::Debug::LogErrorFormat("Reading {}: the template asset {}:{} did not load", context.Where(), ref.bundle,
                                      ref.path);
        into = engine::Template();
        return;
    }
    into = asset->Template;
}

void TemplateAsset::ReadList(std::vector<engine::Template>& into, const nlohmann::json& json,
                             engine::ReadContext& context) {
    into.clear();
    if (json.is_null()) return;
    if (!json.is_array()) return context.Error("expected a list of templates");
    // Each entry gets its slot before it is read, so one whose reference does not load stays as an
    // empty template and later entries keep their index.
    for (const nlohmann::json& entry : json) ReadField(into.emplace_back(), entry, context);
}

}  // namespace tolvan
