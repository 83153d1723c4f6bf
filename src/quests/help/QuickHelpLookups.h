#pragma once

// The look-ups every part of quick help makes: the design database, a desc by id, a
// record's class name for the logs, and how far a view is from the own farmer.

#include <cstdint>
#include <memory>
#include <string>

namespace tolvan {

class DesignDB;
class ObjDesc;
class ObjView;

namespace quickhelp {

DesignDB* Db();
// None for an id that names nothing.
std::shared_ptr<ObjDesc> Desc(int32_t descId);
std::string ClassName(const ObjDesc& desc);
// 0 without an own farmer, so the first of equal candidates wins.
float SqrDistanceToMe(const ObjView& view);

}  // namespace quickhelp

}  // namespace tolvan
