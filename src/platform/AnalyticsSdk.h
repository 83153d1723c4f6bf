#pragma once

// What the login takes from the analytics SDK: a new session's id and the device's
// language code from its device information. The stand-in makes random session ids and
// reports "en" unless told otherwise.

#include <memory>
#include <string>

namespace tolvan::platform {

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual bool IsEnabled() const = 0;
    virtual std::string NewSession() = 0;
    virtual std::string LanguageCode() const = 0;

    static AnalyticsSdk& Current();
    static void Use(std::unique_ptr<AnalyticsSdk> sdk);
};

class ScriptedAnalyticsSdk : public AnalyticsSdk {
public:
    bool Enabled = false;
    std::string Language = "en";
    // When not empty, every new session gets this id.
    std::string FixedSessionId;
    int Sessions = 0;

    bool IsEnabled() const override { return Enabled; }
    std::string NewSession() override;
    std::string LanguageCode() const override { return Language; }
};

}  // namespace tolvan::platform
