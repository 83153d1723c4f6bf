"""The parts of scripts/check-layers: reading the tree, the feature graph, its debt and measures."""
