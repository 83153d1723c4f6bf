#pragma once

#include "world/desc/ObjDesc.h"

namespace tolvan {

// One appearance part. It carries no icon of its own: its picture is always made from the
// part (icons of descs).
class CustomizationDesc : public ObjDesc {};

}  // namespace tolvan
