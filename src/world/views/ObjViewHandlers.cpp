/*
 * Keeps the table that leads from a message class to the one view method handling it.
 * Registrar::HandleClass gets a message's fields from AllFields, binds parameters to them and
 * hands the finished invoker to Add; Find looks the entry up again. Entries are keyed by the
 * address of the ClassInfo, so a lookup matches that metadata object alone and does not fall back
 * to a base message class.
 */
#include "world/views/ObjViewHandlers.h"

#include <algorithm>
#include <stdexcept>

namespace tolvan {

ObjViewHandlers& ObjViewHandlers::Table() {
    static ObjViewHandlers table;
    return table;
}

std::vector<const protocol::FieldInfo*> ObjViewHandlers::AllFields(const protocol::ClassInfo& messageClass) {
    std::vector<const protocol::ClassInfo*> chain;
    for (const protocol::ClassInfo* c = &messageClass; c != nullptr; c = c->base) chain.push_back(c);
    std::vector<const protocol::FieldInfo*> fields;
    // Walking `base` collected the most derived class first, so the reverse pass puts inherited
    // fields ahead.
    for (auto c = chain.rbegin(); c != chain.rend(); ++c) {
        for (const protocol::FieldInfo& field : (*c)->ownFields()) fields.push_back(&field);
    }
    return fields;
}

const ObjViewHandlers::Entry* ObjViewHandlers::Find(const protocol::ClassInfo& messageClass) const {
    const auto found = entries_.find(&messageClass);
    return found == entries_.end() ? nullptr : &found->second;
}

bool ObjViewHandlers::Add(const protocol::ClassInfo& messageClass, std::string methodName,
                          const std::vector<std::type_index>& viewAncestry, const std::string& viewTypeName,
                          Invoker invoke) {
    const auto existing = entries_.find(&messageClass);
    if (existing != entries_.end()) {
        // The ancestry includes the class itself, so repeating its own registration also returns
        // false. A base that registers after its derived class is not covered and throws.
        const bool derivedFromFirst =
            std::find(viewAncestry.begin(), viewAncestry.end(), existing->second.viewType) != viewAncestry.end();
        if (derivedFromFirst) return false;  // the base class's handler serves the derived class too
        // clang-format off
        engine::Debug::LogErrorFormat("A handler for message type '{} is already registered! Existing handler is on type '{}' while new handler is on type '{}'",
                                      messageClass.name, existing->second.viewTypeName, viewTypeName);
        // clang-format on
        throw std::logic_error("Duplicate message handler");
    }
    // AppendViewAncestry puts the handler's own class in front; the list must not be empty.
    entries_.emplace(&messageClass, Entry{messageClass.name, std::move(methodName), viewAncestry.front(), viewTypeName,
                                          std::move(invoke)});
    return true;
}

}  // namespace tolvan
