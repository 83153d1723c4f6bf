#pragma once

// A module sender that keeps every module the client sends, for a test to read by class.

#include <memory>
#include <vector>

#include "core/ModuleSender.h"
#include "protocol/IModule.h"

namespace tolvan::testing {

class RecordingModuleSender : public ModuleSender {
public:
    void Send(const protocol::IModule& module) override { sent.emplace_back(module.clone()); }
    template <typename T>
    std::vector<const T*> Sent() const {
        std::vector<const T*> found;
        for (const auto& module : sent)
            if (const auto* typed = dynamic_cast<const T*>(module.get())) found.push_back(typed);
        return found;
    }
    std::vector<std::unique_ptr<protocol::IModule>> sent;
};

}  // namespace tolvan::testing
