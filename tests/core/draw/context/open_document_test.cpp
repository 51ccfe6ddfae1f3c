#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "cellwriter/cell_writer.h"
#include "cellwriter/synthetic_cell.h"
#include "cellwriter/zip_writer.h"
#include "core/draw/test_contexts.h"
#include "core/draw/view/tilted_view.h"
#include "platform/text/text.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

// Cells told apart by their size: the synthetic cell with `lines` lines.
std::vector<u8> Cell(u32 lines) {
    return cellwriter::WriteCell(cellwriter::MakeSyntheticCell(lines, lines, 3));
}

u32 BodySizeOf(u32 lines) {
    return static_cast<u32>(
        cellwriter::ComputeBodySize(cellwriter::MakeSyntheticCell(lines, lines, 3)));
}

class OpenDocument : public ::testing::Test {
protected:
    OpenDocument() { context.SetScreenSize(240, 320); }

    std::u16string Path(const std::string& name) {
        return platform::Utf8ToUtf16((dir.path() / name).string());
    }
    void WriteBytes(const std::string& name, const std::vector<u8>& bytes) {
        std::ofstream(dir.path() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    void WriteArchive(const std::string& name, const std::string& catalogText,
                      std::vector<cellwriter::ZipMember> members) {
        members.push_back({"Catalog", {catalogText.begin(), catalogText.end()}, false});
        ASSERT_TRUE(cellwriter::WriteZipArchive(dir.path() / name, members));
    }
    void Frame(i32 left = 0, i32 right = 239, i32 bottom = 319) {
        context.draws.clear();
        context.Draw(nullptr, left, 0, right, bottom);
    }

    test::TempDir dir;
    platform::PowerNotifications power;
    test::TestWinContext context{power};
};

TEST_F(OpenDocument, KindByExtensionAndSignature) {
    const std::string catalog = "1 47.3 9.4 47.0 9.7\n";
    WriteArchive("map.qmf", catalog, {});
    WriteArchive("a.qmz", catalog, {});
    WriteArchive("b.ZIP", catalog, {});
    WriteArchive(".zip", catalog, {});
    WriteBytes("MAP.QMF", Cell(4));
    WriteBytes("cell.dat", Cell(4));
    WriteBytes("short.qmf", {'P'});
    struct Case {
        std::string name;
        i32 result;
        bool archive;
    };
    for (const Case& c :
         {Case{"map.qmf", 0, true}, Case{"a.qmz", 0, true}, Case{"b.ZIP", 0, true},
          Case{".zip", 0, true}, Case{"MAP.QMF", 0, false}, Case{"cell.dat", 0, false},
          Case{"short.qmf", 3, false}, Case{"missing.qmf", 1, false}}) {
        EXPECT_EQ(context.OpenDocument(Path(c.name)), c.result) << c.name;
        if (c.result != 0) continue;
        EXPECT_EQ(context.catalog.HasDocument(), c.archive) << c.name;
        EXPECT_EQ(context.attachedCharts != nullptr, !c.archive) << c.name;
        EXPECT_EQ(context.GetDocumentPath(), Path(c.name)) << c.name;
    }
}

TEST_F(OpenDocument, RefusalsKeepTheOpenDocument) {
    WriteBytes("cell.dat", Cell(4));
    ASSERT_EQ(context.OpenDocument(Path("cell.dat")), 0);
    WriteBytes("broken.zip", {'P', 'K', 3, 4, 0, 0});
    std::vector<u8> badCell = Cell(4);
    badCell[0] = 'x';
    WriteBytes("bad.dat", badCell);
    EXPECT_EQ(context.OpenDocument(Path("broken.zip")), kCatalogNotArchive);
    EXPECT_EQ(context.OpenDocument(Path("bad.dat")), static_cast<i32>(kChartBadFormat));
    EXPECT_EQ(context.OpenDocument(std::u16string(300, u'x')), 1);
    EXPECT_EQ(context.GetDocumentPath(), Path("cell.dat"));
    EXPECT_NE(context.attachedCharts, nullptr);
}

// What is not a file is not read: a FIFO would hold the program until someone wrote to it.
TEST_F(OpenDocument, WhatIsNotAFileIsNotRead) {
    ASSERT_EQ(mkfifo((dir.path() / "fifo.qmf").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((dir.path() / "fifo.dat").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.path() / "folder.qmf");
    for (const char* name : {"fifo.qmf", "fifo.dat", "folder.qmf"})
        EXPECT_EQ(context.OpenDocument(Path(name)), 1) << name;
    EXPECT_EQ(context.GetDocumentPath(), u"");
}

TEST_F(OpenDocument, ANewDocumentDropsTheOldChartsAndObjectMarks) {
    WriteBytes("one.dat", Cell(4));
    WriteBytes("two.dat", Cell(5));
    ASSERT_EQ(context.OpenDocument(Path("one.dat")), 0);
    jCtxChart* first = context.attachedCharts;
    context.AddObjectMark(*first, 0x101);
    context.AddMark(0.1, 0.1, u"kept");
    ASSERT_EQ(context.OpenDocument(Path("two.dat")), 0);
    ASSERT_NE(context.attachedCharts, nullptr);
    EXPECT_EQ(context.attachedCharts->Next(), nullptr);
    EXPECT_EQ(context.attachedCharts->BodySize(), BodySizeOf(5));
    ASSERT_EQ(context.marks.size(), 1u);
    EXPECT_EQ(GetMarkName(context.marks.front()), u"kept");
}

TEST_F(OpenDocument, CellsAreDrawnInDrawingOrder) {
    WriteArchive("map.qmf",
                 "1 47.3 9.4 47.0 9.7\nlate 90 -180 -90 180 0 0 5\nearly 90 -180 -90 180 0 0 2\n"
                 "*kept 90 -180 -90 180 0 0 1\n",
                 {{"late", Cell(5), true}, {"early", Cell(6), true}, {"kept", Cell(7), true}});
    ASSERT_EQ(context.OpenDocument(Path("map.qmf")), 0);
    context.SetScale(100000);
    Frame();
    // Starred cells are drawn only while someone else has loaded them.
    EXPECT_EQ(context.draws, (std::vector<u32>{BodySizeOf(6), BodySizeOf(5)}));
    EXPECT_TRUE(context.MessageLine().empty());
}

TEST_F(OpenDocument, CellFlagsDecideWhatTheViewLoadsAndDraws) {
    struct Case {
        std::string flags;
        bool loadedByOthers;  // the position processing loaded the routing cell
        bool drawn;
        bool keptOutOfView;
    };
    const Case cases[] = {
        {"", false, true, false},  {"&", false, true, true},  {"@", false, false, false},
        {"@", true, false, false}, {"&@", true, false, true}, {"*@", false, false, false},
        {"*@", true, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.flags + "'" + (c.loadedByOthers ? " loaded by others" : ""));
        const std::string name = "map" + std::to_string(++n) + ".qmf";
        WriteArchive(name,
                     "1 47.3 9.4 47.0 9.7\nplain 90 -180 -90 180 0 200000 1\n" + c.flags +
                         "cell 90 -180 -90 180 0 200000 2\n",
                     {{"plain", Cell(5), true}, {"cell", Cell(6), true}});
        ASSERT_EQ(context.OpenDocument(Path(name)), 0);
        ASSERT_EQ(context.catalog.cells.size(), 2u);
        if (c.loadedByOthers) {
            ASSERT_NE(context.LoadRoutingChart(), nullptr);
        }
        context.SetScale(100000);
        Frame();
        std::vector<u32> drawn{BodySizeOf(5)};
        if (c.drawn) drawn.push_back(BodySizeOf(6));
        EXPECT_EQ(context.draws, drawn);
        context.SetScale(500000);  // beyond the scales of both cells
        Frame();
        EXPECT_EQ(context.catalog.cells[0].chart, nullptr);
        EXPECT_EQ(context.catalog.cells[1].chart != nullptr, c.keptOutOfView);
    }
}

TEST_F(OpenDocument, APerspectiveFrameWithoutAreaDrawsNothing) {
    WriteBytes("cell.dat", Cell(4));
    ASSERT_EQ(context.OpenDocument(Path("cell.dat")), 0);
    context.autoZoom = false;
    context.TogglePerspective();
    const struct {
        i32 left, right, bottom;
        bool drawn;
    } frames[] = {
        {0, 0, 320, false},                       // before any perspective frame
        {0, 240, 320, true}, {0, 0, 320, false},  // not with the geometry of the frame before
        {0, 240, 0, false},  {10, 5, 320, false}, {INT32_MIN, INT32_MAX, 320, false},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(testing::Message() << f.left << ".." << f.right << " x " << f.bottom);
        Frame(f.left, f.right, f.bottom);
        EXPECT_EQ(context.draws.size(), f.drawn ? 1u : 0u);
        EXPECT_EQ(context.perspectiveFrame, 0);
    }
    GetPerspectiveTransform() = PerspectiveTransform();
}

TEST_F(OpenDocument, AMissingMemberIsReportedAndTriedAgain) {
    WriteArchive("map.qmf",
                 "1 47.3 9.4 47.0 9.7\nthere 90 -180 -90 180 0 0 1\nabsent 90 -180 -90 180 0 0 2\n",
                 {{"there", Cell(5), true}});
    ASSERT_EQ(context.OpenDocument(Path("map.qmf")), 0);
    EXPECT_EQ(context.DrawCells(nullptr, 0, 0, 239, 319), 0u);
    EXPECT_EQ(context.MessageLine(), u"<< CANNOT READ FILE absent >>");
    EXPECT_EQ(context.draws, (std::vector<u32>{BodySizeOf(5)}));
    context.SetMessageLine(u"");
    EXPECT_EQ(context.DrawCells(nullptr, 0, 0, 239, 319), 0u);
    EXPECT_EQ(context.MessageLine(), u"<< CANNOT READ FILE absent >>");
}

TEST_F(OpenDocument, TheReadFailureMessageKeepsItsEnd) {
    const std::string longName(2000, 'n');
    WriteArchive("map.qmf", "1 47.3 9.4 47.0 9.7\n", {});
    ASSERT_EQ(context.OpenDocument(Path("map.qmf")), 0);
    jCtxChart chart;
    EXPECT_FALSE(context.LoadChartFromArchive(chart, longName));
    EXPECT_EQ(context.MessageLine().size(), jDrawContext::kMaxMessageLine);
    EXPECT_TRUE(context.MessageLine().ends_with(u"n >>"));
}

}  // namespace
}  // namespace mv
