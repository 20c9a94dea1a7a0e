#pragma once

#include "WizardBase.h"

#include <QPointer>

#include <list>
#include <vector>

class PpgWizardPage;

// Shows the worksheet pages of one line. It owns the pages; however it is closed, it stores them
// back into their fields first.
class WorksheetDialog : public WizardBase
{
    Q_OBJECT

public:
    WorksheetDialog(QWidget *parent, const QString &title, const std::list<PpgWizardPage *> &pages);
    ~WorksheetDialog() override;

    void done(int result) override;

    std::vector<PpgWizardPage *> pages() const;

private:
    std::vector<QPointer<PpgWizardPage>> m_pages;
};
