#include "engine/assets/AssetRefCheck.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/assets/AssetRefScanner.h"

namespace tolvan::engine {

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// A bundle name and an asset path, viewing strings that outlive the check.
struct Name {
    std::string_view bundle;
    std::string_view path;
    bool operator==(const Name&) const = default;
};

struct NameHash {
    std::size_t operator()(const Name& name) const {
        const std::hash<std::string_view> hash;
        return hash(name.bundle) * 31 + hash(name.path);
    }
};

// An asset that holds references, or one withheld for an ill-formed reference.
struct Node {
    const AssetBundle* bundle = nullptr;
    std::string path;
    std::vector<AssetRef> refs;
    // The first node of the same name: what is withheld is a name, as a reader sees it.
    std::size_t same = 0;
};

// A reference from the node at `referrer`.
struct Edge {
    std::size_t referrer = 0;
    const AssetRef* ref = nullptr;
};

// Report lines are built by hand: a chain of withheld assets writes one a link.
std::string Because(const AssetRef& ref, std::string_view why) {
    std::string line;
    line.reserve(32 + ref.path.size() + ref.bundle.size() + why.size());
    line.append("refers to '").append(ref.path).append("' of bundle '").append(ref.bundle).append("', ");
    line.append(why);
    return line;
}

class SetCheck {
public:
    SetCheck(const std::vector<const AssetBundle*>& set, const AssetRefCheck::Lookup& outside, bool strict)
        : set_(set), outside_(outside), strict_(strict) {}

    AssetRefCheck::Report Run() {
        ReadNodes();
        Index();
        // One pass in the set's order finds the dangling references (and those to an asset
        // withheld before it); whatever leans on a withheld asset is then reached through
        // the reverse edges, each edge once, so a long chain costs its length and no more.
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const std::vector<AssetRef>& refs = nodes_[i].refs;
            for (std::size_t r = 0; r < refs.size(); ++r) {
                if (const char* why = Problem(refs[r], targets_[firstRef_[i] + r])) {
                    Withhold(i, Because(refs[r], why));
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
                Withhold(edge.referrer, Because(*edge.ref, "which is withheld"));
                reached.push_back(nodes_[edge.referrer].same);
            }
        }
        FileWithheld();
        return std::move(report_);
    }

private:
    void ReadNodes() {
        for (const AssetBundle* bundle : set_) {
            for (std::string& path : bundle->AssetPaths()) {
                const std::optional<std::string_view> text = bundle->ReadText(path);
                if (!text) continue;
                std::vector<std::string> malformed;
                std::optional<std::vector<AssetRef>> refs = AssetRefScanner::Scan(*text, malformed);
                if (!refs || (refs->empty() && malformed.empty())) continue;
                if (!malformed.empty()) {
                    refs->clear();
                    ill_.emplace_back(nodes_.size(), "holds " + malformed.front());
                }
                nodes_.push_back(Node{bundle, std::move(path), std::move(*refs)});
            }
        }
    }

    // Names the nodes, resolves every reference to the node it names (if any), and lays
    // out the reverse edges of each node side by side.
    void Index() {
        std::unordered_map<Name, std::size_t, NameHash> byName;
        byName.reserve(nodes_.size());
        std::size_t refCount = 0;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            nodes_[i].same = byName.try_emplace(Name{nodes_[i].bundle->Name(), nodes_[i].path}, i).first->second;
            firstRef_.push_back(refCount);
            refCount += nodes_[i].refs.size();
        }
        withheld_.assign(nodes_.size(), false);
        targets_.reserve(refCount);
        edgesAt_.assign(nodes_.size() + 1, 0);
        for (const Node& node : nodes_) {
            for (const AssetRef& ref : node.refs) {
                const auto found = ref.IsEmpty() ? byName.end() : byName.find(Name{ref.bundle, ref.path});
                targets_.push_back(found == byName.end() ? kNone : found->second);
                if (found != byName.end()) ++edgesAt_[found->second + 1];
            }
        }
        for (std::size_t i = 0; i < nodes_.size(); ++i) edgesAt_[i + 1] += edgesAt_[i];
        edges_.resize(refCount);
        std::vector<std::size_t> filled(edgesAt_.begin(), edgesAt_.end() - 1);
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            for (std::size_t r = 0; r < nodes_[i].refs.size(); ++r) {
                const std::size_t target = targets_[firstRef_[i] + r];
                if (target != kNone) edges_[filled[target]++] = Edge{i, &nodes_[i].refs[r]};
            }
        }
        for (auto& [node, why] : ill_) Withhold(node, why);
    }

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

    void Withhold(std::size_t node, std::string_view why) {
        withheld_[nodes_[node].same] = true;
        const std::string_view bundle = nodes_[node].bundle->Name();
        const std::string& path = nodes_[node].path;
        std::string line;
        line.reserve(24 + path.size() + bundle.size() + why.size());
        line.append("asset '").append(path).append("' of bundle '").append(bundle).append("' ");
        line.append(why);
        report_.errors.push_back(std::move(line));
    }

    // A bundle's paths come in its own order, usually sorted, so each goes in at the end.
    void FileWithheld() {
        auto paths = report_.withheld.end();
        for (Node& node : nodes_) {
            if (!withheld_[node.same]) continue;
            if (paths == report_.withheld.end() || paths->first != node.bundle->Name()) {
                paths = report_.withheld.try_emplace(node.bundle->Name()).first;
            }
            paths->second.emplace_hint(paths->second.end(), std::move(node.path));
        }
    }

    const std::vector<const AssetBundle*>& set_;
    const AssetRefCheck::Lookup& outside_;
    bool strict_;
    AssetRefCheck::Report report_;
    std::vector<Node> nodes_;
    // Nodes withheld for an ill-formed reference, with the reason, in the set's order.
    std::vector<std::pair<std::size_t, std::string>> ill_;
    // By node (the first of a name stands for all of that name).
    std::vector<bool> withheld_;
    // By node: where its references start in targets_; by reference: the node it names.
    std::vector<std::size_t> firstRef_, targets_;
    // The references to node i are edges_[edgesAt_[i]] up to edgesAt_[i + 1].
    std::vector<std::size_t> edgesAt_;
    std::vector<Edge> edges_;
};

}  // namespace

AssetRefCheck::Report AssetRefCheck::Run(const std::vector<const AssetBundle*>& set, const Lookup& outside,
                                         bool unknownBundlesAreErrors) {
    return SetCheck(set, outside, unknownBundlesAreErrors).Run();
}

}  // namespace tolvan::engine
