#!/usr/bin/env python3
"""check_thread_labels.py on small trees of its own: which tests it finds starting a thread, and
which of them it reports."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_thread_labels  # noqa: E402

PEER_H = """\
class Peer {
public:
    explicit Peer(int port) : port_(port) { thread_ = std::thread([this] { Serve(); }); }
    void Serve() {}
};
"""
FIXTURES_CPP = """\
#include "support/peer.h"
class Served : public ::testing::Test {
protected:
    Served() : peer(1) {}
    Peer peer;
};
class Helped : public ::testing::Test {
protected:
    void Together() { auto other = std::async(std::launch::async, [] {}); }
};
TEST_F(Served, Answers) {}
TEST_F(Helped, Alone) { EXPECT_TRUE(true); }
TEST_F(Helped, Both) { Together(); }
"""
PLAIN_CPP = """\
// std::thread in a comment starts nothing, nor does "std::thread" in a text.
TEST(Plain, Writes) { const char* text = "std::thread"; }
TEST(Plain, Waits) { std::jthread waiter([] {}); }
TEST(Plain, Peers) { Peer peer(1); }
TEST(Plain, DISABLED_Later) { std::thread([] {}).join(); }
TEST_P(Rows, Check) { platform::Thread thread("Test", [] {}); }
"""


class CheckThreadLabels(unittest.TestCase):
    def found(self, files):
        sources = {p: check_thread_labels.without_comments_and_texts(t) for p, t in files.items()}
        return sorted("%s.%s" % (suite, name)
                      for _, _, suite, name in check_thread_labels.threaded_tests(sources, files))

    def test_a_test_starts_a_thread_itself_through_its_fixture_or_an_included_helper(self):
        files = {"tests/support/peer.h": PEER_H, "tests/net/fixtures_test.cpp": FIXTURES_CPP,
                 "tests/net/plain_test.cpp": PLAIN_CPP}
        # Plain.Peers names a Peer that its file does not include.
        self.assertEqual(self.found(files), ["Helped.Both", "Plain.DISABLED_Later",
                                             "Plain.Waits", "Rows.Check", "Served.Answers"])

    def test_reports_each_registration_without_the_label_and_a_test_not_registered(self):
        tests = [("tests/a_test.cpp", 3, "Plain", "Waits"),
                 ("tests/a_test.cpp", 5, "Plain", "DISABLED_Later"),
                 ("tests/a_test.cpp", 9, "Rows", "Check"),
                 ("tests/a_test.cpp", 12, "Gone", "Away")]
        labels = {"Plain.Waits": {"threads"}, "Plain.WaitsLonger": set(),
                  "Cases/Rows.Check/First": {"threads"}, "Cases/Rows.Check/Second": set()}
        self.assertEqual(list(check_thread_labels.unlabelled(tests, labels)), [
            "tests/a_test.cpp:9: Cases/Rows.Check/Second starts a thread and has no label threads",
            "tests/a_test.cpp:12: Gone.Away starts a thread and is not registered"])


if __name__ == "__main__":
    unittest.main()
