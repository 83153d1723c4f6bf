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
}


def write_tree(root, files):
    for relative, text in files.items():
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
        ("angle-bracket includes", "src/core/Std.cpp",
         "#include <world/Map.h>\n#include <client/Client.h>\n#include <nowhere.h>\n"),
        ("commented-out includes", "src/core/Old.cpp",
         '// #include "world/Map.h"\n  //#include "nowhere.h"\n'),
        ("generated protocol headers that are not under src", "src/world/Wire.cpp",
         '#include "protocol/NotGeneratedYet.h"\n'),
        ("includes of non-scanned kinds of file", "src/core/Tables.cpp",
         '#include "core/Tables.ipp"\n'),
        ("hidden folders such as editor caches", "src/.cache/index.cpp",
         '#include "client/Client.h"\n'),
    ]

    def test_allowed_includes_pass(self):
        for what, relative, text in self.ALLOWED:
            with self.subTest(what):
                extra = {relative: text, "src/core/Tables.ipp": "// table\n"}
                result = self.check_tree(extra)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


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
