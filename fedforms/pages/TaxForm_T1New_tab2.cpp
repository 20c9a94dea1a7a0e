#include "TaxForm_T1New_tab2.h"

#include "CMessageHandler.h"
#include "MathUtils.h"
#include "TaxData_T1New.h"
#include "WST1F10400_tab1.h"
#include "WST1F11500_tab1.h"
#include "WST1F11700_tab1.h"
#include "WST1F12200_tab1.h"
#include "WST1F12900_tab1.h"
#include "WST1F13000_tab1.h"
#include "WST1F14400_tab1.h"
#include "WST1F14500_tab1.h"
#include "WST1F15000_tab1.h"
#include "ui_TaxForm_T1New_tab2.h"

#include <QSignalBlocker>

TaxForm_T1New_tab2::TaxForm_T1New_tab2(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T1New_tab2::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    TaxData_T1New *t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    if (isNotNegativeAmount(t1->m_dFarmingIncomeTotal)) {
        m_ui->fld_ws141_farmincome_section31->setEnabled(false);
        t1->fld_ws141_farmincome_section31 = 0;
        // The widget was loaded before the clearing.
        const QSignalBlocker blocker(m_ui->fld_ws141_farmincome_section31);
        m_ui->fld_ws141_farmincome_section31->setChecked(false);
    } else {
        m_ui->fld_ws141_farmincome_section31->setEnabled(true);
    }
}

void TaxForm_T1New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_T1New>())
        return;

    struct ForwardLine
    {
        int line;
        DoubleLineEdit *edit;
        ENUMTYPE_FORM form;
    };
    // A statement's net amount links under the gross line's number minus one; a line of
    // statements links to the first of them.
    const ForwardLine forwards[] = {
        {11600, m_ui->fld_PensionSplitInc, Form::T1032},
        {12000, m_ui->fld_12000, Form::SCH4},
        {12010, m_ui->fld_12010, Form::SCH4},
        {12100, m_ui->fld_121, Form::SCH4},
        {12700, m_ui->fld_127, Form::SCH3},
        {16000, m_ui->fld_160, Form::firstOf(Form::T776)},
        {15999, m_ui->fld_126, Form::firstOf(Form::T776)},
        {16200, m_ui->fld_162, Form::firstOf(Form::T2125)},
        {16199, m_ui->fld_135, Form::firstOf(Form::T2125)},
        {16400, m_ui->fld_164, Form::firstOf(Form::T2125)},
        {16399, m_ui->fld_137, Form::firstOf(Form::T2125)},
        {16600, m_ui->fld_166, Form::firstOf(Form::T2125_COMMISSION)},
        {16599, m_ui->fld_139, Form::firstOf(Form::T2125_COMMISSION)},
        {17000, m_ui->fld_170, Form::firstOf(Form::T2121)},
        {16999, m_ui->fld_143, Form::firstOf(Form::T2121)},
    };
    for (const ForwardLine &forward : forwards) {
        m_mapForwardInfo.insert({forward.line, STRUCT_FORWARD_FORM_INFO_TYPE {0, forward.form, 1}});
        forward.edit->setLineNumber(forward.line);
        forward.edit->setToolTip(getTooltip(forward.line));
    }

    bindByObjectName(this);
}

PpgWizardPage *TaxForm_T1New_tab2::getWorksheetEditDlg(int id, long, QString &title)
{
    auto slipNotice = [this](const QString &boxTitle, const QString &text) {
        CMessageHandler::current()->information(this, boxTitle, text);
        return nullptr;
    };
    switch (id) {
    case 10100:
        return slipNotice(tr("Employment Income"),
            tr("Please add T4 slip, line 10100 is from box 14 of your T4 slips."));
    case 11300:
        return slipNotice(tr("OAS Income"),
            tr("Please add T4A(OAS) slip, line 11300 is from box 18 of your T4A(OAS) slips."));
    case 11400:
        return slipNotice(tr("CPP/QPP Income"),
            tr("Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips."));
    default:
        return openWorksheet(id, title);
    }
}

PpgWizardPage *TaxForm_T1New_tab2::openWorksheet(int id, QString &title)
{
    TaxData_T1New *t1 = formAs<TaxData_T1New>();
    if (!t1)
        return nullptr;
    PpgWizardPage *page = nullptr;
    switch (id) {
    case 10400:
        title = tr("Line 10400 - Other Employment Income Worksheet");
        return new WST1F10400_tab1(&t1->fld_ws_10400, t1, this);
    case 11500:
        title = tr("Line 11500 - Other Pension Income Worksheet");
        page = new WST1F11500_tab1(&t1->fld_ws_11500, t1, this);
        page->m_nExtraWidth += 50;
        page->m_nExtraHeight += 100;
        return page;
    case 11700:
        title = tr("Line 11700 - UCCB Worksheet");
        return new WST1F11700_tab1(&t1->fld_ws_11700, t1, this);
    case 12200:
        title = tr("Line 12200 - Partnership Income Worksheet");
        page = new WST1F12200_tab1(&t1->fld_ws_12200, t1, this);
        page->m_nExtraWidth += 100;
        page->m_nExtraHeight += 100;
        return page;
    case 12900:
        title = tr("Line 12900 - RRSP Income Worksheet");
        return new WST1F12900_tab1(&t1->fld_ws_129, t1, this);
    case 13000:
        title = tr("Line 13000 - Other Income Worksheet");
        return new WST1F13000_tab1(&t1->fld_ws_13000, t1, this);
    case 14400:
        title = tr("Line 14400 - Workers' Compensation Worksheet");
        return new WST1F14400_tab1(&t1->fld_ws_14400, t1, this);
    case 14500:
        title = tr("Line 14500 - Social Assistance Worksheet");
        return new WST1F14500_tab1(&t1->fld_ws_14500, t1, this);
    case 15000:
        title = tr("Line 15000 - Foreign Income Details Worksheet");
        return new WST1F15000_tab1(&t1->fld_ws_15000, t1, this);
    default:
        return nullptr;
    }
}
