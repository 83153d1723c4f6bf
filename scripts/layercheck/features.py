"""The feature graph check: feature-to-feature includes against the table and its debt list."""

from dataclasses import dataclass

from . import graph
from .nodes import folder_of, implied_nodes, is_registration, owns

TABLE = "scripts/feature-graph.txt"
DEBT = "scripts/feature-graph-debt.txt"


@dataclass(frozen=True)
class FeatureInclude:
    include: object   # the sources.Include
    source: str       # node of the including file
    target: str       # node of the included file

    @property
    def key(self):
        """How the debt list names the include: the file and the header it includes."""
        return self.include.shown, self.include.target


class FeatureGraph:
    """The table's edges plus each registration node's edges to the parts of its own folder."""

    def __init__(self, edges, features, code_nodes):
        self.listed = graph.nodes_of(edges) | implied_nodes(features)
        self.edges = {node: set(targets) for node, targets in edges.items()}
        for node in self.listed | code_nodes:
            if not is_registration(node):
                owner = f"{folder_of(node)}/feature"
                self.edges.setdefault(owner, set()).add(node)
        self._reach = {}

    def allows(self, source, target):
        if source == target or owns(source, target):
            return True
        if source not in self._reach:
            self._reach[source] = graph.reachable(self.edges, source)
        return target in self._reach[source]

    def knows(self, node):
        return node in self.listed

    def cycles(self):
        return graph.cycles(self.edges)


def parse_debt(text, shown):
    """Reads `file -> header` lines; returns ({(file, header): line}, problems)."""
    entries = {}
    problems = []
    for number, line in enumerate(text.splitlines(), start=1):
        content = graph.without_comment(line)
        if not content:
            continue
        match = graph.EDGE_RE.match(content)
        if not match:
            problems.append((shown, number, f"malformed line {content!r} "
                                            f"(expected `src/path/File.cpp -> included/Header.h`)"))
        elif match.groups() in entries:
            problems.append((shown, number, f"duplicate debt entry (first on line "
                                            f"{entries[match.groups()]}), remove it"))
        else:
            entries[match.groups()] = number
    return entries, problems


def describe(include):
    return (f"`{include.source}` includes `{include.target}` "
            f"({include.include.target})")


def check(feature_includes, feature_graph, debt):
    """Returns (problems, the debt entries still needed, the node pairs they cover)."""
    problems = []
    used = set()
    allowed = set()
    pairs = set()
    for include in feature_includes:
        where = (include.include.shown, include.include.line)
        if feature_graph.allows(include.source, include.target):
            allowed.add(include.key)
        elif include.key in debt:
            used.add(include.key)
            pairs.add((include.source, include.target))
        else:
            unlisted = [node for node in (include.source, include.target)
                        if not feature_graph.knows(node)]
            if unlisted:
                problems.append((*where, f"{describe(include)}, but `{unlisted[0]}` is not in "
                                         f"the feature graph; add it to {TABLE}"))
            else:
                problems.append((*where, f"{describe(include)}, which the feature graph "
                                         f"does not allow"))
    for key, number in debt.items():
        if key in used:
            continue
        file, header = key
        if key in allowed:
            problems.append((DEBT, number, f"{file} -> {header}: the feature graph allows this "
                                           f"include now, remove the entry"))
        else:
            problems.append((DEBT, number, f"stale debt entry, remove it ({file} no longer "
                                           f"includes {header} against the feature graph)"))
    for cycle in feature_graph.cycles():
        problems.append(("feature graph", 0, "cycle " + " -> ".join(cycle)))
    return problems, used, pairs
