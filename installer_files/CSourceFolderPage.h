#pragma once

#include "platform/CommandMap.h"
#include "platform/Dialog.h"

#include <memory>

namespace kitforge {

class COutputFolderPage;
class CSettingsPage;
class FinishUpdate;
class OptionsFile;

// The second wizard page: takes the folder that holds the original installer files. Its Next
// copies them into the output folder when needed and the administrator agrees, and opens the
// settings page only once the output folder holds an Instopt.ini that opens for writing and
// records version 5.2.1 or none; otherwise it warns or asks, and the page stays.
class CSourceFolderPage final : public Dialog {
public:
    explicit CSourceFolderPage(COutputFolderPage& previous);
    ~CSourceFolderPage() override;

    // Adds no writes itself; hands on to the settings page when it exists.
    void SaveStep(FinishUpdate& update, const OptionsFile& file);
    CSettingsPage* NextPage() const { return nextPage.get(); }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int controlId, Notify code) override;
    void OnCancel() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnPaint() override;

private:
    void OnFolderChanged();
    void OnBrowse();
    void OnNext();
    void CopyInstallerFiles();
    void PrepareSettingsPage();
    bool VersionAccepted();
    void OnBack();
    void OnFinish();
    void OnHelp();

    static const CommandEntry<CSourceFolderPage> kCommands[];

    COutputFolderPage& previousPage;
    std::unique_ptr<CSettingsPage> nextPage;
    // The settings page whose window was built during the copy, before its first time: not yet
    // a page of the chain, so it takes no part in Finish, Close or Cancel until Next hands it
    // on.
    std::unique_ptr<CSettingsPage> preparedPage_;
};

}  // namespace kitforge
