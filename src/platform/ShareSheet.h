#pragma once

// The phone's native share sheet: a title and a text the player sends on through an app of
// their choice. Headless there is no sheet: the stand-in logs the request and keeps it for
// tests.

#include <memory>
#include <string>
#include <vector>

namespace tolvan::platform {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const std::string& title, const std::string& text) = 0;

    static ShareSheet& Current();
    static void Use(std::unique_ptr<ShareSheet> sheet);
};

class ScriptedShareSheet : public ShareSheet {
public:
    struct Request {
        std::string title;
        std::string text;
    };
    std::vector<Request> Shared;
    void Share(const std::string& title, const std::string& text) override;
};

}  // namespace tolvan::platform
