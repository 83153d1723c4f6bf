"""Feature nodes: the parts of the feature folders that the feature graph orders.

A file's node is its feature folder plus the first sub-folder it sits in (world/design,
economy/ui), or the feature folder alone for the files directly in it. A folder's registration
code lives in its feature/ sub-folder (economy/feature/EconomyFeature.cpp, the type and window
registrations beside it), the node <folder>/feature: the top of that feature, which wires all
its parts and so may include every one of them.
"""

REGISTRATION = "feature"


def node_of(relative, features):
    """Returns the node of a file given from src/, or None outside the feature folders."""
    parts = relative.split("/")
    if len(parts) < 2 or parts[0] not in features:
        return None
    folder = parts[0]
    if len(parts) > 2:
        return f"{folder}/{parts[1]}"
    return folder


def registration_node(folder):
    return f"{folder}/{REGISTRATION}"


def folder_of(node):
    return node.split("/")[0]


def is_registration(node):
    return node == registration_node(folder_of(node))


def owns(node, other):
    """True when node is the registration of the feature that other belongs to."""
    return node != other and node == registration_node(folder_of(other))


def implied_nodes(features):
    """The nodes every feature folder has by being listed, whether or not it holds files yet."""
    return set(features) | {registration_node(folder) for folder in features}
