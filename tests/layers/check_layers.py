#!/usr/bin/env python3
"""Checks that the source tree keeps its layers: no file under src/ includes a layer above its
own or a tool of tools/, and no library there links one.

usage: check_layers.py PROJECT_FOLDER

Prints FILE:LINE and the offending include or link, one a line, and exits 1 when there is any.

The engine's layers, lowest first, each on those below it: platform, the engine support (tagged
allocation, the error log and dates, a library below both the engine and the menus), core/map,
core/route, core/window (what both editions' window contexts share), core/receiver (the
receiver's port and NMEA sentences, both editions'), core/graphics, core/draw, core/gps. The
engine reaches what lies above it only
through virtual operations of its context chain or functions the program installs. Beside the
engine, ui, lists (the list-file layer both editions' searches read), search, net and the older
edition's classic take only what BESIDE_ENGINE gives them; the program, app, may take anything
of src/. A layer of core is its first folder: the subfolders of one layer include each other, unless
SUBLAYERS splits the folder; there each subfolder includes only those SUBLAYERS lets it reach.
Nothing in src/ takes a tool: the tools are built on the program's libraries, never beneath them.

The C++ beside src/ keeps the layers too, each folder as OUTSIDE_SRC says: a test folder that
mirrors a layer (tests/core/route for src/core/route) takes what that layer may take, the test
support and the fixture tools lying on those layers; the tests of the programs and of the tools,
the benchmarks and the fuzz targets take anything; a tool takes the program's libraries and other
tools, never a test's code.
"""
import pathlib
import re
import sys

ENGINE_CHAIN = [
    "platform",
    "engine_support",
    "core/map",
    "core/route",
    "core/window",
    "core/receiver",
    "core/graphics",
    "core/draw",
    "core/gps",
]
BESIDE_ENGINE = {
    "ui": {"platform", "engine_support", "core/map"},
    # List files, address records and object places, compiled once per edition.
    "lists": {"platform", "engine_support", "core/map"},
    # The search reads the language packs: their keyboard layouts and transliteration.
    "search": {"platform", "engine_support", "core/map", "ui", "lists"},
    "net": {"platform", "engine_support", "core/map", "ui"},
    # The older edition: its own build of the map and routing cores, none of the current
    # edition's drawing, positioning or shell.
    "classic": {"platform", "engine_support", "core/map", "core/route", "core/window",
                "core/receiver", "lists"},
    # The NMEA replay rig: a recorded log played into a pseudo-terminal for a receiver of either
    # edition, each through its GPS context.
    "replay": set(ENGINE_CHAIN) | {"classic"},
}
# Folders split by purpose, each subfolder with the sibling folders it may include (those
# reach further down in turn); the check takes what each may use from here. Files directly in a
# split folder lie beneath its subfolders: every subfolder may include them, they include none.
SUBLAYERS = {
    "platform": {
        "locks": set(),
        "text": set(),
        "time": {"locks"},
        "files": {"locks", "text"},
        "threads": {"files", "time"},
        # The device's own services: its trace, power, backlight, buttons, sounds and memory.
        "device": {"threads", "files", "text", "time"},
        "draw": set(),
        "fonts": {"draw", "files", "text", "locks"},
        "images": {"draw", "files"},
        "settings": {"files", "text", "locks"},
        "ports": {"files", "time"},
        "window": {"device", "draw", "fonts", "images", "time"},
        "input": {"window", "device", "draw", "fonts", "text"},
        "widgets": {"input", "window", "device", "draw", "fonts", "files", "text", "time"},
        # Input scripts work the widgets as a person would.
        "scripts": {"widgets", "input", "window", "device", "text", "time"},
        "display": {"scripts", "widgets", "input", "window", "files", "time"},
        "sdl": {"input", "window", "device", "files", "text", "time"},
    },
    "platform/widgets": {
        "controls": set(),
        "lists": {"controls"},
        "dialogs": {"lists"},
        "menus": set(),
    },
    "core/map": {
        "support": set(),
        "geometry": set(),
        "cells": {"geometry", "support"},
        "context": {"cells"},
        "bookmarks": {"context"},
    },
    "ui": {
        "xml": set(),
        "lang": {"xml"},
        "menus": {"lang"},
    },
    "classic": {
        "map": set(),
        "window": set(),
        "fonts": set(),
        "route": {"fonts"},
        "draw": {"map", "window", "fonts", "route"},
        "gps": {"draw"},
        "guidance": {"gps"},
        "panels": {"gps"},
        "find": {"gps"},
    },
}
PROGRAM = "app"
# The layer of the tools' folders, which no layer of src/ may take.
TOOLS = "tools"
TESTS = "tests"
# The tests' shared helpers, beneath every test.
TEST_SUPPORT = "tests/support"

# The tool folders that tests, benchmarks and fuzz targets build on, each with the layer of src/
# it lies on: a test folder takes one only where it may take that layer.
FIXTURE_TOOLS = {
    # Chart cells and their archives, written from records.
    "cellwriter": "core/map",
    # Font files, written from glyph outlines.
    "mvfgen": "core/map",
    # A GPS context fed recorded NMEA bytes through a scripted port.
    "nmea_replay": "core/gps",
}
# What of src/ a folder beside it takes: MIRROR, the layer of src/ at the same path below the
# folder; ANY, every layer. What of tools/: FIXTURES, those of FIXTURE_TOOLS on layers the folder
# takes; ALL_TOOLS, any. And whether it may take the tests' own headers: the test support and,
# for a mirroring folder, the tests of the layers it takes; for the others, any.
MIRROR, ANY, FIXTURES, ALL_TOOLS = "mirror", "any", "fixtures", "all tools"
OUTSIDE_SRC = {
    "tests/platform": (MIRROR, FIXTURES, True),
    "tests/core": (MIRROR, FIXTURES, True),
    "tests/ui": (MIRROR, FIXTURES, True),
    "tests/search": (MIRROR, FIXTURES, True),
    "tests/net": (MIRROR, FIXTURES, True),
    "tests/classic": (MIRROR, FIXTURES, True),
    "tests/replay": (MIRROR, FIXTURES, True),
    # The programs' tests work a whole program, as its user does.
    "tests/app": (ANY, FIXTURES, True),
    "tests/app_classic": (ANY, FIXTURES, True),
    # A helper program the desktop tests start beside the program.
    "tests/xvfb": (ANY, FIXTURES, True),
    # Helpers for the tests of every layer; each test includes only those its layer allows.
    "tests/support": (ANY, FIXTURES, True),
    "tests/tools": (ANY, ALL_TOOLS, True),
    # Small CMake projects of their own, which the tests of the build's rules configure.
    "tests/cmake": (ANY, FIXTURES, False),
    "bench": (ANY, FIXTURES, True),
    "fuzz": (ANY, FIXTURES, True),
    TOOLS: (ANY, ALL_TOOLS, False),
}
CPP_SUFFIXES = {".h", ".hpp", ".c", ".cc", ".cpp"}
ENGINE_SUPPORT_TARGET = "engine_support"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
ENGINE_SUPPORT_SOURCES = re.compile(r"set\(\s*engine_support_sources\b([^)]*)\)")
SOURCE_STEM = re.compile(r"\$\{CMAKE_CURRENT_SOURCE_DIR\}/([^\"\s]+)\.cpp")
TARGET = re.compile(r"\badd_(?:library|executable)\(\s*([\w.+-]+)")
LINKS = re.compile(r"\btarget_link_libraries\(\s*([\w.+-]+)([^)]*)\)")


def sublayer_closure(folder, sublayer):
    """The subfolders of `folder` that `sublayer` may include, itself among them."""
    declared = SUBLAYERS[folder]
    reached, todo = {sublayer}, [sublayer]
    while todo:
        for below in declared.get(todo.pop(), set()):
            if below not in reached:
                reached.add(below)
                todo.append(below)
    return reached


def sublayer_cycles():
    """Each split folder's subfolders that reach themselves through the others."""
    return [f"{folder}/{sub}" for folder, declared in SUBLAYERS.items() for sub in declared
            if any(sub in sublayer_closure(folder, below) for below in declared[sub])]


def allowed_layers(layer):
    if layer in ENGINE_CHAIN:
        return set(ENGINE_CHAIN[: ENGINE_CHAIN.index(layer) + 1])
    if layer in BESIDE_ENGINE:
        return BESIDE_ENGINE[layer] | {layer}
    return set(ENGINE_CHAIN) | set(BESIDE_ENGINE) | {PROGRAM}


class Tree:
    def __init__(self, project):
        self.project = project
        self.src = project / "src"
        self.problems = []
        self.engine_support = self.read_engine_support()

    def report(self, path, line, text):
        self.problems.append(f"{path.relative_to(self.project)}:{line}: {text}")

    def read_engine_support(self):
        """The files of the engine support library, as src/core/CMakeLists.txt lists them."""
        cmake = self.src / "core" / "CMakeLists.txt"
        found = ENGINE_SUPPORT_SOURCES.search(cmake.read_text()) if cmake.is_file() else None
        stems = SOURCE_STEM.findall(found.group(1)) if found else []
        if not stems:
            self.report(cmake, 1, "no engine_support_sources to tell the engine support by")
        return {f"core/{stem}.{suffix}" for stem in stems for suffix in ("h", "cpp")}

    def layer_of(self, relative):
        """The layer of a path under src/, or None for a folder outside the order."""
        parts = relative.split("/")
        if relative in self.engine_support:
            return "engine_support"
        if parts[0] == "core":
            # A file directly in src/core belongs to the whole engine, as core/map does.
            return "core/map" if len(parts) == 2 else "core/" + parts[1]
        if parts[0] in ENGINE_CHAIN or parts[0] in BESIDE_ENGINE or parts[0] in (PROGRAM, TOOLS):
            return parts[0]
        return None

    def included_path(self, source, bracket, name):
        """The included file as a path under src/, a tool's or a test's as tools/ or tests/ and
        its path there, or None for one from elsewhere."""
        tools, tests = self.project / TOOLS, self.project / TESTS
        first = name.split("/")[0]
        if first not in ("", ".", ".."):
            # The tests' folders mirror src/'s: a test's header is one src/ has not.
            if (self.src / first).is_dir() and not (
                    (tests / name).is_file() and not (self.src / name).is_file()):
                return name
            if (tools / first).is_dir():
                return f"{TOOLS}/{name}"
            if (tests / first).is_dir():
                return f"{TESTS}/{name}"
        if bracket == '"':
            beside = (source.parent / name).resolve()
            for folder, prefix in ((self.src, ""), (tools, f"{TOOLS}/"), (tests, f"{TESTS}/")):
                if beside.is_file() and beside.is_relative_to(folder.resolve()):
                    return prefix + beside.relative_to(folder.resolve()).as_posix()
        return None

    def includes(self, source):
        """Each include of the tree's own files in `source`: its line, its match and its path."""
        text = source.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            included = match and self.included_path(source, match.group(1), match.group(2))
            if included:
                yield number, match, included

    def check_includes(self):
        for source in sorted(p for p in self.src.rglob("*") if p.is_file()):
            relative = source.relative_to(self.src).as_posix()
            if source.name == "CMakeLists.txt":
                continue
            layer = self.layer_of(relative)
            if layer is None:
                self.report(source, 1, f"src/{relative.split('/')[0]} has no place in the layers")
                continue
            allowed = allowed_layers(layer)
            for number, match, included in self.includes(source):
                target = self.layer_of(included)
                if target not in allowed:
                    self.report(source, number, f"{layer} includes {target}: {match.group(2)}")
                    continue
                problem = self.sublayer_problem(relative, included)
                if problem:
                    self.report(source, number, f"{problem}: {match.group(2)}")

    def check_outside_src(self):
        """The includes of the tests, tools, benchmarks and fuzz targets."""
        for top in sorted({folder.split("/")[0] for folder in OUTSIDE_SRC}):
            for source in sorted((self.project / top).rglob("*")):
                if source.is_file() and source.suffix in CPP_SUFFIXES:
                    self.check_outside_file(source, source.relative_to(self.project).as_posix())

    @staticmethod
    def outside_folder(relative):
        """The folder of OUTSIDE_SRC that holds `relative`, the longest that does."""
        named = [f for f in OUTSIDE_SRC if relative.startswith(f + "/")]
        return max(named, key=len) if named else None

    def outside_layer(self, relative):
        """The layer a path beside src/ lies on: a mirroring test folder's, or its own folder."""
        folder = self.outside_folder(relative)
        if folder is not None and OUTSIDE_SRC[folder][0] == MIRROR:
            return self.layer_of(relative[len(TESTS) + 1:])
        return folder

    def check_outside_file(self, source, relative):
        folder = self.outside_folder(relative)
        if folder is None:
            top = "/".join(relative.split("/")[:2])
            self.report(source, 1, f"{top} has no place in the layers")
            return
        takes_src, takes_tools, takes_tests = OUTSIDE_SRC[folder]
        layer = self.outside_layer(relative)
        allowed = allowed_layers(layer) if takes_src == MIRROR else allowed_layers(PROGRAM)
        for number, match, included in self.includes(source):
            parts = included.split("/")
            if parts[0] == TOOLS:
                fixture = FIXTURE_TOOLS.get(parts[1])
                if takes_tools == ALL_TOOLS or (fixture in allowed and takes_tools == FIXTURES):
                    continue
                target = f"{TOOLS}/{parts[1]}"
            elif parts[0] == TESTS:
                target = self.outside_layer(included) or "/".join(parts[:2])
                if takes_tests and (takes_src == ANY or target in allowed | {TEST_SUPPORT}):
                    continue
            else:
                target = self.layer_of(included)
                if target in allowed:
                    continue
            self.report(source, number, f"{layer} includes {target}: {match.group(2)}")

    def check_sublayers(self):
        for folder in sublayer_cycles():
            self.report(pathlib.Path(__file__), 1, f"src/{folder} reaches itself")
        for source in sorted(p for p in self.src.rglob("*") if p.is_file()):
            relative = source.relative_to(self.src).as_posix()
            for folder, declared in SUBLAYERS.items():
                sub = self.sublayer_of(folder, relative)
                if sub not in (None, ".") and sub not in declared:
                    self.report(source, 1, f"src/{folder}/{sub} has no place in {folder}'s folders")

    @staticmethod
    def sublayer_of(folder, relative):
        """The subfolder of the split `folder` that holds `relative`, "." for a file directly in
        it, or None for a path outside it."""
        if not relative.startswith(folder + "/"):
            return None
        rest = relative[len(folder) + 1:].split("/")
        return rest[0] if len(rest) > 1 else "."

    def sublayer_problem(self, relative, included):
        """What is wrong with an include between two subfolders of a split folder, if anything."""
        for folder, declared in SUBLAYERS.items():
            sub, target = self.sublayer_of(folder, relative), self.sublayer_of(folder, included)
            if sub is None or target is None or sub == target or target == ".":
                continue
            if sub == "." or sub not in declared or target not in sublayer_closure(folder, sub):
                return f"{folder}/{sub} includes {folder}/{target}".replace("/. ", " ")
        return None

    def check_links(self):
        layers_of_target = {}
        calls = []
        for cmake in sorted(self.src.rglob("CMakeLists.txt")):
            folder = cmake.parent.relative_to(self.src).as_posix()
            # Comments may name targets; they link nothing.
            text = re.sub(r"#[^\n]*", "", cmake.read_text())
            for name in TARGET.findall(text):
                layers_of_target[name] = self.target_layers(name, folder)
            calls += [(cmake, text, match) for match in LINKS.finditer(text)]
        # The tools' targets, which no library of src/ may link.
        for cmake in sorted((self.project / TOOLS).rglob("CMakeLists.txt")):
            for name in TARGET.findall(re.sub(r"#[^\n]*", "", cmake.read_text())):
                layers_of_target[name] = {TOOLS}
        for cmake, text, call in calls:
            linking = layers_of_target.get(call.group(1), set())
            allowed = set().union(*(allowed_layers(layer) for layer in linking))
            for token in re.finditer(r"[^\s]+", call.group(2)):
                linked = layers_of_target.get(token.group(0))
                if linked is None or linked & allowed:
                    continue
                line = text.count("\n", 0, call.start(2) + token.start()) + 1
                self.report(cmake, line, f"{call.group(1)} links {token.group(0)}")

    def target_layers(self, name, folder):
        if name == ENGINE_SUPPORT_TARGET:
            return {"engine_support"}
        if folder.split("/")[0] == "core":
            return {layer for layer in ENGINE_CHAIN if layer.startswith("core/")}
        layer = self.layer_of(folder + "/CMakeLists.txt")
        return {layer} if layer else set()


def main(arguments):
    if len(arguments) != 1 or not (pathlib.Path(arguments[0]) / "src").is_dir():
        print("usage: check_layers.py PROJECT_FOLDER (the folder that holds src/)", file=sys.stderr)
        return 2
    tree = Tree(pathlib.Path(arguments[0]))
    tree.check_includes()
    tree.check_outside_src()
    tree.check_sublayers()
    tree.check_links()
    for problem in tree.problems:
        print(problem)
    return 1 if tree.problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
