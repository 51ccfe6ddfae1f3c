#!/usr/bin/env python3
"""Checks that every test that starts a thread carries the CTest label "threads", by which the
ThreadSanitizer run picks its tests.

usage: check_thread_labels.py TESTS_FOLDER CTEST BUILD_FOLDER

A test starts a thread when its body, or its fixture, starts one (std::thread, std::jthread,
std::async, pthread_create, the platform's Thread) or uses a class or function of the test tree
that does. Threads that the code under test starts on its own are not seen here: those tests are
labelled where they are declared, as the others are.

Prints FILE:LINE and each such test without the label, one a line, and exits 1 when there is any.
"""
import json
import pathlib
import re
import subprocess
import sys

THREAD_START = re.compile(
    r"\bstd::(?:j?thread)\b(?!::)|\bstd::async\b|\bpthread_create\b"
    r"|\bmake_(?:unique|shared)<(?:platform::)?Thread>|\b(?:platform::)?Thread\s+\w+\s*[({]")
TEST = re.compile(r"\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)\s*\{")
CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\b[^;{()]*\{")
FUNCTION = re.compile(r"\b(\w+)\s*\([^;{}()]*(?:\([^;{}()]*\)[^;{}()]*)*\)\s*"
                      r"(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?::[^;{]*)?\{")
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "TEST", "TEST_F",
                 "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "INSTANTIATE_TEST_SUITE_P"}
INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
CODE = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                  re.S)


def without_comments_and_texts(text):
    """The source with comments and literals blanked, lines kept where they were."""
    return CODE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def body_at(code, opening):
    """The text from the brace at `opening` to its match."""
    depth = 0
    for at in range(opening, len(code)):
        depth += {"{": 1, "}": -1}.get(code[at], 0)
        if depth == 0:
            return code[opening:at + 1]
    return code[opening:]


def functions(code):
    """Name, whole text and body of each function (a constructor by its class's name) in
    `code`."""
    for match in FUNCTION.finditer(code):
        if match.group(1) not in NOT_FUNCTIONS:
            body = body_at(code, match.end() - 1)
            yield match.group(1), code[match.start():match.end() - 1] + body, body


def fixture_set_up(code, fixture):
    """What a test of `fixture` runs before its body: the class without the bodies of its
    functions other than its constructor and SetUp (its members' types are made there too)."""
    for match in CLASS.finditer(code):
        if match.group(1) == fixture:
            body = body_at(code, match.end() - 1)
            for name, whole, _ in functions(body[1:]):
                if name not in (fixture, "SetUp"):
                    body = body.replace(whole, "", 1)
            return body
    return ""


def included(path, sources, raw):
    """The headers of the test tree that `path` includes, directly or through another."""
    seen = []
    pending = [path]
    while pending:
        for name in INCLUDE.findall(raw[pending.pop()]):
            for candidate in ("tests/" + name, str(pathlib.PurePosixPath(path).parent / name)):
                if candidate in sources and candidate not in seen and candidate != path:
                    seen.append(candidate)
                    pending.append(candidate)
    return seen


def mentions(names):
    return re.compile(r"\b(?:%s)\b" % "|".join(sorted(names))) if names else None


def thread_starters(codes):
    """The classes and functions defined in `codes` that start a thread, themselves or through
    another."""
    bodies = [(name, body) for code in codes for name, _, body in functions(code)]
    starters = set()
    while True:
        mention = mentions(starters)
        found = {name for name, body in bodies
                 if THREAD_START.search(body) or (mention and mention.search(body))}
        if found <= starters:
            return starters
        starters |= found


def threaded_tests(sources, raw):
    """(file, line, suite, name) of each test that starts a thread. `sources` holds each file's
    code without comments and texts, `raw` as it is."""
    for path, code in sorted(sources.items()):
        starters = thread_starters([code] + [sources[h] for h in included(path, sources, raw)])
        mention = mentions(starters)
        for match in TEST.finditer(code):
            suite, name = match.groups()
            body = body_at(code, match.end() - 1)
            if any(THREAD_START.search(text) or (mention and mention.search(text))
                   for text in (body, fixture_set_up(code, suite))):
                yield path, code.count("\n", 0, match.start()) + 1, suite, name


def labels_by_test(ctest, build):
    listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    labels = {}
    for test in json.loads(listing).get("tests", []):
        for prop in test.get("properties", []):
            if prop.get("name") == "LABELS":
                labels[test["name"]] = set(prop.get("value", []))
        labels.setdefault(test["name"], set())
    return labels


def unlabelled(tests, labels):
    """The messages for the tests that are registered without the label, or not at all."""
    for path, line, suite, name in tests:
        if name.startswith("DISABLED_"):
            continue
        # Value- and type-parameterised tests are registered as Prefix/Suite.Name/Param and
        # Prefix/Suite/Type.Name.
        registered = re.compile(r"(?:[\w/]+/)?%s(?:/\w+)?\.%s(?:/.*)?" % (suite, name))
        names = [n for n in labels if registered.fullmatch(n.split(" ")[0])]
        if not names:
            yield "%s:%d: %s.%s starts a thread and is not registered" % (path, line, suite, name)
        for n in names:
            if "threads" not in labels[n]:
                yield "%s:%d: %s starts a thread and has no label threads" % (
                    path, line, n.split(" ")[0])


def main(argv):
    if len(argv) != 4:
        print(next(line for line in __doc__.splitlines() if line.startswith("usage:")),
              file=sys.stderr)
        return 2
    folder = pathlib.Path(argv[1])
    raw = {p.relative_to(folder.parent).as_posix(): p.read_text()
           for p in folder.rglob("*") if p.suffix in (".cpp", ".h")}
    sources = {path: without_comments_and_texts(text) for path, text in raw.items()}
    problems = list(unlabelled(threaded_tests(sources, raw), labels_by_test(argv[2], argv[3])))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
