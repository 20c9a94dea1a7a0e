#include "WorksheetDialog.h"

#include "PpgWizardPage.h"

#include <algorithm>

WorksheetDialog::WorksheetDialog(
    QWidget *parent, const QString &title, const std::list<PpgWizardPage *> &pages)
    : WizardBase(parent, title)
{
    int extraWidth = 0;
    int extraHeight = 0;
    for (PpgWizardPage *page : pages) {
        if (!page)
            continue;
        m_pages.emplace_back(page);
        addPage(page);
        extraWidth = std::max(extraWidth, page->m_nExtraWidth);
        extraHeight = std::max(extraHeight, page->m_nExtraHeight);
    }
    // Worksheet pages are laid out at 735 by 400; the rest is the wizard's frame.
    initUI(780 + extraWidth, 500 + extraHeight);
}

WorksheetDialog::~WorksheetDialog() = default;

void WorksheetDialog::done(int result)
{
    // Edits are live, so a cancelled worksheet keeps them too: store what is still unsaved.
    for (const QPointer<PpgWizardPage> &page : m_pages) {
        if (page)
            page->PutDataToDoc();
    }
    WizardBase::done(result);
}

std::vector<PpgWizardPage *> WorksheetDialog::pages() const
{
    std::vector<PpgWizardPage *> out;
    for (const QPointer<PpgWizardPage> &page : m_pages) {
        if (page)
            out.push_back(page.data());
    }
    return out;
}
