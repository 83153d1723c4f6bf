#pragma once

// Taking a registered name back, for code that registers one of its own classes for a while
// (a test's): Find no longer knows the name, so templates naming it no longer build it, and
// registering the class again starts its description over. The class's entry itself stays
// (Of<T>() hands out references to it). A name nobody registered: nothing happens.

#include <string_view>

namespace tolvan::engine {

void UnregisterTypeName(std::string_view fullName);

}  // namespace tolvan::engine
