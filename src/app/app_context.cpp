#include "app/app_context.h"

#include <string>

#include "app/sound_queue.h"
#include "platform/code_page.h"

namespace mv {

void AppContext::RequestRedraw(i32 argument) {
    if (argument == 0 && GetScrollOffset(nullptr, nullptr)) return;
    if (argument != 0) redraw = true;
    if (const HWND window = viewWindow.load()) window->Invalidate();
}

void AppContext::DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    jGPSContext::DrawLayers(dc, left, top, right, bottom);
    DrawRoadEditLayer(MapDC() != nullptr ? MapDC() : dc, left, top, right, bottom);
}

void AppContext::PlayVoicePrompt(std::string_view word, bool moreFollow) {
    if (soundQueue == nullptr) return;
    // The context's user-interface code page; the device's until it has been given one.
    const u32 codePage = displayCodePage != 0 ? displayCodePage : platform::AnsiCodePage();
    const std::string file = std::string(word) + (codePage == 1251 ? ".ru.wav" : ".en.wav");
    soundQueue->Queue(voiceFolder / file, !moreFollow);
}

}  // namespace mv
