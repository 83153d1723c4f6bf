/*
 * Finds the message classes that one view method handles by looking up every protocol class in the
 * handler table and keeping those whose entry names that view type and method.
 */
#include "world/views/RPCAttribute.h"

#include <algorithm>

#include "protocol/Catalogue.h"
#include "world/views/ObjViewHandlers.h"

namespace tolvan {

std::vector<RPCAttribute> RPCAttribute::Of(const ObjViewHandlers& table, std::string_view viewTypeName,
                                           std::string_view methodName) {
    std::vector<RPCAttribute> marks;
    for (const protocol::ClassInfo* messageClass : protocol::allClasses()) {
        const ObjViewHandlers::Entry* entry = table.Find(*messageClass);
        if (entry != nullptr && entry->viewTypeName == viewTypeName && entry->methodName == methodName)
            marks.emplace_back(*messageClass);
    }
    // Sorting by class name makes the result independent of the catalogue's order.
    std::sort(marks.begin(), marks.end(), [](const RPCAttribute& a, const RPCAttribute& b) {
        return std::string_view(a.ModuleType().name) < std::string_view(b.ModuleType().name);
    });
    return marks;
}

}  // namespace tolvan
