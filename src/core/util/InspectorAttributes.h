#pragma once

// Marks that fields of the client's classes carry for the authoring tools that share this
// code: the design-data export leaves NoJSON fields out of a record's JSON form, and the
// scene editor's inspector draws comments, dividers and fields shown only while their
// conditions hold. The client itself never reads them; FieldMarkers keeps them beside the
// type registry, by registered class name and field name.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tolvan {

// The kind of client content a NoJSON field holds.
enum class AssetType : int32_t { Visual = 0, Audio = 1, AI = 2 };

enum class ConditionOperator : int32_t { And = 0, Or = 1 };

class NoJSONAttribute {
public:
    NoJSONAttribute() = default;
    explicit NoJSONAttribute(AssetType type) : Type(type) {}
    AssetType Type = AssetType::Visual;
};

class CommentAttribute {
public:
    std::optional<std::string> StaticText;
    // A colour name such as "Green" or "Grey".
    std::optional<std::string> Color;
};

class DividerAttribute {
public:
    // Names of members of the same object.
    std::vector<std::string> Conditions;
    tolvan::ConditionOperator ConditionOperator = tolvan::ConditionOperator::And;
};

class TolvanShowIfAttribute {
public:
    explicit TolvanShowIfAttribute(std::string condition) : Conditions{std::move(condition)} {}
    TolvanShowIfAttribute(bool forceExpandClass, std::string condition)
        : Conditions{std::move(condition)}, ForceExpandClass(forceExpandClass) {}
    TolvanShowIfAttribute(tolvan::ConditionOperator conditionOperator, std::vector<std::string> conditions)
        : Conditions(std::move(conditions)), ConditionOperator(conditionOperator) {}

    // Names of boolean members of the same object.
    std::vector<std::string> Conditions;
    tolvan::ConditionOperator ConditionOperator = tolvan::ConditionOperator::And;
    bool Reversed = false;
    bool ForceExpandClass = false;
};

using FieldMarker = std::variant<NoJSONAttribute, CommentAttribute, DividerAttribute, TolvanShowIfAttribute>;

class FieldMarkers {
public:
    // Adds a mark to a field of a registered class ("Tolvan.ObjDesc", "locaName"); a field
    // keeps every mark it is given, in order.
    static void Mark(std::string_view typeName, std::string_view fieldName, FieldMarker marker);
    static const std::vector<FieldMarker>& Of(std::string_view typeName, std::string_view fieldName);

    // The first mark of kind M on the field, if any.
    template <typename M>
    static std::optional<M> Find(std::string_view typeName, std::string_view fieldName) {
        for (const FieldMarker& marker : Of(typeName, fieldName)) {
            if (const M* found = std::get_if<M>(&marker)) return *found;
        }
        return std::nullopt;
    }

private:
    static std::map<std::pair<std::string, std::string>, std::vector<FieldMarker>, std::less<>>& Table();
};

}  // namespace tolvan
