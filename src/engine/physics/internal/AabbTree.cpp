/*
 * Stores the nodes of a binary box tree in one vector, linked by index, with freed nodes chained
 * for reuse. Single changes go through InsertLeaf and RemoveLeaf, which relink a few nodes and let
 * Refit repair boxes, heights and balance up to the root. Rebuild instead collects the live leaves
 * and builds the tree top-down through Build and SplitPoint. Retire and InsertForRebuild only mark
 * or store a leaf; FlushRetired or Rebuild finishes the work. Insert, Retire and their kin count
 * into changes_, which decides when a rebuild is wanted.
 */
#include "engine/physics/internal/AabbTree.h"

#include <algorithm>
#include <cassert>

namespace tolvan::engine {

TreeRay::TreeRay(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_) {
    for (int i = 0; i < 3; ++i) {
        parallel[static_cast<std::size_t>(i)] = direction[i] == 0.0f;
        // The inverse of a zero axis stays 0 rather than infinity, which could turn into NaN when
        // multiplied by a zero distance; Enter tests such axes separately.
        inverse[i] = direction[i] == 0.0f ? 0.0f : 1.0f / direction[i];
    }
}

// Narrows [enter, exit] by the box's span on each axis and misses once it is empty. An origin
// inside the box gives 0, so only a negative result is a miss.
float TreeRay::Enter(const Aabb& box, float maxT) const {
    float enter = 0.0f;
    float exit = maxT;
    for (int i = 0; i < 3; ++i) {
        if (parallel[static_cast<std::size_t>(i)]) {
            // Parallel to the slab: inside it for the whole ray or never.
            if (origin[i] < box.min[i] || origin[i] > box.max[i]) return -1.0f;
            continue;
        }
        // With a slab from 2 to 4, origin 0 and direction 2, the inverse is 0.5 and the ray is
        // inside from t = 1 to t = 2. A negative direction yields them reversed, hence the swap.
        float t1 = (box.min[i] - origin[i]) * inverse[i];
        float t2 = (box.max[i] - origin[i]) * inverse[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return -1.0f;
    }
    return enter;
}

void AabbTree::Clear() {
    nodes_.clear();
    retired_.clear();
    unplaced_ = false;
    root_ = Null;
    free_ = Null;
    leafCount_ = 0;
    changes_ = 0;
}

// Scans the node array, not the tree, so leaves from InsertForRebuild are found as well. Inner
// nodes have a height of at least 1 and free ones -1, so height 0 picks out leaves. leafCount_
// stays as it is, because Retire has already taken the retired ones off.
std::vector<std::pair<std::int32_t, int>> AabbTree::Rebuild() {
    std::vector<BuildItem> items;
    items.reserve(static_cast<std::size_t>(leafCount_));
    for (const Node& node : nodes_) {
        if (node.height == 0 && !node.retired)
            items.push_back({node.box, (node.box.min + node.box.max) * 0.5f, node.payload});
    }
    nodes_.clear();
    retired_.clear();
    unplaced_ = false;
    free_ = Null;
    root_ = Null;
    changes_ = 0;
    std::vector<std::pair<std::int32_t, int>> leaves;
    leaves.reserve(items.size());
    if (items.empty()) return leaves;
    // A binary tree of n leaves has 2n - 1 nodes, so the build never has to grow the array.
    nodes_.reserve(items.size() * 2);
    root_ = Build(items, 0, items.size(), Null, leaves);
    return leaves;
}

namespace {
constexpr int Bins = 12;
}  // namespace

// Where to cut [begin, end) along `axis`: the bin boundary with the least surface-area cost
// (area of each side times its leaf count), or the median when every centre shares one bin.
std::size_t AabbTree::SplitPoint(std::vector<BuildItem>& items, std::size_t begin, std::size_t end, int axis, float lo,
                                 float extent) {
    const auto first = items.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto last = items.begin() + static_cast<std::ptrdiff_t>(end);
    const std::size_t median = begin + (end - begin) / 2;
    // A zero extent would divide by zero below, and for four items or fewer the median is used
    // directly.
    if (extent > 0.0f && end - begin > 4) {
        // A multiply, not a division, per item: a farm's first query builds a hundred thousand.
        const float toBin = static_cast<float>(Bins) / extent;
        auto binOf = [&](const BuildItem& item) {
            // The centre at the far end would fall into bin 12: with lo 0 and extent 6, toBin is 2
            // and a centre of 6 gives 12, which is clamped to 11.
            return std::min(Bins - 1, static_cast<int>((item.center[axis] - lo) * toBin));
        };
        std::array<int, Bins> counts{};
        std::array<Aabb, Bins> boxes{};
        for (auto it = first; it != last; ++it) {
            const int b = binOf(*it);
            // The first item replaces the bin's box; a union with the initial box would stretch it
            // to the world origin.
            boxes[static_cast<std::size_t>(b)] = counts[static_cast<std::size_t>(b)]++ == 0
                                                     ? it->box
                                                     : Aabb::Union(boxes[static_cast<std::size_t>(b)], it->box);
        }
        // Costs of cutting after bin i: sweep from the left, then from the right.
        std::array<float, Bins> leftCost{};
        Aabb acc{};
        int count = 0;
        for (int i = 0; i < Bins - 1; ++i) {
            if (counts[static_cast<std::size_t>(i)] > 0) {
                acc = count == 0 ? boxes[static_cast<std::size_t>(i)]
                                 : Aabb::Union(acc, boxes[static_cast<std::size_t>(i)]);
                count += counts[static_cast<std::size_t>(i)];
            }
            leftCost[static_cast<std::size_t>(i)] = count == 0 ? 0.0f : acc.HalfArea() * float(count);
        }
        float best = Mathf::Infinity;
        int bestBin = -1;
        // This also discards the left sweep's box, since the first filled bin overwrites acc.
        count = 0;
        for (int i = Bins - 1; i > 0; --i) {
            if (counts[static_cast<std::size_t>(i)] > 0) {
                acc = count == 0 ? boxes[static_cast<std::size_t>(i)]
                                 : Aabb::Union(acc, boxes[static_cast<std::size_t>(i)]);
                count += counts[static_cast<std::size_t>(i)];
            }
            const int leftCount = static_cast<int>(end - begin) - count;
            // A cut with an empty side separates nothing.
            if (count == 0 || leftCount == 0) continue;
            const float cost = leftCost[static_cast<std::size_t>(i - 1)] + acc.HalfArea() * float(count);
            if (cost < best) {
                best = cost;
                bestBin = i - 1;
            }
        }
        if (bestBin >= 0) {
            // Uses the same binOf as the counting, so the items land on the sides the costs were
            // computed for.
            const auto cut = std::partition(first, last, [&](const BuildItem& item) { return binOf(item) <= bestBin; });
            const std::size_t split = static_cast<std::size_t>(cut - items.begin());
            if (split > begin && split < end) return split;
        }
    }
    // Orders only as far as the median needs. With two or more items both sides get at least one,
    // which Build's recursion needs to end: three split into one and two.
    std::nth_element(first, items.begin() + static_cast<std::ptrdiff_t>(median), last,
                     [axis](const BuildItem& a, const BuildItem& b) { return a.center[axis] < b.center[axis]; });
    return median;
}

// Depth first, so each subtree's nodes follow their parent in memory.
int AabbTree::Build(std::vector<BuildItem>& items, std::size_t begin, std::size_t end, int parent,
                    std::vector<std::pair<std::int32_t, int>>& leaves) {
    // Kept as an index while the children are built, because Allocate may in general move the
    // nodes.
    const int index = Allocate();
    N(index).parent = parent;
    if (end - begin == 1) {
        N(index).box = items[begin].box;
        N(index).payload = items[begin].payload;
        leaves.emplace_back(items[begin].payload, index);
        return index;
    }
    Vector3 lo = items[begin].center;
    Vector3 hi = lo;
    for (std::size_t i = begin + 1; i < end; ++i) {
        lo = Vector3::Min(lo, items[i].center);
        hi = Vector3::Max(hi, items[i].center);
    }
    const Vector3 spread = hi - lo;
    // Ties go to x before y and y before z.
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    const std::size_t mid = SplitPoint(items, begin, end, axis, lo[axis], spread[axis]);
    const int child1 = Build(items, begin, mid, index, leaves);
    const int child2 = Build(items, mid, end, index, leaves);
    Node& node = N(index);
    node.child1 = child1;
    node.child2 = child2;
    node.height = 1 + std::max(N(child1).height, N(child2).height);
    node.box = Aabb::Union(N(child1).box, N(child2).box);
    return index;
}

// Takes the head of the free list, whose links are stored in parent, and resets it so no old
// child, height or retired flag survives. Growing the array invalidates references to nodes, so
// callers must not hold one across this call.
int AabbTree::Allocate() {
    if (free_ == Null) {
        nodes_.emplace_back();
        return static_cast<int>(nodes_.size()) - 1;
    }
    const int node = free_;
    free_ = N(node).parent;
    N(node) = Node{};
    return node;
}

void AabbTree::Free(int node) {
    N(node).parent = free_;
    // Keeps Rebuild from taking the freed node for a leaf.
    N(node).height = -1;
    free_ = node;
}

int AabbTree::Insert(const Aabb& box, std::int32_t payload) {
    const int leaf = Allocate();
    N(leaf).box = box;
    N(leaf).payload = payload;
    InsertLeaf(leaf);
    ++leafCount_;
    ++changes_;
    return leaf;
}

// The leaf has no parent and is not the root, so Remove, Update and FlushRetired's unlinking
// cannot handle it yet. Setting unplaced_ forces WantsRebuild to be true, and Rebuild gives the
// leaf a new id.
int AabbTree::InsertForRebuild(const Aabb& box, std::int32_t payload) {
    const int leaf = Allocate();
    N(leaf).box = box;
    N(leaf).payload = payload;
    ++leafCount_;
    ++changes_;
    unplaced_ = true;
    return leaf;
}

void AabbTree::Remove(int leaf) {
    assert(leaf >= 0 && N(leaf).IsLeaf());
    RemoveLeaf(leaf);
    Free(leaf);
    --leafCount_;
    ++changes_;
}

// The id must not be used again by the caller. Lowering leafCount_ while raising changes_ brings a
// rebuild closer from both sides: from 1000 leaves and no changes, 500 retirements leave 500
// against 500 and WantsRebuild turns true.
void AabbTree::Retire(int leaf) {
    assert(leaf >= 0 && N(leaf).IsLeaf() && !N(leaf).retired);
    N(leaf).retired = true;
    retired_.push_back(leaf);
    --leafCount_;
    ++changes_;
}

void AabbTree::FlushRetired() {
    // When a rebuild is due the list is left alone, since Rebuild skips retired leaves and clears
    // it. The counters were already adjusted by Retire.
    if (retired_.empty() || WantsRebuild()) return;
    for (const int leaf : retired_) {
        RemoveLeaf(leaf);
        Free(leaf);
    }
    retired_.clear();
}

// The leaf keeps its id. Unlinking frees its parent node and linking takes a node from the free
// list again, so moving a leaf does not grow the array.
void AabbTree::Update(int leaf, const Aabb& box) {
    if (N(leaf).box == box) return;
    RemoveLeaf(leaf);
    N(leaf).box = box;
    InsertLeaf(leaf);
    ++changes_;
}

void AabbTree::InsertLeaf(int leaf) {
    if (root_ == Null) {
        root_ = leaf;
        N(leaf).parent = Null;
        return;
    }
    // Walk down towards the sibling whose pairing with the leaf adds the least surface.
    const Aabb leafBox = N(leaf).box;
    int index = root_;
    while (!N(index).IsLeaf()) {
        const Node& node = N(index);
        const float area = node.box.HalfArea();
        const float combinedArea = Aabb::Union(node.box, leafBox).HalfArea();
        // Compares pairing the leaf with this node against going down. With an area of 10 growing
        // to 12, pairing costs 24 and going down starts from an inheritance of 4, the growth
        // passed on to the levels above.
        const float cost = 2.0f * combinedArea;
        const float inheritance = 2.0f * (combinedArea - area);
        auto descendCost = [&](int child) {
            const Node& c = N(child);
            const float grown = Aabb::Union(leafBox, c.box).HalfArea();
            // A leaf child would need a new parent of the full joint area, while an inner child
            // only grows: from 4 to 5 it adds 1, for 5 in all with an inheritance of 4.
            return (c.IsLeaf() ? grown : grown - c.box.HalfArea()) + inheritance;
        };
        const float cost1 = descendCost(node.child1);
        const float cost2 = descendCost(node.child2);
        if (cost < cost1 && cost < cost2) break;
        index = cost1 < cost2 ? node.child1 : node.child2;
    }
    const int sibling = index;
    const int oldParent = N(sibling).parent;
    // May move the nodes, so everything from here on goes through indices and the box copied
    // above.
    const int newParent = Allocate();
    N(newParent).parent = oldParent;
    N(newParent).box = Aabb::Union(leafBox, N(sibling).box);
    N(newParent).height = N(sibling).height + 1;
    N(newParent).child1 = sibling;
    N(newParent).child2 = leaf;
    if (oldParent != Null) {
        if (N(oldParent).child1 == sibling) N(oldParent).child1 = newParent;
        else N(oldParent).child2 = newParent;
    } else {
        root_ = newParent;
    }
    N(sibling).parent = newParent;
    N(leaf).parent = newParent;
    Refit(newParent);
}

// Unlinks the leaf and lets its sibling take the parent's place; the parent is freed, but the leaf
// is not, so that Update can link it again.
void AabbTree::RemoveLeaf(int leaf) {
    if (leaf == root_) {
        root_ = Null;
        return;
    }
    const int parent = N(leaf).parent;
    const int grandParent = N(parent).parent;
    const int sibling = N(parent).child1 == leaf ? N(parent).child2 : N(parent).child1;
    if (grandParent != Null) {
        if (N(grandParent).child1 == parent) N(grandParent).child1 = sibling;
        else N(grandParent).child2 = sibling;
        N(sibling).parent = grandParent;
        Free(parent);
        // Starts at the grandparent, the lowest node whose contents changed, and only after the
        // sibling is linked there.
        Refit(grandParent);
    } else {
        root_ = sibling;
        N(sibling).parent = Null;
        Free(parent);
    }
    N(leaf).parent = Null;
}

// Heights and boxes from `from` up to the root, rebalancing on the way.
void AabbTree::Refit(int from) {
    for (int index = from; index != Null; index = N(index).parent) {
        // The node that rises may differ from the one visited, and the walk has to go on from it
        // to reach the right parent.
        index = Balance(index);
        Node& node = N(index);
        node.height = 1 + std::max(N(node.child1).height, N(node.child2).height);
        node.box = Aabb::Union(N(node.child1).box, N(node.child2).box);
    }
}

// When one child of `a` is two levels taller than the other, the taller child takes a's
// place; returns the node now at a's position.
int AabbTree::Balance(int a) {
    Node& A = N(a);
    // Below height 2 both children are leaves, so there are no grandchildren to rotate.
    if (A.IsLeaf() || A.height < 2) return a;
    const int b = A.child1;
    const int c = A.child2;
    const int balance = N(c).height - N(b).height;
    if (balance > 1 || balance < -1) {
        // `up` rises, `stay` is a's other child; up's taller child stays under up.
        const bool rightHeavy = balance > 1;
        const int up = rightHeavy ? c : b;
        const int stay = rightHeavy ? b : c;
        const int f = N(up).child1;
        const int g = N(up).child2;
        // With stay at height 0 and up at height 2 over children of 1 and 0, up keeps the taller
        // one and a takes the other: a ends at height 1 and up at 2, where a stood at 3.
        N(up).child1 = a;
        N(up).parent = N(a).parent;
        N(a).parent = up;
        // up already carries a's former parent here; that had to be copied before a's own link was
        // overwritten.
        if (N(up).parent != Null) {
            Node& p = N(N(up).parent);
            if (p.child1 == a) p.child1 = up;
            else p.child2 = up;
        } else {
            root_ = up;
        }
        const int keep = N(f).height > N(g).height ? f : g;
        const int give = keep == f ? g : f;
        N(up).child2 = keep;
        if (rightHeavy) N(a).child2 = give;
        else N(a).child1 = give;
        N(give).parent = a;
        // a comes first, since it is now a child of up and up's box and height are made from it.
        N(a).box = Aabb::Union(N(stay).box, N(give).box);
        N(a).height = 1 + std::max(N(stay).height, N(give).height);
        N(up).box = Aabb::Union(N(a).box, N(keep).box);
        N(up).height = 1 + std::max(N(a).height, N(keep).height);
        return up;
    }
    return a;
}

}  // namespace tolvan::engine
