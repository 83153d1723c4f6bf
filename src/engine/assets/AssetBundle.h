#pragma once

// An opened asset bundle: JSON documents by asset path. Asset paths are keys inside the
// bundle ("Assets/GameDataVisuals/Index/DesignDbIndex.asset"), never paths on disk.
// A document is an object naming its class in "$type" ({"$type": "Tolvan.ToolDesc", ...})
// and may refer to assets of this or another bundle with {"$ref": {"bundle": …, "path": …}}.
//
// Bundles come from a bundle file (checked in full when it is opened) or, in tests, from
// memory; both look the same to everyone who reads assets.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan::engine {

class AssetBundle {
public:
    explicit AssetBundle(std::string name) : name_(std::move(name)) {}
    virtual ~AssetBundle() = default;
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& Name() const { return name_; }

    // Every asset path, in the bundle's own order.
    virtual std::vector<std::string> AssetPaths() const = 0;
    // How many assets AssetPaths would list (at most: a filter may list fewer).
    virtual std::size_t AssetCount() const = 0;
    virtual bool Contains(std::string_view assetPath) const = 0;
    // The document's text; nothing when the bundle has no such asset. The view lives as
    // long as the bundle.
    virtual std::optional<std::string_view> ReadText(std::string_view assetPath) const = 0;

    // Every asset's path and text, in the bundle's own order; both views live as long as
    // the bundle. Reading a whole bundle this way skips a lookup per asset.
    using TextVisitor = std::function<void(std::string_view assetPath, std::string_view text)>;
    virtual void ForEachText(const TextVisitor& visit) const = 0;

private:
    std::string name_;
};

}  // namespace tolvan::engine
