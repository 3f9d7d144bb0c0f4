#pragma once

#include "options/OptionsFile.h"
#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/LockedFile.h"

#include <memory>

namespace kitforge {

// The steps of the page protocol that every page of the wizard takes the same way.

// Next: makes the following page the first time (its initialisation runs then, once per
// run), puts it on the current page's rectangle, shows it and hides the current page. A page
// handed in before its first time, its window made by Dialog::Prepare, is the one taken.
template <class Page, class Current>
void ShowNextPage(Current& current, std::unique_ptr<Page>& nextPage, bool& pageCreated) {
    if (!pageCreated) {
        if (!nextPage) {
            nextPage = std::make_unique<Page>(current);
        }
        nextPage->Create(&current);
        pageCreated = true;
    }
    nextPage->MoveWindow(current.GetWindowRect());
    nextPage->ShowWindow(ShowCommand::Show);
    current.ShowWindow(ShowCommand::Hide);
}

// Back: the previous page comes back where it was left, and the current page is hidden.
void ShowPreviousPage(Dialog& current, Dialog& previous);

// Cancel on a later page: ends the page as a dialog, then has the first page, found through
// the owners, tear the wizard down. The page may be gone when this returns.
void CancelFromLaterPage(Dialog& page);

// A close request: the page's own queued Cancel, then the same request to the next page.
void ForwardClose(Dialog* nextPage);

// Destroys the next page's window (its own later pages first) and deletes the page.
template <class Page>
void DestroyNextPage(std::unique_ptr<Page>& nextPage) {
    if (nextPage) {
        nextPage->DestroyWindow();
        nextPage.reset();
    }
}

// The Help button: the page's topic of the help file.
void ShowPageHelp(unsigned context);

// The wizard's options file, at the options-file path of the wizard state: the one file that
// the pages load from, name in their warnings and write at Finish. Every page takes it from
// here; writes through it wait for another program's lock as wait says.
OptionsFile WizardOptionsFile(LockWait wait = {});

}  // namespace kitforge
