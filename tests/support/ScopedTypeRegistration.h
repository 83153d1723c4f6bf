#pragma once

// A type registered by a test for as long as this object lives: the name is taken back from
// the type registry when it goes, so the next case (or the next repetition) starts without it.
//
//   const ScopedTypeRegistration late("Test.Late");
//   engine::TypeRegistry::Register<Late>("Test.Late").Base<engine::Component>();

#include <string>
#include <utility>

#include "engine/scene/TypeUnregistration.h"

namespace tolvan::testing {

class ScopedTypeRegistration {
public:
    explicit ScopedTypeRegistration(std::string fullName) : name(std::move(fullName)) {}
    ~ScopedTypeRegistration() { engine::UnregisterTypeName(name); }
    ScopedTypeRegistration(const ScopedTypeRegistration&) = delete;
    ScopedTypeRegistration& operator=(const ScopedTypeRegistration&) = delete;

private:
    std::string name;
};

}  // namespace tolvan::testing
