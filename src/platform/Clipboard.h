#pragma once

// The system clipboard's text. Headless the stand-in keeps the text in memory, where tests
// put what the player copied elsewhere.

#include <memory>
#include <string>

namespace tolvan::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;

    static Clipboard& Current();
    static void Use(std::unique_ptr<Clipboard> clipboard);
};

class MemoryClipboard : public Clipboard {
public:
    std::string Text() const override { return text; }
    void SetText(std::string value) override { text = std::move(value); }

private:
    std::string text;
};

}  // namespace tolvan::platform
