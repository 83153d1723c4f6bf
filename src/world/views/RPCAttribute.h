#pragma once

// The mark a handler registration leaves on a view method: the message class it handles.
// One method may carry several marks (it then handles each of their classes). The marks
// are read back from the handler table.

#include <string_view>
#include <vector>

#include "protocol/ClassInfo.h"

namespace tolvan {

class ObjViewHandlers;

class RPCAttribute {
public:
    explicit RPCAttribute(const protocol::ClassInfo& moduleType) : moduleType(&moduleType) {}
    const protocol::ClassInfo& ModuleType() const { return *moduleType; }

    // The marks of a view class's method in the table, by message class name.
    static std::vector<RPCAttribute> Of(const ObjViewHandlers& table, std::string_view viewTypeName,
                                        std::string_view methodName);

private:
    const protocol::ClassInfo* moduleType;
};

}  // namespace tolvan
