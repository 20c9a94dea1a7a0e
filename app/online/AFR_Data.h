#pragma once

#include "CString.h"
#include "PpgWizardPage.h"

class QLabel;
class QPlainTextEdit;

// The auto-fill wizard's first page: the downloaded tax data as stored.
class AFR_Data : public PpgWizardPage
{
    Q_OBJECT

public:
    // html lives as long as the page.
    AFR_Data(const CString &html, QWidget *parent);
    ~AFR_Data() override;

    bool validatePage() override { return true; }
    void AssociateFormData() override { }
    void GetDataFromDoc() override { }
    void PutDataToDoc() override { }

    QPlainTextEdit *textArea() const { return m_text; }

private:
    const CString &m_html;
    QPlainTextEdit *m_text;
};
