#!/usr/bin/env python3
"""Runs scripts/check-layers against small trees built in a temporary folder."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = (Path(__file__).resolve().parent / ".." / ".." / "scripts" / "check-layers").resolve()
REPO_ROOT = SCRIPT.parent.parent

# A tree that keeps every rule: each layer includes only what it may, including the
# allowed cross-layer edges that a too-strict check would wrongly reject.
CLEAN_TREE = {
    "src/engine/scene/Scene.h": '#pragma once\n#include "engine/time/Clock.h"\n',
    "src/engine/scene/internal/World.h": "#pragma once\n",
    "src/engine/scene/Scene.cpp": '#include "engine/scene/Scene.h"\n'
                                  '#include "engine/scene/internal/World.h"\n',
    "src/engine/time/Clock.h": "#pragma once\n#include <chrono>\n",
    "src/engine/ui/Widget.cpp": '#include "engine/scene/internal/World.h"\n',
    "src/platform/Http.h": '#pragma once\n#include "engine/time/Clock.h"\n',
    "src/platform/Http.cpp": '#include "platform/Http.h"\n',
    "src/core/Game.h": '#pragma once\n#include "engine/scene/Scene.h"\n'
                       '#include "platform/Http.h"\n#include "protocol/Login.h"\n',
    "src/core/Game.cpp": '#include "core/Game.h"\n',
    "src/net/Connection.h": '#pragma once\n#include "core/Game.h"\n'
                            '#include "protocol/Login.h"\n',
    "src/world/Map.h": '#pragma once\n#include "net/Connection.h"\n',
    "src/ui/Hud.cpp": '#include "world/Map.h"\n#include "engine/scene/Scene.h"\n',
    "src/client/Client.h": '#pragma once\n#include "ui/Hud.h"\n#include "world/Map.h"\n'
                           '#include "core/Game.h"\n',
    "src/ui/Hud.h": "#pragma once\n",
    "src/client/Client.cpp": '#include "client/Client.h"\n',
    "src/app/main.cpp": '#include "client/Client.h"\n#include "core/Game.h"\n'
                        '#include "app/Options.h"\n',
    "src/app/Options.h": "#pragma once\n",
    "src/CMakeLists.txt": "add_subdirectory(core)\n",
    "protocol/runtime/include/protocol/Wire.h": '#pragma once\n#include "protocol/Endian.h"\n',
    "protocol/runtime/src/Wire.cpp": '#include "protocol/Wire.h"\n#include <cstring>\n',
    # Feature nodes: sub-folders, a registration file, and a table that orders them.
    "src/world/design/Record.h": '#pragma once\n#include "net/Connection.h"\n',
    "src/world/views/View.h": '#pragma once\n#include "world/design/Record.h"\n',
    "src/ui/kernel/Window.h": '#pragma once\n#include "world/views/View.h"\n',
    "src/economy/Wallet.h": "#pragma once\n",
    "src/economy/ui/ShopUi.h": '#pragma once\n#include "ui/kernel/Window.h"\n'
                               '#include "economy/Wallet.h"\n',
    "src/economy/feature/EconomyFeature.h": "#pragma once\n",
    "src/economy/feature/EconomyFeature.cpp": '#include "economy/feature/EconomyFeature.h"\n'
                                      '#include "economy/ui/ShopUi.h"\n'
                                      '#include "economy/Wallet.h"\n',
    "scripts/feature-graph.txt": "# which node may include which\n"
                                 "ui -> world\n"
                                 "world -> net  # the connection's own types\n"
                                 "\n"
                                 "debug -> ui\n"
                                 "world/design -> net\n"
                                 "world/views -> world/design\n"
                                 "ui/kernel -> world/views\n"
                                 "economy/ui -> ui/kernel\n"
                                 "economy/ui -> economy\n",
    "scripts/feature-graph-debt.txt": "# against the graph\n",
}

# The clean tree's table with one edge back down: ui -> world -> net -> ui.
CYCLIC_TABLE = CLEAN_TREE["scripts/feature-graph.txt"] + "net -> ui\n"


def write_tree(root, files):
    """Writes each file of the tree; a file given as None is left out."""
    for relative, text in files.items():
        if text is None:
            continue
        path = Path(root) / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def run_script(*args):
    return subprocess.run([sys.executable, str(SCRIPT), *args],
                          capture_output=True, text=True, timeout=60)


class TreeTestCase(unittest.TestCase):
    def check_tree(self, extra_files):
        """Runs the check on the clean tree plus extra_files (which may replace its files)."""
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**CLEAN_TREE, **extra_files})
            return run_script("--root", root)


class CleanTreeTest(TreeTestCase):
    def test_clean_tree_passes(self):
        result = self.check_tree({})
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("no violations", result.stdout)
        self.assertEqual(result.stdout.count("\n"), 1, "only the summary is expected")


class ViolationTest(TreeTestCase):
    # (what is tried, file, its text, where the violation must be reported, words in the report)
    # Each include sits below a comment line so a wrong line number is caught.
    VIOLATIONS = [
        ("core including a feature", "src/core/Bad.cpp",
         '// core\n#include "world/Map.h"\n', "src/core/Bad.cpp:2:", ["world/Map.h", "feature"]),
        ("engine including core", "src/engine/scene/Bad.cpp",
         '// engine\n#include "core/Game.h"\n', "src/engine/scene/Bad.cpp:2:", ["core/Game.h"]),
        ("platform including core", "src/platform/Bad.cpp",
         '// platform\n#include "core/Game.h"\n', "src/platform/Bad.cpp:2:", ["core/Game.h"]),
        ("engine including platform", "src/engine/time/Bad.cpp",
         '// engine\n#include "platform/Http.h"\n', "src/engine/time/Bad.cpp:2:",
         ["platform/Http.h"]),
        ("protocol including platform", "protocol/runtime/src/Bad.cpp",
         '// protocol\n#include "platform/Http.h"\n', "protocol/runtime/src/Bad.cpp:2:",
         ["platform/Http.h"]),
        ("protocol including engine", "protocol/runtime/include/protocol/Bad.h",
         '// protocol\n#include "engine/time/Clock.h"\n',
         "protocol/runtime/include/protocol/Bad.h:2:", ["engine/time/Clock.h"]),
        ("a feature including client", "src/ui/Bad.cpp",
         '// ui\n#include "client/Client.h"\n', "src/ui/Bad.cpp:2:",
         ["client/Client.h", "composition root"]),
        ("core including client", "src/core/Bad.h",
         '#pragma once\n#include "client/Client.h"\n', "src/core/Bad.h:2:", ["client/Client.h"]),
        ("client including app", "src/client/Bad.cpp",
         '// client\n#include "app/Options.h"\n', "src/client/Bad.cpp:2:", ["app/Options.h"]),
        ("a feature including an engine-private header", "src/world/Bad.cpp",
         '// world\n#include "engine/scene/internal/World.h"\n', "src/world/Bad.cpp:2:",
         ["engine/scene/internal/World.h", "engine-private"]),
        ("core including an engine-private header", "src/core/Bad.cpp",
         '// core\n#include "engine/scene/internal/World.h"\n', "src/core/Bad.cpp:2:",
         ["engine-private"]),
        ("an unresolved quoted include", "src/net/Bad.cpp",
         '// net\n#include "net/Missing.h"\n', "src/net/Bad.cpp:2:", ["unresolved", "net/Missing.h"]),
        ("an include resolving only relative to the file", "src/world/Near.cpp",
         '// world\n#include "Map.h"\n', "src/world/Near.cpp:2:", ["unresolved", "Map.h"]),
        ("dot segments hiding a forbidden layer", "src/core/Sneaky.cpp",
         '// core\n#include "core/../world/Map.h"\n', "src/core/Sneaky.cpp:2:",
         ["world is a feature folder"]),
        ("an include climbing out of src", "src/core/Out.cpp",
         '// core\n#include "../protocol/runtime/src/Wire.cpp"\n', "src/core/Out.cpp:2:",
         ["outside src/"]),
        ("an indented, spaced include", "src/engine/io/Bad.h",
         '#pragma once\n#if 1\n  #  include "world/Map.h"\n#endif\n', "src/engine/io/Bad.h:3:",
         ["world/Map.h"]),
        ("a .hpp file", "src/platform/Bad.hpp",
         '// platform\n#include "net/Connection.h"\n', "src/platform/Bad.hpp:2:", ["net"]),
        ("an .inc file", "src/engine/ui/Table.inc",
         '// engine\n#include "ui/Hud.h"\n', "src/engine/ui/Table.inc:2:", ["ui/Hud.h"]),
        ("an unknown folder", "src/tools/Gen.cpp",
         '#include "core/Game.h"\n', "src/tools/", ["unknown layer"]),
        ("an unknown folder holding no sources", "src/scratch/notes.txt",
         "todo\n", "src/scratch/", ["unknown layer"]),
        ("a source file outside every folder", "src/Loose.cpp",
         '#include "core/Game.h"\n', "src/Loose.cpp", ["outside every layer"]),
        ("an angle-bracket include of a higher layer", "src/core/Bad.cpp",
         '// core\n#include <world/Map.h>\n', "src/core/Bad.cpp:2:",
         ["world/Map.h", "feature folder"]),
        ("an angle-bracket include from the protocol runtime", "protocol/runtime/src/Bad.cpp",
         '// protocol\n#include <engine/time/Clock.h>\n', "protocol/runtime/src/Bad.cpp:2:",
         ["engine/time/Clock.h"]),
        ("an upward include in an .inl file", "src/engine/ui/Widget.inl",
         '// engine\n#include "core/Game.h"\n', "src/engine/ui/Widget.inl:2:", ["core/Game.h"]),
        ("a feature edge against the table", "src/net/Bad.cpp",
         '// net\n#include "ui/Hud.h"\n', "src/net/Bad.cpp:2:",
         ["`net` includes `ui` (ui/Hud.h), which the feature graph does not allow"]),
        ("an angle-bracket feature edge against the table", "src/net/Bad.cpp",
         '// net\n#include <ui/kernel/Window.h>\n', "src/net/Bad.cpp:2:",
         ["`net` includes `ui/kernel` (ui/kernel/Window.h)", "does not allow"]),
        ("a sub-folder edge the table lacks", "src/world/design/Bad.cpp",
         '// design\n#include "world/views/View.h"\n', "src/world/design/Bad.cpp:2:",
         ["`world/design` includes `world/views`", "does not allow"]),
        ("a node the table lacks", "src/world/fresh/New.cpp",
         '// fresh\n#include "net/Connection.h"\n', "src/world/fresh/New.cpp:2:",
         ["`world/fresh` is not in the feature graph", "add it to scripts/feature-graph.txt"]),
        ("a registration file including another feature's part", "src/net/feature/NetFeature.cpp",
         '// net\n#include "economy/ui/ShopUi.h"\n', "src/net/feature/NetFeature.cpp:2:",
         ["`net/feature` includes `economy/ui`", "does not allow"]),
        ("a feature's part including its registration", "src/economy/Bad.cpp",
         '// economy\n#include "economy/feature/EconomyFeature.h"\n', "src/economy/Bad.cpp:2:",
         ["`economy` includes `economy/feature`", "does not allow"]),
        ("a cycle in the table", "scripts/feature-graph.txt", CYCLIC_TABLE,
         "feature graph: cycle net -> ui -> world -> net", []),
        ("a cycle through a registration node", "scripts/feature-graph.txt",
         CLEAN_TREE["scripts/feature-graph.txt"] + "economy -> economy/feature\n",
         "feature graph: cycle economy -> economy/feature -> economy", []),
        ("a table line naming an unknown node", "scripts/feature-graph.txt",
         CLEAN_TREE["scripts/feature-graph.txt"] + "# below\nui -> world/nowhere\n",
         "scripts/feature-graph.txt:12:", ["unknown node `world/nowhere`"]),
        ("a malformed table line", "scripts/feature-graph.txt",
         CLEAN_TREE["scripts/feature-graph.txt"] + "world net\n", "scripts/feature-graph.txt:11:",
         ["malformed", "world net"]),
        ("a missing table", "scripts/feature-graph.txt", None, "scripts/feature-graph.txt:",
         ["missing"]),
        ("a stale debt entry", "scripts/feature-graph-debt.txt",
         "# gone\nsrc/net/Connection.h -> ui/Hud.h\n", "scripts/feature-graph-debt.txt:2:",
         ["stale debt entry, remove it", "src/net/Connection.h", "ui/Hud.h"]),
        ("a debt entry for an include the graph allows", "scripts/feature-graph-debt.txt",
         "src/ui/Hud.cpp -> world/Map.h\n", "scripts/feature-graph-debt.txt:1:",
         ["allows this include now, remove the entry"]),
        ("a malformed debt line", "scripts/feature-graph-debt.txt",
         "src/net/Connection.h includes ui/Hud.h\n", "scripts/feature-graph-debt.txt:1:",
         ["malformed"]),
    ]

    def test_wrong_includes_are_reported_where_they_are(self):
        for what, relative, text, location, words in self.VIOLATIONS:
            with self.subTest(what):
                result = self.check_tree({relative: text})
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                reports = [line for line in result.stdout.splitlines()
                           if line.startswith(location)]
                self.assertEqual(len(reports), 1, result.stdout)
                for word in words:
                    self.assertIn(word, reports[0])
                self.assertIn("1 violation(s)", result.stdout.splitlines()[-1])

    def test_including_an_unknown_folder_is_reported_at_the_include(self):
        result = self.check_tree({"src/tools/Gen.h": "#pragma once\n",
                                  "src/core/Uses.cpp": '// core\n#include "tools/Gen.h"\n'})
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/tools/: tools is an unknown layer", result.stdout)
        self.assertRegex(result.stdout, r"src/core/Uses\.cpp:2: .*tools/Gen\.h.*unknown layer")

    def test_every_violation_is_listed_and_counted(self):
        result = self.check_tree({
            "src/core/Bad.cpp": '#include "world/Map.h"\n#include "ui/Hud.h"\n',
            "src/engine/Bad.h": '#include "core/Game.h"\n',
        })
        self.assertEqual(result.returncode, 1)
        lines = result.stdout.splitlines()
        self.assertEqual(lines[:3], [
            "src/core/Bad.cpp:1: core may not include world/Map.h (world is a feature folder)",
            "src/core/Bad.cpp:2: core may not include ui/Hud.h (ui is a feature folder)",
            "src/engine/Bad.h:1: engine may not include core/Game.h "
            "(core is the core layer)",
        ])
        self.assertIn("3 violation(s) in 2 file(s)", lines[3])


class AllowedIncludeTest(TreeTestCase):
    # (what is tried, file, its text)
    ALLOWED = [
        ("app including client", "src/app/Run.cpp", '#include "client/Client.h"\n'),
        ("client including features", "src/client/Wiring.cpp",
         '#include "net/Connection.h"\n#include "ui/Hud.h"\n'),
        ("a feature including another feature", "src/ui/Map.cpp",
         '#include "world/Map.h"\n#include "net/Connection.h"\n'),
        ("a known feature folder not in the clean tree", "src/debug/Console.cpp",
         '#include "ui/Hud.h"\n#include "core/Game.h"\n'),
        ("another engine facility including an engine-private header",
         "src/engine/ui/X.cpp", '#include "engine/scene/internal/World.h"\n'),
        ("angle-bracket includes of system and library headers", "src/core/Std.cpp",
         "#include <vector>\n#include <boost/asio/io_context.hpp>\n#include <nowhere.h>\n"),
        ("angle-bracket generated protocol headers", "src/net/Wire.cpp",
         "#include <protocol/Login.h>\n"),
        ("angle-bracket includes that keep the layers", "src/client/Std.cpp",
         "#include <world/Map.h>\n#include <client/Client.h>\n"),
        ("commented-out includes", "src/core/Old.cpp",
         '// #include "world/Map.h"\n  //#include "nowhere.h"\n'),
        ("generated protocol headers that are not under src", "src/world/Wire.cpp",
         '#include "protocol/NotGeneratedYet.h"\n'),
        ("includes of .ipp files", "src/core/Tables.cpp",
         '#include "core/Tables.ipp"\n'),
        ("hidden folders such as editor caches", "src/.cache/index.cpp",
         '#include "client/Client.h"\n'),
        ("a direct edge of the table", "src/world/views/Direct.cpp",
         '#include "world/design/Record.h"\n'),
        ("an edge the table allows through other nodes", "src/ui/kernel/Far.cpp",
         '#include "net/Connection.h"\n#include <world/design/Record.h>\n'),
        ("includes within one node", "src/world/views/Near.cpp", '#include "world/views/View.h"\n'),
        ("a registration file including its own sub-folder", "src/economy/feature/EconomyFeature.cpp",
         '#include "economy/ui/ShopUi.h"\n'),
        ("a registration file including what its parts may", "src/economy/feature/EconomyFeature.cpp",
         '#include "ui/kernel/Window.h"\n#include "net/Connection.h"\n'),
        ("no debt list at all", "scripts/feature-graph-debt.txt", None),
        ("features including the layers below them", "src/world/views/Low.cpp",
         '#include "core/Game.h"\n#include "engine/scene/Scene.h"\n'),
    ]

    def test_allowed_includes_pass(self):
        for what, relative, text in self.ALLOWED:
            with self.subTest(what):
                extra = {relative: text, "src/core/Tables.ipp": "// table\n"}
                result = self.check_tree(extra)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


class DebtTest(TreeTestCase):
    DEBT = "# owed\nsrc/net/Back.cpp -> ui/Hud.h\nsrc/world/design/Back.h -> ui/kernel/Window.h\n"

    # (what is tried, the two files that include against the graph)
    LISTED = [
        ("quoted includes", '#include "ui/Hud.h"\n', '#include "ui/kernel/Window.h"\n'),
        ("angle-bracket includes", "#include <ui/Hud.h>\n", "#include <ui/kernel/Window.h>\n"),
        ("an include spelled twice", '#include "ui/Hud.h"\n#include "ui/Hud.h"\n',
         '#include "ui/../ui/kernel/Window.h"\n'),
    ]

    def test_listed_includes_pass_and_are_counted(self):
        for what, back, design in self.LISTED:
            with self.subTest(what):
                result = self.check_tree({"src/net/Back.cpp": back,
                                          "src/world/design/Back.h": design,
                                          "scripts/feature-graph-debt.txt": self.DEBT})
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertIn("2 debt entries over 2 node pair(s)", result.stdout)

    def test_a_listed_include_does_not_excuse_another_in_the_same_file(self):
        result = self.check_tree({"src/net/Back.cpp": '#include "ui/Hud.h"\n'
                                                      '#include "ui/kernel/Window.h"\n',
                                  "src/world/design/Back.h": '#include "ui/kernel/Window.h"\n',
                                  "scripts/feature-graph-debt.txt": self.DEBT})
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stdout, r"src/net/Back\.cpp:2: `net` includes `ui/kernel`")
        self.assertIn("1 violation(s)", result.stdout.splitlines()[-1])

    def test_the_debt_list_does_not_excuse_a_layer_violation(self):
        result = self.check_tree({"src/core/Bad.cpp": '#include "world/Map.h"\n',
                                  "scripts/feature-graph-debt.txt":
                                      "src/core/Bad.cpp -> world/Map.h\n"})
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/core/Bad.cpp:1: core may not include world/Map.h", result.stdout)
        self.assertIn("scripts/feature-graph-debt.txt:1: stale debt entry", result.stdout)

    def test_duplicate_entries_are_reported(self):
        result = self.check_tree({"src/net/Back.cpp": '#include "ui/Hud.h"\n',
                                  "scripts/feature-graph-debt.txt":
                                      "src/net/Back.cpp -> ui/Hud.h\n"
                                      "src/net/Back.cpp -> ui/Hud.h\n"})
        self.assertEqual(result.returncode, 1)
        self.assertIn("scripts/feature-graph-debt.txt:2: duplicate debt entry (first on line 1)",
                      result.stdout)


class SourceSuffixTest(TreeTestCase):
    SUFFIXES = (".h", ".hpp", ".hh", ".hxx", ".cpp", ".cc", ".cxx", ".c",
                ".inc", ".inl", ".ipp", ".tpp")

    def test_every_source_suffix_is_read(self):
        for suffix in self.SUFFIXES:
            with self.subTest(suffix):
                result = self.check_tree({f"src/engine/ui/Bad{suffix}": '#include "ui/Hud.h"\n'})
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"src/engine/ui/Bad{suffix}:1: engine may not include ui/Hud.h",
                              result.stdout)

    def test_other_files_are_not_read(self):
        result = self.check_tree({"src/engine/ui/notes.md": '#include "ui/Hud.h"\n',
                                  "src/engine/ui/Bad.h.orig": '#include "ui/Hud.h"\n'})
        self.assertEqual(result.returncode, 0, result.stdout)


# An include from a low node up to a high one: the clean tree's one back edge.
BACK_EDGE = {"src/net/Back.cpp": '#include "ui/Hud.h"\n'}


class DeriveTest(unittest.TestCase):
    RANKING = ["net", "world/design", "world/views", "world", "ui/kernel", "ui", "economy",
               "economy/ui", "economy/feature"]

    def derive(self, root, ranking):
        write_tree(root, {**CLEAN_TREE, **BACK_EDGE, "scripts/feature-graph.txt": None,
                          "scripts/feature-graph-debt.txt": None})
        return run_script("--root", root, "--derive-graph", *ranking)

    @staticmethod
    def entries(path):
        lines = Path(path).read_text(encoding="utf-8").splitlines()
        return {line for line in lines if line and not line.startswith("#")}

    def test_includes_down_the_ranking_become_edges_and_the_rest_debt(self):
        with tempfile.TemporaryDirectory() as root:
            result = self.derive(root, self.RANKING)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertEqual(self.entries(Path(root) / "scripts/feature-graph.txt"), {
                "world -> net", "world/design -> net", "world/views -> world/design",
                "ui/kernel -> world/views", "ui -> world", "economy/ui -> ui/kernel",
                "economy/ui -> economy",
            })
            self.assertEqual(self.entries(Path(root) / "scripts/feature-graph-debt.txt"),
                             {"src/net/Back.cpp -> ui/Hud.h"})
            self.assertIn("7 edges", result.stdout)
            checked = run_script("--root", root)
            self.assertEqual(checked.returncode, 0, checked.stdout)
            self.assertIn("1 debt entry over 1 node pair(s)", checked.stdout)

    def test_the_table_records_the_ranking_it_came_from(self):
        with tempfile.TemporaryDirectory() as root:
            self.derive(root, self.RANKING)
            header = (Path(root) / "scripts/feature-graph.txt").read_text(encoding="utf-8")
        command = header.split("--derive-graph", 1)[1].split("\n\n", 1)[0]
        self.assertEqual(command.replace("#", " ").replace("\\", " ").split(), self.RANKING)

    # (what is wrong with the ranking, the ranking, words of the complaint)
    BAD_RANKINGS = [
        ("a node left out", [n for n in RANKING if n != "economy/ui"],
         "`economy/ui` is missing from the ranking"),
        ("a node ranked twice", RANKING + ["net"], "`net` is ranked twice"),
        ("a name that is no node", RANKING + ["world/nowhere"], "`world/nowhere` is no feature node"),
    ]

    def test_a_bad_ranking_is_a_usage_error_and_writes_nothing(self):
        for what, ranking, words in self.BAD_RANKINGS:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                result = self.derive(root, ranking)
                self.assertEqual(result.returncode, 2, result.stdout)
                self.assertIn(words, result.stderr)
                self.assertFalse((Path(root) / "scripts/feature-graph.txt").exists())


class StatsTest(unittest.TestCase):
    def stats(self, extra):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**CLEAN_TREE, **BACK_EDGE,
                              "scripts/feature-graph-debt.txt": "src/net/Back.cpp -> ui/Hud.h\n",
                              **extra})
            result = run_script("--root", root, "--stats")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result.stdout.splitlines()

    def test_components_follow_the_code_not_the_table(self):
        lines = self.stats({})
        folders = lines.index("strongly connected feature folders: 1 cyclic component(s), "
                              "1 feature folders in none")
        self.assertEqual(lines[folders + 1], "  size 3: net ui world")
        self.assertEqual(lines[folders + 2], "  alone: economy")
        nodes = lines.index("strongly connected nodes: 1 cyclic component(s), "
                            "6 nodes in none")
        self.assertEqual(lines[nodes + 1], "  size 3: net ui world")

    def test_includes_against_the_table_are_counted(self):
        lines = self.stats({"src/net/Back.cpp": '#include "ui/Hud.h"\n#include <ui/Hud.h>\n'})
        self.assertIn("against the feature graph: 2 include line(s), 1 file -> header pair(s) "
                      "(= debt lines), 1 node pair(s)", lines)

    def test_crowded_folders_are_named(self):
        crowded = {f"src/world/views/V{n}.h": "#pragma once\n" for n in range(61)}
        full = {f"src/ui/kernel/W{n}.h": "#pragma once\n" for n in range(59)}
        lines = self.stats({**crowded, **full})
        self.assertIn("largest folder: src/world/views (62 files directly in it)", lines)
        self.assertIn("folders over 60 files: src/world/views (62)", lines)

    def test_direct_includes_of_the_game_are_counted_once_a_file(self):
        lines = self.stats({"src/world/views/Low.cpp": "#include <core/Game.h>\n"
                                                       '#include "core/Game.h"\n'
                                                       '// #include "core/Game.h"\n',
                            "src/ui/Old.cpp": '// #include "core/Game.h"\n'})
        self.assertIn("files including core/Game.h directly: 5", lines)


class UsageTest(unittest.TestCase):
    def test_root_without_src_is_a_usage_error(self):
        with tempfile.TemporaryDirectory() as root:
            result = run_script("--root", root)
        self.assertEqual(result.returncode, 2)
        self.assertIn("src/", result.stderr)
        self.assertEqual(result.stdout, "")

    def test_unknown_option_is_a_usage_error(self):
        self.assertEqual(run_script("--frobnicate").returncode, 2)


class RealTreeTest(unittest.TestCase):
    def test_runs_on_the_repository_by_default(self):
        # The tree may still hold violations while it is being reorganised; what matters
        # here is that the check completes and reports.
        result = subprocess.run([sys.executable, str(SCRIPT)], capture_output=True,
                                text=True, timeout=120, cwd=os.path.dirname(SCRIPT))
        self.assertIn(result.returncode, (0, 1), result.stderr)
        self.assertTrue(result.stdout.splitlines(), "no output")
        self.assertRegex(result.stdout.splitlines()[-1],
                         r"^check-layers: .*\d+ source file\(s\) scanned$")
        self.assertTrue((REPO_ROOT / "src").is_dir())


if __name__ == "__main__":
    unittest.main()
