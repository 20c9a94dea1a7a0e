// The return window's T1135 online filing.
#include "Form_Return.h"

#include "CFamilyTaxData.h"
#include "CFormFilingDlg.h"
#include "CMessageHandler.h"
#include "CT1AppConfig.h"
#include "TabWndApp.h"

#include <tinyxml.h>

namespace {
const int kT1135DocumentMalformed = -101;
} // namespace

int Form_Return::OnFileT1135()
{
    refreshCurTabDataFromDoc();
    if (!familyData || !familyData->HasForm(Form::T1135)) {
        TabWndApp::gAppInformation(tr("Please add form T1135 into tax return first!"), nullptr);
        return 111;
    }
    if (ValidateTaxForm(TabWndApp::s_appPurpose, Form::T1135, false, false) > 0)
        return 118;

    CString sin;
    CString firstName;
    CString lastName;
    familyData->getFedStringClaimed(1, sin);
    familyData->getFedStringClaimed(11, firstName);
    familyData->getFedStringClaimed(12, lastName);
    const CString name = firstName + " " + lastName;

    CString document;
    int built = familyData->getT1135XMLContent(document, appConfig().NetfileSoftwareCode);
    if (built == 0) {
        // Only a document that parses is sent.
        TiXmlDocument parsed;
        parsed.Parse(document.toUtf8().constData(), nullptr, TIXML_ENCODING_UTF8);
        if (parsed.Error())
            built = kT1135DocumentMalformed;
    }
    if (built != 0) {
        TabWndApp::gAppInformation(QStringLiteral("%1 message creation failed, error code=[%2].")
                                       .arg(QStringLiteral("T1135 Filing"))
                                       .arg(built),
            nullptr);
        return 111;
    }
    CFormFilingDlg dialog(Form::T1135, document, familyData, this);
    dialog.SetStringInfo(name, sin);
    CMessageHandler::current()->execDialog(dialog, [] { return int(QDialog::Rejected); });
    refreshCurTabDataFromDoc();
    return 0;
}
