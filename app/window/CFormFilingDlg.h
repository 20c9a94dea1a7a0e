#pragma once

#include "CString.h"
#include "EnumTypes.h"

#include <QDialog>
#include <QString>

#include <map>
#include <string>

class CFamilyTaxData;
class Form_Return;

namespace Ui {
class CFormFilingDlg;
}

// Files one form (the T1135) of the return's current person with the NETFILE service: the terms,
// the submission, the stored status, the filing log and the result dialog.
class CFormFilingDlg : public QDialog
{
    Q_OBJECT

public:
    CFormFilingDlg(
        ENUMTYPE_FORM form, CString &document, CFamilyTaxData *family, Form_Return *owner);
    ~CFormFilingDlg() override;

    void SetStringInfo(const CString &name, const CString &sin);
    int fileT1135(std::map<std::string, CString> &values);
    bool submitted() const { return m_bSubmitted; }

    // The terms step: 0 with agreed 1 when the user agreed, 10 with agreed 2 when not, else the
    // exchange's code after telling the user.
    static int NetfileSOAP_request1(int &agreed, bool refile, QWidget *parent);
    // Where the filing log (0) and the result trace (1) go; without a running application (tests),
    // below the folder given to setRunFolder.
    static QString filingPath(int kind);
    static void setRunFolder(const QString &folder);

public slots:
    void accept() override;

private:
    Form_Return *m_pOwner;
    ENUMTYPE_FORM m_nFormId;
    CFamilyTaxData *m_pFamily;
    bool m_bSubmitted = false;
    CString m_strSIN;
    CString m_strName;
    CString *m_pDocument;
    Ui::CFormFilingDlg *m_ui;
};
