"""Directed graphs of nodes: the table of allowed feature edges, reachability and cycles."""

import re
from collections import deque

EDGE_RE = re.compile(r"^(\S+)\s*->\s*(\S+)$")


def without_comment(line):
    return line.split("#", 1)[0].strip()


def parse_edges(text, shown, known):
    """Reads `a -> b` lines; returns ({a: {b}}, problems as (shown, line, message))."""
    edges = {}
    problems = []
    for number, line in enumerate(text.splitlines(), start=1):
        content = without_comment(line)
        if not content:
            continue
        match = EDGE_RE.match(content)
        if not match:
            problems.append((shown, number, f"malformed line {content!r} (expected `a -> b`)"))
            continue
        unknown = [node for node in match.groups() if node not in known]
        for node in unknown:
            problems.append((shown, number, f"unknown node `{node}` (no such feature folder "
                                            f"or sub-folder under src/)"))
        if not unknown:
            source, target = match.groups()
            edges.setdefault(source, set()).add(target)
    return edges, problems


def nodes_of(edges):
    return set(edges) | {target for targets in edges.values() for target in targets}


def reachable(edges, start):
    """The nodes reachable from start along one or more edges."""
    seen = set()
    queue = deque(edges.get(start, ()))
    while queue:
        node = queue.popleft()
        if node not in seen:
            seen.add(node)
            queue.extend(edges.get(node, ()))
    return seen


def strongly_connected(nodes, edges):
    """The strongly connected components, each a sorted list, largest first."""
    index = {}
    low = {}
    stack = []
    on_stack = set()
    components = []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for successor in sorted(edges.get(node, ())):
            if successor not in index:
                visit(successor)
                low[node] = min(low[node], low[successor])
            elif successor in on_stack:
                low[node] = min(low[node], index[successor])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            components.append(sorted(component))

    for node in sorted(nodes | nodes_of(edges)):
        if node not in index:
            visit(node)
    return sorted(components, key=lambda c: (-len(c), c))


def cycle_in(component, edges):
    """A shortest cycle through the component's first node, as a path that ends where it began."""
    start = component[0]
    members = set(component)
    parent = {}
    queue = deque([start])
    while queue:
        node = queue.popleft()
        for successor in sorted(edges.get(node, ())):
            if successor not in members:
                continue
            if successor == start:
                path = [node]
                while path[-1] != start:
                    path.append(parent[path[-1]])
                return path[::-1] + [start]
            if successor not in parent:
                parent[successor] = node
                queue.append(successor)
    return None


def cycles(edges):
    """One cycle per cyclic component of the graph (a self-edge counts)."""
    found = []
    for component in strongly_connected(set(), edges):
        if len(component) > 1 or component[0] in edges.get(component[0], ()):
            found.append(cycle_in(component, edges))
    return found
