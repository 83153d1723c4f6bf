/*
 * Reads a template field and accepts it only when the template's root carries a component of the
 * wanted class. Read lets TemplateAsset::ReadField produce the tree, searches it with
 * FindRootComponent and then fills both members together, so after a read they are either both set
 * or both empty.
 */
#include <nlohmann/json.hpp>

#include "world/assets/ComponentTemplate.h"

#include "engine/app/Log.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

namespace {

bool IsOfClass(const std::string& actual, std::string_view expectedClass) {
    // Comparing the names first lets a class match itself even when it is not registered; the
    // subclass test needs both types in the registry.
    if (actual == expectedClass) return true;
    const engine::TypeInfo* actualType = engine::TypeRegistry::Find(actual);
    const engine::TypeInfo* expectedType = engine::TypeRegistry::Find(expectedClass);
    return actualType != nullptr && expectedType != nullptr && actualType->IsSubclassOf(*expectedType);
}

}  // namespace

std::string ComponentTemplate::FindRootComponent(const nlohmann::json& tree, std::string_view expectedClass) {
    const auto components = tree.find("components");
    if (components == tree.end() || !components->is_array()) return {};
    // Entries without a string "$type" are passed over, not treated as errors. The first match
    // wins, even if a later component has exactly the expected class.
    for (const nlohmann::json& component : *components) {
        if (!component.is_object()) continue;
        const auto type = component.find("$type");
        if (type == component.end() || !type->is_string()) continue;
        const std::string& actual = type->get_ref<const std::string&>();
        if (IsOfClass(actual, expectedClass)) return actual;
    }
    return {};
}

void ComponentTemplate::Read(ComponentTemplate& into, std::string_view expectedClass, const nlohmann::json& json,
                             engine::ReadContext& context) {
    into = ComponentTemplate();
    engine::Template read;
    TemplateAsset::ReadField(read, json, context);
    // An empty template has no root to test: the field was null or its template could not be read.
    if (read.empty()) return;
    std::string found = FindRootComponent(read.tree(), expectedClass);
    if (found.empty()) {
        // Only this field is lost: the rest of the record (every other window) still reads.
        engine::Debug::LogErrorFormat("Reading {}: the template {} has no {} at its root", context.Where(), read.name(),
                                      expectedClass);
        return;
    }
    into.Template = std::move(read);
    into.ComponentClass = std::move(found);
}

}  // namespace tolvan
