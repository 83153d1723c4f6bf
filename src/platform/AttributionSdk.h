#pragma once

// The install-attribution SDK: a customer user id, debug logging, a start with the
// developer key, the app id and a listener, standard events with text values, and the
// listener's four callbacks (conversion data, its failure, app-open attribution as JSON,
// its failure). The scripted stand-in records what it is given; a test opens the app
// through a link by calling OpenApp. The developer key is never logged.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tolvan::platform {

class AttributionListener {
public:
    virtual ~AttributionListener() = default;
    virtual void OnConversionDataReceived(const std::string& json) = 0;
    virtual void OnConversionDataFailed(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& json) = 0;
    virtual void OnAppOpenAttributionFailed(const std::string& error) = 0;
};

class AttributionSdk {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~AttributionSdk() = default;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SetDebugLog(bool on) = 0;
    virtual void Init(const std::string& devKey, const std::string& appId, AttributionListener* listener) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;

    static AttributionSdk& Current();
    static void Use(std::unique_ptr<AttributionSdk> sdk);
};

class ScriptedAttributionSdk : public AttributionSdk {
public:
    std::string CustomerUserId;
    bool DebugLog = false;
    std::string DevKey;
    std::string AppId;
    AttributionListener* Listener = nullptr;
    int Starts = 0;
    std::vector<std::pair<std::string, Values>> Events;

    void SetCustomerUserId(const std::string& id) override { CustomerUserId = id; }
    void SetDebugLog(bool on) override { DebugLog = on; }
    void Init(const std::string& devKey, const std::string& appId, AttributionListener* listener) override {
        DevKey = devKey;
        AppId = appId;
        Listener = listener;
    }
    void Start() override { ++Starts; }
    void SendEvent(const std::string& name, const Values& values) override { Events.emplace_back(name, values); }

    // The app opened through a link: the listener gets its attribution data.
    void OpenApp(const std::string& json) {
        if (Listener != nullptr) Listener->OnAppOpenAttribution(json);
    }
};

}  // namespace tolvan::platform
