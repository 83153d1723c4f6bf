"""Finds the source files of a tree and the includes each of them spells."""

import posixpath
import re
from dataclasses import dataclass

# Every suffix a C or C++ file of ours may carry; an include hidden in an .inl is as real as
# one in a .cpp.
SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".hxx", ".cpp", ".cc", ".cxx", ".c",
                   ".inc", ".inl", ".ipp", ".tpp")

# Only lines that start with the directive: a commented-out include is not an include.
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


@dataclass(frozen=True)
class Include:
    shown: str       # the including file, from the repository root
    line: int
    layer: str       # the layer of the including file
    source: str      # the including file from src/ ("" for files outside src/)
    spelled: str     # as written between the quotes or brackets
    target: str      # spelled, normalised
    angled: bool


def source_files(folder):
    """Yields the source files under folder, skipping hidden folders such as editor caches."""
    for path in sorted(folder.rglob("*")):
        relative = path.relative_to(folder)
        if any(part.startswith(".") for part in relative.parts):
            continue
        if path.is_file() and path.suffix in SOURCE_SUFFIXES:
            yield path


def spelled_includes(path):
    """Yields (line number, spelled, angled) for each include directive of the file."""
    with open(path, encoding="utf-8", errors="replace") as stream:
        for number, line in enumerate(stream, start=1):
            match = INCLUDE_RE.match(line)
            if match:
                quoted, angled = match.groups()
                yield number, quoted if quoted is not None else angled, angled is not None


def normalised(spelled):
    return posixpath.normpath(spelled)
