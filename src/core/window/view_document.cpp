// Opening a map document, a map archive or a single cell, and reading cells from the archive.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <utility>

#include "core/map/cells/map_signature.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"
#include "core/window/view_context.h"
#include "platform/text/text.h"

namespace mv {
namespace {

constexpr i32 kOpened = 0;
constexpr i32 kCannotOpen = 1;
constexpr i32 kTooShort = 3;
constexpr i32 kNoPresentation = 5;

bool HasExtension(std::u16string_view path, std::u16string_view extension) {
    // A path no longer than the extension is compared whole.
    const std::u16string_view tail =
        path.size() <= extension.size() ? path : path.substr(path.size() - extension.size());
    return platform::CompareIgnoringAsciiCase(tail, extension) == 0;
}

enum class DocumentKind { Archive, Cell };

}  // namespace

i32 jViewContext::OpenDocument(std::u16string_view path) {
    if (path.size() > kMaxDocumentPath) return kCannotOpen;
    const bool wasOpen = catalog.HasDocument() || attachedCharts != nullptr;
    const std::filesystem::path file(platform::Utf16ToUtf8(path));
    // Only a file is read: a FIFO or a device would hold the program until someone writes to it.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return kCannotOpen;

    DocumentKind kind = DocumentKind::Cell;
    if (HasExtension(path, u".qmf")) {
        std::FILE* stream = std::fopen(file.c_str(), "rb");
        if (stream == nullptr) return kCannotOpen;
        u8 signature[2];
        const std::size_t read = std::fread(signature, 1, 2, stream);
        std::fclose(stream);
        if (read < 2) return kTooShort;
        if (BeginsAsMapArchive(signature)) kind = DocumentKind::Archive;
    } else if (HasExtension(path, u".qmz") || HasExtension(path, u".zip")) {
        kind = DocumentKind::Archive;
    }

    if (kind == DocumentKind::Archive) {
        if (const i32 result = catalog.ParseCatalog(file); result != kCatalogParsed) return result;
        if (wasOpen) RemoveMarkByName();
        while (attachedCharts != nullptr)
            delete attachedCharts;
        SetDocumentPath(path);
    } else {
        std::unique_ptr<jCtxChart> chart(new (std::nothrow) jCtxChart);
        if (!chart) return static_cast<i32>(kChartNoMemory);
        if (const u32 result = chart->LoadFile(file); result != kChartLoaded) {
            return static_cast<i32>(result);
        }
        SetDocumentPath(path);
        if (wasOpen) RemoveMarkByName();
        catalog.Reset();
        while (attachedCharts != nullptr)
            delete attachedCharts;
        if (!chart->Attach(*this) || GivePresentation(std::move(chart)) == nullptr) {
            ClearDocumentPath();
            return kNoPresentation;
        }
    }

    OnDocumentOpened();
    redraw = true;
    return kOpened;
}

bool jViewContext::LoadChartFromArchive(jCtxChart& chart, std::string_view memberName) {
    if (catalog.Archive() != nullptr &&
        chart.LoadFromArchive(catalog.Archive(), memberName) == kChartLoaded) {
        return true;
    }
    // The archive may have gone away under us (a card removed and put back): try it once more.
    if (catalog.ReopenArchive(platform::Utf16ToUtf8(documentPath_)) &&
        chart.LoadFromArchive(catalog.Archive(), memberName) == kChartLoaded) {
        return true;
    }
    constexpr std::u16string_view kPrefix = u"<< CANNOT READ FILE ";
    constexpr std::u16string_view kSuffix = u" >>";
    // The name is cut so that the message keeps its closing marks.
    const std::size_t room = kMaxMessageLine - kPrefix.size() - kSuffix.size();
    std::u16string message(kPrefix);
    for (char c : memberName.substr(0, room))
        message.push_back(static_cast<u8>(c));
    message += kSuffix;
    SetMessageLine(message);
    return false;
}

bool jViewContext::SetDocumentPath(std::u16string_view path) {
    if (path.size() > kMaxDocumentPath) return false;
    documentPath_ = path;
    return true;
}

void jViewContext::SetMessageLine(std::u16string_view text) {
    messageLine_ = text.substr(0, kMaxMessageLine);
}

jCtxChart* jViewContext::GivePresentation(std::unique_ptr<jCtxChart> chart) {
    chart->presentation.reset(CreateInformPresentation(*chart));
    if (!chart->presentation) return nullptr;
    return chart.release();
}

}  // namespace mv
