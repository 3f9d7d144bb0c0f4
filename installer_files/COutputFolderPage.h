#pragma once

#include "platform/CommandMap.h"
#include "platform/Dialog.h"

#include <memory>

namespace kitforge {

class CSourceFolderPage;

// The first wizard page and the root of the page chain: takes the output folder, typed or
// browsed. Start-up runs it modally; every later page lives inside that run. Its Finish runs
// the save chain of the later pages, and its destruction tears the whole wizard down.
class COutputFolderPage final : public Dialog {
public:
    COutputFolderPage();
    ~COutputFolderPage() override;

    // The save chain from the source page on, its writes made as one update of the options
    // file and the failed pages' warnings shown in the chain's order, then the close of the
    // chain.
    void FinishWizard();
    CSourceFolderPage* NextPage() const { return nextPage.get(); }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int controlId, Notify code) override;
    void OnClose() override;
    void OnDestroy() override;
    void OnPaint() override;

private:
    void OnFolderChanged();
    void OnBrowse();
    void OnNext();
    void OnFinish();
    void OnHelp();

    static const CommandEntry<COutputFolderPage> kCommands[];

    std::unique_ptr<CSourceFolderPage> nextPage;
};

}  // namespace kitforge
