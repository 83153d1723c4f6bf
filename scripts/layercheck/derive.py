"""Derives the feature table and its debt list from a ranking of the nodes, lowest first.

An include from a higher node to a lower one becomes an edge of the table; one from a lower
node to a higher one goes into the debt list. So the table is acyclic by construction, and it
holds only the edges the code has: reachability covers the rest.
"""

import textwrap

from .features import DEBT, TABLE
from .nodes import owns

TABLE_HEADER = """\
# The feature graph: which feature nodes may include which. `a -> b` lets the code of node a
# include node b and, through b's own edges, whatever b may reach. The table holds direct
# edges only and has no cycle; scripts/check-layers fails on an include along no path of it.
#
# A node is a feature folder plus its first sub-folder (world/design, economy/ui), the folder
# alone for the files directly in it (economy), or <folder>/feature for its registration files
# (economy/feature/EconomyFeature.cpp), which may also include every part of their own folder.
#
# This file is the source of truth: edit it by hand. It was derived from a ranking of the
# nodes, lowest first, with the command below, which rewrites it and {debt}
# from the code; run it again only to start over from a new ranking.
#   scripts/check-layers --derive-graph \\
{ranking}
"""

DEBT_HEADER = f"""\
# Includes that point against the feature graph of {TABLE}.
# Remove a line when its include goes; never add one: a new include against the graph is
# turned round instead (the lower feature posts an event or offers an interface that the
# higher one implements). scripts/check-layers fails on a line whose include is gone.
"""


def ranking_problems(ranking, known, code_nodes):
    problems = [f"`{node}` is ranked twice" for node in sorted(set(ranking))
                if ranking.count(node) > 1]
    problems += [f"`{node}` is no feature node" for node in ranking if node not in known]
    problems += [f"`{node}` is missing from the ranking" for node in sorted(code_nodes)
                 if node not in ranking]
    return problems


def derive(feature_includes, ranking):
    """Returns (edges as (a, b) pairs, debt as (file, header) pairs)."""
    rank = {node: position for position, node in enumerate(ranking)}
    edges = set()
    debt = set()
    for include in feature_includes:
        if owns(include.source, include.target):
            continue
        if rank[include.source] > rank[include.target]:
            edges.add((include.source, include.target))
        else:
            debt.add(include.key)
    return edges, debt


def table_text(edges, ranking):
    rank = {node: position for position, node in enumerate(ranking)}
    wrapped = textwrap.wrap(" ".join(ranking), width=88)
    command = " \\\n".join("#     " + line for line in wrapped)
    lines = [TABLE_HEADER.format(ranking=command, debt=DEBT).rstrip("\n")]
    previous = None
    for source, target in sorted(edges, key=lambda e: (rank[e[0]], rank[e[1]])):
        if source != previous:
            lines.append("")
            previous = source
        lines.append(f"{source} -> {target}")
    return "\n".join(lines) + "\n"


def debt_text(debt):
    return DEBT_HEADER + "".join(f"{file} -> {header}\n" for file, header in sorted(debt))


def write(root, edges, debt, ranking):
    (root / TABLE).parent.mkdir(parents=True, exist_ok=True)
    (root / TABLE).write_text(table_text(edges, ranking), encoding="utf-8")
    (root / DEBT).write_text(debt_text(debt), encoding="utf-8")
