"""The measures of the include graph that say how far the features are from a one-way graph."""

from . import graph
from .nodes import folder_of

CROWDED = 60
CENTRE = "core/Game.h"


def components_line(what, nodes, edges):
    components = graph.strongly_connected(nodes, edges)
    cyclic = [c for c in components if len(c) > 1]
    alone = [c[0] for c in components if len(c) == 1]
    lines = [f"strongly connected {what}: {len(cyclic)} cyclic component(s), "
             f"{len(alone)} {what} in none"]
    lines += [f"  size {len(c)}: {' '.join(c)}" for c in cyclic]
    if alone:
        lines.append(f"  alone: {' '.join(alone)}")
    return lines


def folder_counts(src):
    """Files directly in each folder under src/ (src/ itself included), hidden ones left out."""
    counts = {}
    for folder in [src, *sorted(p for p in src.rglob("*") if p.is_dir())]:
        relative = folder.relative_to(src.parent)
        if any(part.startswith(".") for part in relative.parts):
            continue
        counts[relative.as_posix()] = sum(
            1 for p in folder.iterdir() if p.is_file() and not p.name.startswith("."))
    return counts


def lines(includes, feature_includes, feature_graph, code_nodes, src):
    folder_edges = {}
    node_edges = {}
    for include in feature_includes:
        node_edges.setdefault(include.source, set()).add(include.target)
        if folder_of(include.source) != folder_of(include.target):
            folder_edges.setdefault(folder_of(include.source), set()).add(
                folder_of(include.target))
    folders = {folder_of(node) for node in code_nodes}
    out = components_line("feature folders", folders, folder_edges)
    out += components_line("nodes", set(code_nodes), node_edges)

    if feature_graph is None:
        out.append("against the feature graph: unknown (the table does not read)")
    else:
        against = [i for i in feature_includes if not feature_graph.allows(i.source, i.target)]
        out.append(f"against the feature graph: {len(against)} include line(s), "
                   f"{len({i.key for i in against})} file -> header pair(s) (= debt lines), "
                   f"{len({(i.source, i.target) for i in against})} node pair(s)")

    counts = folder_counts(src)
    largest = max(counts, key=lambda folder: (counts[folder], folder))
    out.append(f"largest folder: {largest} ({counts[largest]} files directly in it)")
    crowded = sorted((f for f in counts if counts[f] > CROWDED), key=lambda f: -counts[f])
    out.append(f"folders over {CROWDED} files: " +
               (", ".join(f"{f} ({counts[f]})" for f in crowded) or "none"))

    centre = {i.shown for i in includes if i.target == CENTRE}
    out.append(f"files including {CENTRE} directly: {len(centre)}")
    return out
