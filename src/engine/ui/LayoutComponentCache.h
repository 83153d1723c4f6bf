#pragma once

// The layout components of each object a layout rebuild touches, found once per rebuild.
// Finding them means a dynamic cast of every component of the object to every layout
// interface, and a rebuild asks for the same object's sizes many times (per axis, per pass,
// by its group and by itself); with the cache a window of some hundred elements rebuilds
// several times faster. Enabled state is still read at each question. The cache is
// installed for the length of a rebuild; nothing adds or removes components meanwhile.

#include <unordered_map>
#include <utility>
#include <vector>

namespace tolvan::engine {

class Component;
class ILayoutElement;
class ILayoutIgnorer;
class ILayoutSelfController;
class ILayoutGroup;
class RectTransform;

struct LayoutComponents {
    std::vector<std::pair<const Component*, ILayoutElement*>> elements;
    std::vector<std::pair<const Component*, ILayoutIgnorer*>> ignorers;
    std::vector<std::pair<const Component*, ILayoutSelfController*>> selfControllers;
    std::vector<std::pair<const Component*, ILayoutGroup*>> groups;
};

class LayoutComponentCache {
public:
    // Becomes the current cache until destroyed (the one before comes back then).
    LayoutComponentCache();
    ~LayoutComponentCache();
    LayoutComponentCache(const LayoutComponentCache&) = delete;
    LayoutComponentCache& operator=(const LayoutComponentCache&) = delete;

    // The cache of the rebuild running now, or null.
    static LayoutComponentCache* Current() { return current_; }
    // The object's layout components, looked up on the first question.
    const LayoutComponents& For(const RectTransform* rect);

private:
    static inline LayoutComponentCache* current_ = nullptr;
    LayoutComponentCache* previous_ = nullptr;
    std::unordered_map<const RectTransform*, LayoutComponents> entries_;
};

}  // namespace tolvan::engine
