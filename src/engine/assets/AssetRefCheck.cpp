#include "engine/assets/AssetRefCheck.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/assets/AssetRefScanner.h"

namespace tolvan::engine {

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
// How many names ahead the name table is prefetched.
constexpr std::size_t kAhead = 8;

// A bundle name and an asset path, viewing strings that outlive the check.
struct Name {
    std::string_view bundle;
    std::string_view path;
    // Paths tell names apart; the bundle is nearly always the same.
    bool operator==(const Name& other) const { return path == other.path && bundle == other.bundle; }
};

// An asset that holds references, or one withheld for an ill-formed reference.
struct Node {
    const AssetBundle* bundle = nullptr;
    // Lives as long as the bundle.
    std::string_view path;
    // Its references: refs_[refsAt] up to refs_[refsEnd].
    std::size_t refsAt = 0, refsEnd = 0;
    // The first node of the same name: what is withheld is a name, as a reader sees it.
    std::size_t same = 0;
};

// Names to the first node of that name, in one flat array of small slots probed in a
// line: a check over a large bundle spends its time on cache misses here, and a node-based
// map costs one a step. A slot keeps half the name's hash; the name itself is the node's.
class NameTable {
public:
    explicit NameTable(const std::vector<Node>& nodes) : nodes_(nodes) {
        std::size_t size = 16;
        while (size < nodes.size() * 2) size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
    }

    // The node already holding `name`, or `node` after it was filed under it.
    std::size_t Insert(const Name& name, std::uint64_t hash, std::size_t node) {
        Slot& slot = slots_[Probe(name, hash)];
        if (slot.node == kEmpty) slot = Slot{Tag(hash), static_cast<std::uint32_t>(node)};
        return slot.node;
    }

    std::size_t Find(const Name& name, std::uint64_t hash) const {
        const std::uint32_t node = slots_[Probe(name, hash)].node;
        return node == kEmpty ? kNone : node;
    }

    // Brings the slot `name` starts at into the cache ahead of its Find.
    void Prefetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[hash & mask_]); }

    // A set holds few bundles and many paths, so the bundle's part is hashed once a run of
    // names from one bundle (`last` keeps the bundle and its hash).
    static std::uint64_t HashOf(const Name& name, std::pair<std::string_view, std::uint64_t>& last) {
        const std::hash<std::string_view> hash;
        if (name.bundle != last.first || last.second == 0) last = {name.bundle, hash(name.bundle) | 1};
        return last.second * 31 + hash(name.path);
    }

private:
    static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t node = kEmpty;
    };

    static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

    std::size_t Probe(const Name& name, std::uint64_t hash) const {
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.node == kEmpty) return at;
            if (slot.tag == Tag(hash) && Name{nodes_[slot.node].bundle->Name(), nodes_[slot.node].path} == name) return at;
        }
    }

    const std::vector<Node>& nodes_;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

// A reference from the node at `referrer`.
struct Edge {
    std::size_t referrer = 0;
    const AssetRef* ref = nullptr;
};

class SetCheck {
public:
    SetCheck(const std::vector<const AssetBundle*>& set, const AssetRefCheck::Lookup& outside, bool strict,
             std::size_t maxLines)
        : set_(set), outside_(outside), strict_(strict), maxLines_(maxLines) {}

    AssetRefCheck::Report Run() {
        ReadNodes();
        Index();
        // One pass in the set's order finds the dangling references (and those to an asset
        // withheld before it); whatever leans on a withheld asset is then reached through
        // the reverse edges, each edge once, so a long chain costs its length and no more.
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            for (std::size_t r = nodes_[i].refsAt; r < nodes_[i].refsEnd; ++r) {
                if (const char* why = Problem(refs_[r], targets_[r])) {
                    Withhold(i, &refs_[r], why);
                    break;
                }
            }
        }
        std::vector<std::size_t> reached;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            if (nodes_[i].same == i && withheld_[i]) reached.push_back(i);
        }
        std::sort(reached.begin(), reached.end(), [&](std::size_t a, std::size_t b) {
            return std::tie(nodes_[a].bundle->Name(), nodes_[a].path) < std::tie(nodes_[b].bundle->Name(), nodes_[b].path);
        });
        for (std::size_t next = 0; next < reached.size(); ++next) {
            const std::size_t target = reached[next];
            for (std::size_t e = edgesAt_[target]; e < edgesAt_[target + 1]; ++e) {
                const Edge& edge = edges_[e];
                if (withheld_[nodes_[edge.referrer].same]) continue;
                Withhold(edge.referrer, edge.ref, "which is withheld");
                reached.push_back(nodes_[edge.referrer].same);
            }
        }
        FileWithheld();
        return std::move(report_);
    }

private:
    void ReadNodes() {
        // Most assets of a large set hold a reference, and growing the arrays by doubling
        // would move every reference read so far.
        std::size_t assets = 0;
        for (const AssetBundle* bundle : set_) assets += bundle->AssetCount();
        nodes_.reserve(assets);
        refs_.reserve(assets);
        std::vector<std::string> malformed;
        for (const AssetBundle* bundle : set_) {
            bundle->ForEachText([&](std::string_view path, std::string_view text) {
                malformed.clear();
                const std::size_t refsAt = refs_.size();
                if (!AssetRefScanner::ScanInto(text, refs_, malformed)) return;
                if (refs_.size() == refsAt && malformed.empty()) return;
                if (!malformed.empty()) {
                    refs_.resize(refsAt);
                    ill_.emplace_back(nodes_.size(), "holds " + malformed.front());
                }
                nodes_.push_back(Node{bundle, path, refsAt, refs_.size()});
            });
        }
    }

    // Names the nodes, resolves every reference to the node it names (if any), and lays
    // out the reverse edges of each node side by side. The table is probed a few names
    // ahead of its use: at tens of thousands of names nearly every probe misses the cache.
    void Index() {
        NameTable byName(nodes_);
        std::vector<std::uint64_t> hashes(nodes_.size());
        std::pair<std::string_view, std::uint64_t> bundle;
        for (std::size_t i = 0; i < nodes_.size(); ++i) hashes[i] = NameTable::HashOf(NameOf(i), bundle);
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            if (i + kAhead < nodes_.size()) byName.Prefetch(hashes[i + kAhead]);
            nodes_[i].same = byName.Insert(NameOf(i), hashes[i], i);
        }
        withheld_.assign(nodes_.size(), false);
        hashes.resize(refs_.size());
        for (std::size_t r = 0; r < refs_.size(); ++r) hashes[r] = NameTable::HashOf(Name{refs_[r].bundle, refs_[r].path}, bundle);
        targets_.resize(refs_.size());
        edgesAt_.assign(nodes_.size() + 1, 0);
        for (std::size_t r = 0; r < refs_.size(); ++r) {
            if (r + kAhead < refs_.size()) byName.Prefetch(hashes[r + kAhead]);
            const AssetRef& ref = refs_[r];
            const std::size_t found = ref.IsEmpty() ? kNone : byName.Find(Name{ref.bundle, ref.path}, hashes[r]);
            targets_[r] = found;
            if (found != kNone) ++edgesAt_[found + 1];
        }
        for (std::size_t i = 0; i < nodes_.size(); ++i) edgesAt_[i + 1] += edgesAt_[i];
        edges_.resize(refs_.size());
        std::vector<std::size_t> filled(edgesAt_.begin(), edgesAt_.end() - 1);
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            for (std::size_t r = nodes_[i].refsAt; r < nodes_[i].refsEnd; ++r) {
                if (targets_[r] != kNone) edges_[filled[targets_[r]]++] = Edge{i, &refs_[r]};
            }
        }
        for (auto& [node, why] : ill_) Withhold(node, nullptr, why);
    }

    Name NameOf(std::size_t node) const { return Name{nodes_[node].bundle->Name(), nodes_[node].path}; }

    const AssetBundle* Find(std::string_view name) const {
        for (const AssetBundle* bundle : set_) {
            if (bundle->Name() == name) return bundle;
        }
        return outside_ ? outside_(name) : nullptr;
    }

    // Why `ref` (naming the node `target`, or kNone) cannot be followed, or nullptr when it
    // can (or cannot be judged yet).
    const char* Problem(const AssetRef& ref, std::size_t target) const {
        if (ref.IsEmpty()) return nullptr;
        const AssetBundle* bundle = Find(ref.bundle);
        if (bundle == nullptr) return strict_ ? "a bundle that is not in the set" : nullptr;
        // A node was read from its bundle, so that bundle holds it.
        if ((target == kNone || nodes_[target].bundle != bundle) && !bundle->Contains(ref.path)) {
            return "which does not exist";
        }
        if (target != kNone && withheld_[target]) return "which is withheld";
        return nullptr;
    }

    // Files the node's name as withheld with its line: "because of `ref`, `why`" when the
    // reason is a reference, `why` alone otherwise. A chain of withheld assets writes a line
    // a link, so each is built by hand in one piece.
    void Withhold(std::size_t node, const AssetRef* ref, std::string_view why) {
        withheld_[nodes_[node].same] = true;
        if (report_.errors.size() >= maxLines_) {
            ++report_.unwritten;
            return;
        }
        const std::string_view bundle = nodes_[node].bundle->Name();
        const std::string_view path = nodes_[node].path;
        std::string line;
        line.reserve(64 + path.size() + bundle.size() + why.size() + (ref ? ref->path.size() + ref->bundle.size() : 0));
        line.append("asset '").append(path).append("' of bundle '").append(bundle).append("' ");
        if (ref != nullptr) {
            line.append("refers to '").append(ref->path).append("' of bundle '").append(ref->bundle).append("', ");
        }
        line.append(why);
        report_.errors.push_back(std::move(line));
    }

    // A bundle's paths come in its own order, usually sorted, so the sort is nearly always
    // only a look; several nodes of one name file it once.
    void FileWithheld() {
        auto paths = report_.withheld.end();
        for (Node& node : nodes_) {
            if (!withheld_[node.same]) continue;
            if (paths == report_.withheld.end() || paths->first != node.bundle->Name()) {
                paths = report_.withheld.try_emplace(std::string(node.bundle->Name())).first;
            }
            paths->second.emplace_back(node.path);
        }
        for (auto& [bundle, withheld] : report_.withheld) {
            if (!std::is_sorted(withheld.begin(), withheld.end())) std::sort(withheld.begin(), withheld.end());
            withheld.erase(std::unique(withheld.begin(), withheld.end()), withheld.end());
        }
    }

    const std::vector<const AssetBundle*>& set_;
    const AssetRefCheck::Lookup& outside_;
    bool strict_;
    std::size_t maxLines_;
    AssetRefCheck::Report report_;
    std::vector<Node> nodes_;
    // Every node's references, side by side.
    std::vector<AssetRef> refs_;
    // Nodes withheld for an ill-formed reference, with the reason, in the set's order.
    std::vector<std::pair<std::size_t, std::string>> ill_;
    // By node (the first of a name stands for all of that name).
    std::vector<bool> withheld_;
    // By reference: the node it names, or kNone.
    std::vector<std::size_t> targets_;
    // The references to node i are edges_[edgesAt_[i]] up to edgesAt_[i + 1].
    std::vector<std::size_t> edgesAt_;
    std::vector<Edge> edges_;
};

}  // namespace

AssetRefCheck::Report AssetRefCheck::Run(const std::vector<const AssetBundle*>& set, const Lookup& outside,
                                         bool unknownBundlesAreErrors, std::size_t maxLines) {
    return SetCheck(set, outside, unknownBundlesAreErrors, maxLines).Run();
}

}  // namespace tolvan::engine
