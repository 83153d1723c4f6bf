/*
 * Stores and finds the handler entries that the registrars have already checked. Add decides which
 * handler keeps a message class, and Find answers by exact class, so a message derived from a
 * handled one finds nothing of its base's.
 */
#include "world/ObjViewHandlers.h"

#include <algorithm>

namespace tolvan {

ObjViewHandlers& ObjViewHandlers::Table() {
    static ObjViewHandlers table;
    return table;
}

const ObjViewHandlers::Entry* ObjViewHandlers::Find(const std::type_info& messageType) const {
    const auto found = entries_.find(std::type_index(messageType));
    return found == entries_.end() ? nullptr : &found->second;
}

bool ObjViewHandlers::Add(std::type_index messageType, std::string messageName, std::string methodName,
                          const std::vector<std::type_index>& viewAncestry, const std::string& viewTypeName,
                          Invoker invoke) {
    const auto existing = entries_.find(messageType);
    if (existing != entries_.end()) {
        // The ancestry starts with the registering class itself, then its bases. With a handler of
        // ObjView in place, one from SceneView is dropped quietly, as is a repeat from the same
        // class; SceneView first and ObjView second throws.
        const bool derivedFromFirst =
            std::find(viewAncestry.begin(), viewAncestry.end(), existing->second.viewType) != viewAncestry.end();
        if (derivedFromFirst) return false;  // the base class's handler serves the derived class too
        engine::Debug::LogErrorFormat("Duplicate message handler for {}: '{}' of {} and '{}' of {}", messageName,
                                      existing->second.methodName, existing->second.viewTypeName, methodName,
                                      viewTypeName);
        throw std::logic_error("Duplicate message handler");
    }
    entries_.emplace(messageType, Entry{std::move(messageName), std::move(methodName), viewAncestry.front(),
                                        viewTypeName, std::move(invoke)});
    return true;
}

}  // namespace tolvan
