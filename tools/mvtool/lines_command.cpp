// mvtool lines: the display lists of the cells a view shows, counted, and drawn as an SVG.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "commands.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/list_only_presentation.h"
#include "open_failure.h"
#include "platform/draw/screen_metrics.h"
#include "view_options.h"

namespace mv::tool {
namespace {

void WriteParts(std::ofstream& svg, const jPresentation& presentation, const jVertexBuffer& buffer,
                const char* colour) {
    const auto points = presentation.Points(buffer);
    const auto parts = presentation.PartSizes(buffer);
    std::size_t at = 0;
    const std::size_t partCount = buffer.hasParts ? parts.size() : 1;
    for (std::size_t part = 0; part < partCount; ++part) {
        const std::size_t size = buffer.hasParts ? (parts[part] & kPartPointsMask) : points.size();
        svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" points=\"";
        for (std::size_t i = at; i < at + size && i < points.size(); ++i) {
            svg << points[i].x << ',' << points[i].y << ' ';
        }
        svg << "\"/>\n";
        at += size;
    }
}

}  // namespace

int RunLines(Arguments& args) {
    std::string archivePath;
    ViewOptions viewOptions;
    std::string svgPath;
    ReadOptions(args,
                Joined({viewOptions.Options(),
                        {Valued("--svg", "OUT.svg", "draws the lines into an SVG file", svgPath)}}),
                [&archivePath](std::string_view word) {
                    if (!archivePath.empty()) ThrowUnexpected(word);
                    archivePath = word;
                });
    if (archivePath.empty()) throw UsageError{"lines needs ARCHIVE"};
    viewOptions.Check("lines", kLargestViewSide, kLargestViewSide);
    if (!viewOptions.centreGiven) throw UsageError{"lines needs --center LAT,LON"};

    jContext context(platform::ScreenPixelsPerMillimetre());
    if (const i32 result = context.catalog.ParseCatalog(archivePath); result != kCatalogParsed) {
        ReportOpenFailure(archivePath, result);
        return 1;
    }
    viewOptions.Apply(context);
    const ViewRect view = context.GetViewRect();

    const auto cannotWrite = [&svgPath] {
        std::fprintf(stderr, "mvtool: cannot write %s\n", svgPath.c_str());
        return 1;
    };
    std::ofstream svg;
    if (!svgPath.empty()) {
        svg.open(svgPath);
        if (!svg) return cannotWrite();
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << viewOptions.width
            << "\" height=\"" << viewOptions.height << "\" viewBox=\"0 0 " << viewOptions.width
            << ' ' << viewOptions.height << "\">\n"
            << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    }
    f64 north, west, south, east;
    context.GetProjectionBounds(north, west, south, east);
    for (CatalogCell& cell : context.catalog.cells) {
        // The cells a frame draws: no routing cell, no cell that others keep loaded.
        if (cell.IsRoutingCell() || cell.HasStarFlag() ||
            !cell.MatchesView(context.GetScale(), north, west, south, east)) {
            continue;
        }
        auto chart = std::make_unique<jCtxChart>();
        const std::string member(cell.GetMemberName());
        if (chart->LoadFromArchive(context.catalog.Archive(), member) != kChartLoaded ||
            !chart->Attach(context)) {
            std::printf("cell %s unreadable\n", member.c_str());
            continue;
        }
        jCtxChart& attached = *chart.release();
        cell.chart = &attached;
        attached.presentation = std::make_unique<ListOnlyPresentation>(attached);
        jPresentation& presentation = *attached.presentation;
        presentation.Rebuild();
        presentation.BuildDisplayList(view.left, view.top, view.right, view.bottom);
        u32 features = 0, parts = 0, points = 0;
        for (const jVertexBuffer& buffer : presentation.VertexBuffers()) {
            if (!buffer.HasPoints()) continue;
            ++features;
            parts += buffer.hasParts ? buffer.partCount : 1;
            points += buffer.pointCount;
            if (svg.is_open()) {
                WriteParts(svg, presentation, buffer, buffer.hasParts ? "#3060c0" : "#303030");
            }
        }
        std::printf("cell %s features %u parts %u points %u\n", member.c_str(), features, parts,
                    points);
    }
    if (svg.is_open()) {
        svg << "</svg>\n";
        svg.close();
        if (!svg) return cannotWrite();
    }
    return 0;
}

}  // namespace mv::tool
