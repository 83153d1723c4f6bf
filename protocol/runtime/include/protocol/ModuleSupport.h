#pragma once

// What every generated module header needs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/ClassInfo.h"
#include "protocol/EnumInfo.h"
#include "protocol/IModule.h"
#include "protocol/List.h"
#include "protocol/Nested.h"
