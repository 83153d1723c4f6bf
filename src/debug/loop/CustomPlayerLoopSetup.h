#pragma once

// A developer aid that rebuilds the engine's frame loop with marker steps, so the log shows
// where each frame and each of its phases begins and ends: a "00.FrameTime" pair around the
// whole frame and a numbered pair around each of 26 phases. The client runs the engine's
// default loop; only a developer's command-line switch installs the markers.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/FrameLoop.h"

namespace tolvan {

class CustomPlayerLoopSetup {
public:
    static constexpr const char* FrameLabel = "00.FrameTime";

    // Numbers the automatic labels; never reset, so a second installation numbers on.
    static inline std::int32_t sortingIndex = 0;

    // The developer's switch: builds the marked loop and installs it.
    static void Install() { Init(); }

    // Without a label: the next number and T's name ("01.InputAndNetwork"). A start marker
    // goes before the nodes of type T in every list that holds one, an end marker after them.
    template <class T>
    static void WrapWithProfileStartEnd(engine::FrameLoopNode& system, std::optional<std::string> label = std::nullopt) {
        if (!label) label = AutomaticLabel(++sortingIndex, T::Name);
        InsertBefore<T>(system, GetProfileStartSubSystem(*label));
        InsertAfter<T>(system, GetProfileEndSubSystem(*label));
    }

    // A node that writes its label to the log as an information entry, past the client's
    // log filter, which drops those.
    static engine::FrameLoopNode GetProfileStartSubSystem(const std::string& label);
    static engine::FrameLoopNode GetProfileEndSubSystem(const std::string& label);

    // True when `system` itself is of type T (nothing inserted there); otherwise every list
    // below that directly holds a node of type T gets `newSystem` once, before (after) the
    // first such node, and the answer is false.
    template <class T>
    static bool InsertBefore(engine::FrameLoopNode& system, const engine::FrameLoopNode& newSystem) {
        return Insert<T>(system, newSystem, 0);
    }
    template <class T>
    static bool InsertAfter(engine::FrameLoopNode& system, const engine::FrameLoopNode& newSystem) {
        return Insert<T>(system, newSystem, 1);
    }

    // `newSystem` at `index` of the node's sub-nodes, the rest moved up by one.
    static void InsertAtIndex(engine::FrameLoopNode& system, const engine::FrameLoopNode& newSystem, int index);

    static std::string AutomaticLabel(std::int32_t number, std::string_view typeName);

private:
    static void Init();

    template <class T>
    static bool Insert(engine::FrameLoopNode& system, const engine::FrameLoopNode& newSystem, int offset) {
        if (system.Is<T>()) return true;
        if (system.subSystemList.empty()) return false;
        for (std::size_t i = 0; i < system.subSystemList.size(); ++i) {
            if (Insert<T>(system.subSystemList[i], newSystem, offset)) {
                InsertAtIndex(system, newSystem, static_cast<int>(i) + offset);
                break;
            }
        }
        return false;
    }
};

}  // namespace tolvan
