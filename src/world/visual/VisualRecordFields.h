#pragma once

// Registration of the visual database's records: one call per field, in declaration order,
// each saying what the field holds. Component fields of a UiPrefabContainer are also
// remembered for GetAllBehaviours.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/app/Log.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "world/assets/AssetManager.h"
#include "world/assets/ComponentTemplate.h"
#include "world/assets/TemplateAsset.h"
#include "world/visual/UiPrefabContainer.h"

namespace tolvan {

// A record field that holds another record, inline or as {"$ref": …} to an asset of its
// own (loaded through the asset manager). A reference that does not load is logged and the
// field stays none.
template <typename R>
void ReadInlineOrReferenced(std::shared_ptr<R>& into, const nlohmann::json& json, engine::ReadContext& context) {
    if (!json.is_object() || !json.contains("$ref")) {
        engine::FieldReader<std::shared_ptr<R>>::Read(into, json, context);
        return;
    }
    engine::AssetRef ref;
    try {
        ref = json.get<engine::AssetRef>();
    } catch (const nlohmann::json::exception& error) {
        context.Error(std::string("expected a reference to a record: ") + error.what());
        return;
    }
    into = AssetManager::Instance().GetByPath<R>(ref.bundle, ref.path);
    // Only this field is lost: the other groups of the record still read.
    if (!into)
        engine::Debug::LogErrorFormat("Reading {}: the record {}:{} did not load", context.Where(), ref.bundle,
                                      ref.path);
}

template <typename C>
class VisualRecordFields {
public:
    explicit VisualRecordFields(std::string fullName)
        : builder(engine::TypeRegistry::Register<C>(std::move(fullName))) {}

    // The record is a UiPrefabContainer.
    VisualRecordFields& Container() {
        UiPrefabContainer::RegisterType();
        builder.template Base<UiPrefabContainer>();
        return *this;
    }
    template <typename M>
    VisualRecordFields& Value(const char* name, M C::*member) {
        builder.Field(name, member);
        return *this;
    }
    VisualRecordFields& Component(const char* name, ComponentTemplate C::*member, const char* componentClass) {
        builder.FieldWith(
            name, [member, componentClass](C& record, const nlohmann::json& json, engine::ReadContext& context) {
                ComponentTemplate::Read(record.*member, componentClass, json, context);
            });
        if constexpr (std::is_base_of_v<UiPrefabContainer, C>) {
            UiPrefabContainer::AddComponentField(
                std::type_index(typeid(C)), [member](const UiPrefabContainer& container) -> const ComponentTemplate& {
                    return static_cast<const C&>(container).*member;
                });
        }
        return *this;
    }
    VisualRecordFields& Object(const char* name, engine::Template C::*member) {
        builder.FieldWith(name, [member](C& record, const nlohmann::json& json, engine::ReadContext& context) {
            TemplateAsset::ReadField(record.*member, json, context);
        });
        return *this;
    }
    VisualRecordFields& Sprite(const char* name, engine::SpriteRef C::*member) {
        builder.FieldWith(name, [member](C& record, const nlohmann::json& json, engine::ReadContext& context) {
            record.*member = engine::ReadSpriteReference(json, context);
        });
        return *this;
    }
    VisualRecordFields& Sprites(const char* name, std::vector<engine::SpriteRef> C::*member) {
        builder.FieldWith(name, [member](C& record, const nlohmann::json& json, engine::ReadContext& context) {
            auto& sprites = record.*member;
            sprites.clear();
            if (json.is_null()) return;
            if (!json.is_array()) return context.Error("expected a list of sprites");
            for (const nlohmann::json& entry : json) sprites.push_back(engine::ReadSpriteReference(entry, context));
        });
        return *this;
    }
    // A material, mesh, clip or other asset kept as a reference for whoever loads it.
    VisualRecordFields& Asset(const char* name, engine::AssetRef C::*member) {
        builder.Field(name, member);
        return *this;
    }
    template <typename R>
    VisualRecordFields& Record(const char* name, std::shared_ptr<R> C::*member) {
        builder.FieldWith(name, [member](C& record, const nlohmann::json& json, engine::ReadContext& context) {
            ReadInlineOrReferenced(record.*member, json, context);
        });
        return *this;
    }

private:
    engine::TypeBuilder<C> builder;
};

}  // namespace tolvan
