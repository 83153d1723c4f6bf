#pragma once

// Reads one asset of a bundle into an object of its registered class: the document's
// "$type" names the class (type registry), the rest are its fields.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan::engine {

class AssetReader {
public:
    enum class Status { Ok, Missing, Invalid };

    struct Outcome {
        Status status = Status::Missing;
        // Why it is Invalid, for a log line (bundle, path and cause).
        std::string error;
    };
    template <typename T>
    struct Result : Outcome {
        std::shared_ptr<T> asset;
    };

    // Missing when the bundle has no such path; Invalid when the text is not a JSON
    // object within bounds, has no registered "$type", names a class that is not a T or
    // cannot be created, or a field fails to read.
    template <typename T>
    static Result<T> Read(const AssetBundle& bundle, std::string_view assetPath) {
        Result<void> any = ReadAny(bundle, assetPath, TypeRegistry::Of<T>());
        Result<T> typed;
        typed.status = any.status;
        typed.error = std::move(any.error);
        if (any.asset) typed.asset = std::static_pointer_cast<T>(any.asset);
        return typed;
    }

    // The object as a pointer to `expected` (the class or a registered base).
    static Result<void> ReadAny(const AssetBundle& bundle, std::string_view assetPath, const TypeInfo& expected);
};

}  // namespace tolvan::engine
