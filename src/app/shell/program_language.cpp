#include "app/shell/program_language.h"

#include <string>

#include "app/settings/single_settings.h"
#include "app/shell/ui_code_page.h"
#include "platform/device/device_info.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {

void ChooseProgramLanguage(platform::SettingsStore& store) {
    const std::u16string name = platform::SystemLanguageName();
    const InterfaceLanguage language = ChooseInterfaceLanguage(store, name);
    SetUiCodePage(language.codePage);
    if (language.unsupported) {
        platform::MessageBoxW(name + u" language is not supported, English is used.", u"Maravel",
                              platform::kMessageBoxIconExclamation);
    }
}

}  // namespace mv
