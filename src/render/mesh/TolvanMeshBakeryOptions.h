#pragma once

#include <string>

namespace tolvan {

// Handed through a bake for the authoring tools; the running client leaves it empty.
class TolvanMeshBakeryOptions {
public:
    std::string SavePath;
};

}  // namespace tolvan
