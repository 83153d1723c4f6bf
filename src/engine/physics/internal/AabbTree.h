#pragma once

// A dynamic bounding-volume tree of axis-aligned boxes: the broad phase of the physics
// queries (one leaf per collider) and the triangle index of a mesh collider (one leaf per
// triangle). Inserting picks the sibling that grows the tree's surface least and rotations
// keep it balanced, so a ray or a box visits O(log n) nodes around what it touches.
//
// Leaves carry an int32 payload the owner interprets. Queries never allocate for trees of
// normal height and call back with the payload of each leaf whose box the ray or box meets.
//
// Trees grown one leaf at a time overlap more than they must, and their nodes lie scattered in
// memory; once as many changes as there are leaves have piled up (a scene's load is the usual
// case), Rebuild makes the tree again top-down with each subtree's nodes side by side.

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace tolvan::engine {

struct Aabb {
    Vector3 min;
    Vector3 max;

    static Aabb Union(const Aabb& a, const Aabb& b) { return {Vector3::Min(a.min, b.min), Vector3::Max(a.max, b.max)}; }
    // Half the surface area: the cost the tree minimises.
    float HalfArea() const {
        const Vector3 d = max - min;
        return d.x * d.y + d.y * d.z + d.z * d.x;
    }
    bool Contains(const Aabb& o) const {
        return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && o.max.x <= max.x && o.max.y <= max.y &&
               o.max.z <= max.z;
    }
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    bool operator==(const Aabb&) const = default;
};

// A ray prepared for box tests. The direction need not be unit length: distances are in
// multiples of it.
struct TreeRay {
    Vector3 origin;
    Vector3 direction;
    Vector3 inverse;  // 1 / direction on the axes where it is not zero
    std::array<bool, 3> parallel{};

    TreeRay(const Vector3& origin_, const Vector3& direction_);
    // The entry parameter into the box when the ray meets it within [0, maxT], else a negative value.
    float Enter(const Aabb& box, float maxT) const;
};

class AabbTree {
public:
    static constexpr int Null = -1;

    // Returns the leaf's id.
    int Insert(const Aabb& box, std::int32_t payload);
    // A leaf left out of the tree's structure until the rebuild that must then follow before
    // any query: a farm's first query brings a hundred thousand colliders, and building them
    // together costs far less than walking the tree down for each.
    int InsertForRebuild(const Aabb& box, std::int32_t payload);
    void Remove(int leaf);
    // Takes the leaf out of every query at once and out of the tree at the next FlushRetired:
    // a farm's teardown retires its colliders by the ten thousand, and refitting the tree up
    // to its root for each would cost far more than building what is left once.
    void Retire(int leaf);
    // Removes the retired leaves one by one when they are few; when they are many it leaves
    // them to the rebuild that WantsRebuild then asks for (which drops them).
    void FlushRetired();
    bool HasRetired() const { return !retired_.empty(); }
    // Moves the leaf to its new box (nothing to do when it did not change).
    void Update(int leaf, const Aabb& box);
    void SetPayload(int leaf, std::int32_t payload) { nodes_[static_cast<std::size_t>(leaf)].payload = payload; }
    const Aabb& box(int leaf) const { return nodes_[static_cast<std::size_t>(leaf)].box; }
    int height() const { return root_ == Null ? 0 : nodes_[static_cast<std::size_t>(root_)].height; }
    bool empty() const { return root_ == Null; }
    int leafCount() const { return leafCount_; }
    void Clear();

    // Whether enough changes have piled up since the last build to make a rebuild pay.
    bool WantsRebuild() const { return unplaced_ || changes_ >= std::max(leafCount_, 64); }
    // Builds the tree again from its leaves, top-down: each split is the cheapest of a few cuts
    // along the longest axis by the surface-area cost.
    // Leaf ids change: the result lists each leaf's payload with its new id.
    std::vector<std::pair<std::int32_t, int>> Rebuild();

    // visit(payload) for each leaf overlapping `box`; visit returns false to stop.
    template <typename Visit>
    void Query(const Aabb& box, Visit&& visit) const;
    // visit(payload, maxT) for each leaf the ray enters within [0, maxT], nearer subtrees
    // first; visit returns the new maxT (smaller to clip the search, negative to stop).
    template <typename Visit>
    void Raycast(const TreeRay& ray, float maxT, Visit&& visit) const;

private:
    struct Node {
        Aabb box;
        int parent = Null;  // next free node while on the free list
        int child1 = Null;
        int child2 = Null;
        int height = 0;  // 0 for leaves, -1 while free
        std::int32_t payload = 0;
        bool retired = false;  // a leaf no query sees any more, still in the tree
        bool IsLeaf() const { return child1 == Null; }
    };
    // Enough for any tree of a few million leaves; deeper ones use the heap.
    static constexpr int InlineStack = 96;

    struct BuildItem {
        Aabb box;
        Vector3 center;
        std::int32_t payload;
    };
    static std::size_t SplitPoint(std::vector<BuildItem>& items, std::size_t begin, std::size_t end, int axis, float lo,
                                  float extent);
    int Build(std::vector<BuildItem>& items, std::size_t begin, std::size_t end, int parent,
              std::vector<std::pair<std::int32_t, int>>& leaves);
    int Allocate();
    void Free(int node);
    void InsertLeaf(int leaf);
    void RemoveLeaf(int leaf);
    void Refit(int from);
    int Balance(int a);
    Node& N(int i) { return nodes_[static_cast<std::size_t>(i)]; }
    const Node& N(int i) const { return nodes_[static_cast<std::size_t>(i)]; }

    std::vector<Node> nodes_;
    int root_ = Null;
    int free_ = Null;
    int leafCount_ = 0;  // retired leaves not counted
    int changes_ = 0;
    std::vector<int> retired_;
    bool unplaced_ = false;  // leaves of InsertForRebuild wait for the rebuild
};

template <typename Visit>
void AabbTree::Query(const Aabb& box, Visit&& visit) const {
    if (root_ == Null) return;
    std::array<int, InlineStack> inlineStack;
    std::vector<int> heapStack;
    int* stack = inlineStack.data();
    if (height() + 2 > InlineStack) {
        heapStack.resize(static_cast<std::size_t>(height() + 2));
        stack = heapStack.data();
    }
    int top = 0;
    stack[top++] = root_;
    while (top > 0) {
        const Node& node = N(stack[--top]);
        if (!node.box.Overlaps(box)) continue;
        if (node.IsLeaf()) {
            if (node.retired) continue;
            if (!visit(node.payload)) return;
        } else {
            stack[top++] = node.child1;
            stack[top++] = node.child2;
        }
    }
}

template <typename Visit>
void AabbTree::Raycast(const TreeRay& ray, float maxT, Visit&& visit) const {
    if (root_ == Null) return;
    struct Pending {
        int node;
        float enter;
    };
    std::array<Pending, InlineStack> inlineStack;
    std::vector<Pending> heapStack;
    Pending* stack = inlineStack.data();
    if (height() + 2 > InlineStack) {
        heapStack.resize(static_cast<std::size_t>(height() + 2));
        stack = heapStack.data();
    }
    int top = 0;
    const float rootEnter = ray.Enter(N(root_).box, maxT);
    if (rootEnter < 0.0f) return;
    stack[top++] = {root_, rootEnter};
    while (top > 0) {
        const Pending pending = stack[--top];
        if (pending.enter > maxT) continue;  // clipped since it was pushed
        const Node& node = N(pending.node);
        if (node.IsLeaf()) {
            if (node.retired) continue;
            maxT = visit(node.payload, maxT);
            if (maxT < 0.0f) return;
            continue;
        }
        const float enter1 = ray.Enter(N(node.child1).box, maxT);
        const float enter2 = ray.Enter(N(node.child2).box, maxT);
        // The nearer child goes on top, so it is searched first and clips the other.
        if (enter1 >= 0.0f && enter2 >= 0.0f) {
            if (enter1 <= enter2) {
                stack[top++] = {node.child2, enter2};
                stack[top++] = {node.child1, enter1};
            } else {
                stack[top++] = {node.child1, enter1};
                stack[top++] = {node.child2, enter2};
            }
        } else if (enter1 >= 0.0f) {
            stack[top++] = {node.child1, enter1};
        } else if (enter2 >= 0.0f) {
            stack[top++] = {node.child2, enter2};
        }
    }
}

}  // namespace tolvan::engine
