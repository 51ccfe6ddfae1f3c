// The busy and progress texts of the engine's long operations, in the user's language.
#include "app/shell/ui_code_page.h"
#include "app/view/app_context.h"

namespace mv {

bool AppContext::NoteBusy(bool changed, StringPair pair) {
    if (changed) pendingTextId_ = LocalisedId(pair);
    return changed;
}

bool AppContext::StepBack() {
    return NoteBusy(jGPSContext::StepBack(), kIdsStepBack);
}

bool AppContext::ZoomToScreenRect(i32 x1, i32 y1, i32 x2, i32 y2, f64 factor) {
    return NoteBusy(jGPSContext::ZoomToScreenRect(x1, y1, x2, y2, factor), kIdsScaling);
}

bool AppContext::MoveLeft() {
    return NoteBusy(jGPSContext::MoveLeft(), kIdsMovingLeft);
}

bool AppContext::MoveUp() {
    return NoteBusy(jGPSContext::MoveUp(), kIdsMovingUp);
}

bool AppContext::MoveRight() {
    return NoteBusy(jGPSContext::MoveRight(), kIdsMovingRight);
}

bool AppContext::MoveDown() {
    return NoteBusy(jGPSContext::MoveDown(), kIdsMovingDown);
}

bool AppContext::ZoomIn() {
    return NoteBusy(jGPSContext::ZoomIn(), kIdsZoomingIn);
}

bool AppContext::ZoomOut() {
    return NoteBusy(jGPSContext::ZoomOut(), kIdsZoomingOut);
}

bool AppContext::MoveToScreenPoint(i32 x, i32 y) {
    return NoteBusy(jGPSContext::MoveToScreenPoint(x, y), kIdsMoving);
}

std::u16string_view AppContext::LoadText(u32 id, std::u16string_view fallback) {
    // The table's texts live as long as the program, so the engine may keep the view: the
    // receiver's threads ask for theirs while the user-interface thread asks for its own.
    return LoadResourceString(id).value_or(fallback);
}

std::u16string_view AppContext::GetDrawingText() {
    const u32 id = pendingTextId_.exchange(0);
    if (id == 0) return {};
    return LoadText(id, u"Drawing...");
}

std::u16string_view AppContext::GetSeekingText() {
    return LoadText(LocalisedId(kIdsSeeking), u"Seeking...");
}

std::u16string_view AppContext::GetIndexingText() {
    return LoadText(LocalisedId(kIdsIndexing), u"Indexing...");
}

std::u16string_view AppContext::GetScanningText() {
    return Localised(u"Scanning...", u"Поиск файлов...");
}

std::u16string_view AppContext::GetLoadingText() {
    return Localised(u"Loading...", u"Загрузка...");
}

}  // namespace mv
