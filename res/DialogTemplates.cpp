#include "platform/DialogTemplate.h"
#include "res/AddSettingTemplate.h"
#include "res/ComponentsTemplate.h"
#include "res/DirectoriesTemplate.h"
#include "res/MessageTemplate.h"
#include "res/OutputFolderTemplate.h"
#include "res/SettingsTemplate.h"
#include "res/SourceFolderTemplate.h"

#include <algorithm>
#include <array>

namespace kitforge {

const DialogTemplate* FindDialogTemplate(int templateId) {
    // The count must match the entries: an eighth one would not compile, and one too few would
    // leave a null pointer for the search to dereference.
    static constexpr std::array<const DialogTemplate*, 7> kTemplates{
        &kOutputFolderTemplate, &kSourceFolderTemplate, &kSettingsTemplate, &kDirectoriesTemplate,
        &kComponentsTemplate,   &kAddSettingTemplate,   &kMessageTemplate,
    };
    // The projection reads id through each stored pointer.
    const auto found = std::ranges::find(kTemplates, templateId, &DialogTemplate::id);
    return found == kTemplates.end() ? nullptr : *found;
}

}  // namespace kitforge
