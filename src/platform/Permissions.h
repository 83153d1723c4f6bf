#pragma once

// Run-time permissions of the operating system. On the headless device every permission
// is granted; the scripted stand-in lets a test refuse one and grant it on request.

#include <memory>
#include <set>
#include <string>

namespace tolvan::platform {

class Permissions {
public:
    static constexpr const char* WriteExternalStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    virtual ~Permissions() = default;
    virtual bool HasUserAuthorizedPermission(const std::string& permission) const = 0;
    // Asks the player; the answer shows in HasUserAuthorizedPermission later.
    virtual void RequestUserPermission(const std::string& permission) = 0;

    static Permissions& Current();
    static void Use(std::unique_ptr<Permissions> permissions);
};

class ScriptedPermissions : public Permissions {
public:
    std::set<std::string> Refused;
    // Whether a request grants a refused permission.
    bool GrantOnRequest = false;
    int Requests = 0;

    bool HasUserAuthorizedPermission(const std::string& permission) const override {
        return !Refused.contains(permission);
    }
    void RequestUserPermission(const std::string& permission) override {
        ++Requests;
        if (GrantOnRequest) Refused.erase(permission);
    }
};

}  // namespace tolvan::platform
