// The voice prompts: each word's recording, in the language of the user interface, for the
// sound thread.
#include <string>

#include "app/shell/sound_queue.h"
#include "app/shell/ui_code_page.h"
#include "app/view/app_context.h"

namespace mv {

void AppContext::PlayVoicePrompt(std::string_view word, bool moreFollow) {
    if (soundQueue == nullptr) return;
    const std::string file =
        std::string(word) + (UiCodePage() == kRussianCodePage ? ".ru.wav" : ".en.wav");
    soundQueue->Queue(voiceFolder / file, !moreFollow);
}

}  // namespace mv
