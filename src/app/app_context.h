#pragma once

#include <filesystem>
#include <functional>

#include "core/gps/gps_context.h"
#include "platform/program_folder.h"
#include "platform/window.h"
#include "ui/lang_manager.h"

namespace mv {

class SoundQueue;

// The most derived context: what the shell gives the engine. So far the redraw request, which
// invalidates the view, the road edits among the map's layers and the language packs'
// transliteration of map texts.
class AppContext final : public jGPSContext {
public:
    explicit AppContext(platform::PowerNotifications& power) : jGPSContext(power) {
        SetDisplayTransliteration(
            std::bind_front(&LangManager::Transliterate, &LangManager::Instance()));
        StartPowerThread();
    }
    // The receiver first: its threads call this class's overrides until they have stopped.
    ~AppContext() override {
        ShutDownReceiver();
        StopPowerThread();
    }

    // Any thread: marks the map for drawing again (a nonzero argument) and invalidates the view.
    // 0 does nothing while a scroll is in progress.
    void RequestRedraw(i32 argument) override;
    // The map and its layers, then the road edits over them.
    void DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override;

    // Queues the word's recording, "Voice/<word>.ru.wav" under code page 1251 and ".en.wav"
    // otherwise, for the sound thread, which `moreFollow` false starts; it never plays here.
    void PlayVoicePrompt(std::string_view word, bool moreFollow) override;

    // Where the voice prompts go, none when null; the document sets it before any thread runs.
    SoundQueue* soundQueue = nullptr;
    // The recorded prompts, found once: the GPS thread should not ask the system for the
    // program's path at every word.
    const std::filesystem::path voiceFolder = platform::ProgramFolder() / "Voice";
    // The window the redraw requests invalidate; none before the view is made.
    std::atomic<HWND> viewWindow{nullptr};
};

}  // namespace mv
