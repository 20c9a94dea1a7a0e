#include "TaxForm_T2125_New_tab1.h"

#include "DoubleLineEdit.h"
#include "MyEvent.h"
#include "TaxData_T2125_New.h"
#include "WST2125Busi_tab1.h"
#include "ui_TaxForm_T2125_New_tab1.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

TaxForm_T2125_New_tab1::TaxForm_T2125_New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{
    connectCopy();
}

TaxForm_T2125_New_tab1::TaxForm_T2125_New_tab1(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{
    connectCopy();
}

void TaxForm_T2125_New_tab1::connectCopy()
{
    connect(
        m_ui->btnCopyT1Addr, &QPushButton::clicked, this, &TaxForm_T2125_New_tab1::copyT1Address);
}

QString TaxForm_T2125_New_tab1::industryCodeAddress()
{
    // Fixed in the program: no setting can point the link anywhere else.
    return QUrl(
        QStringLiteral("https://www.statcan.gc.ca/en/subjects/standard/naics/2022/v1/index"))
        .toString(QUrl::FullyEncoded);
}

void TaxForm_T2125_New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T2125_New>())
        return;
    Ui::TaxForm_T2125_New_tab1 &ui = *m_ui;
    ui.labelIndustryCodeLink->setTextFormat(Qt::RichText);
    ui.labelIndustryCodeLink->setText(QStringLiteral("<a href=\"%1\">Find your industry code</a>")
                                          .arg(industryCodeAddress().toHtmlEscaped()));
    ui.labelIndustryCodeLink->setOpenExternalLinks(true);
    const int percentDecimals = 4;
    ui.fld_percentowner->m_nDecimals = percentDecimals;
    ui.fld_webincome_percent->m_nDecimals = percentDecimals;
    ui.fld_websites->m_nDecimals = 0;
    // Filled before binding, so that filling writes no field. "Outside Canada" follows the
    // provinces and territories: a non-resident's business abroad.
    ui.fld_iProv->LoadProvsPlus1();
    for (QRadioButton *kind : {ui.fld_IsBusiOrProf_0, ui.fld_IsBusiOrProf_1})
        connect(kind, &QAbstractButton::toggled, this, [this] { showChosenPart(); });
    bindByObjectName(this);
}

void TaxForm_T2125_New_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    showChosenPart();
}

void TaxForm_T2125_New_tab1::showChosenPart()
{
    const Ui::TaxForm_T2125_New_tab1 &ui = *m_ui;
    const bool professional = ui.fld_IsBusiOrProf_1->isChecked();
    for (DoubleLineEdit *line : {ui.fld_busi_gst, ui.fld_busi_ii, ui.fld_busi_iii})
        line->setReadOnly(professional);
    const bool business = ui.fld_IsBusiOrProf_0->isChecked();
    for (DoubleLineEdit *line :
        {ui.fld_prof_gst, ui.fld_prof_ii, ui.fld_prof_iii, ui.fld_prof_wip2})
        line->setReadOnly(business);
}

void TaxForm_T2125_New_tab1::copyT1Address()
{
    QWidget *owner = getOwner();
    if (!owner)
        return;
    MyEvent event(CopyT1AddressEvent, 0);
    QCoreApplication::sendEvent(owner, &event);
}

PpgWizardPage *TaxForm_T2125_New_tab1::getWorksheetEditDlg(int id, long, QString &title)
{
    auto *business = formAs<TaxData_T2125_New>();
    if (!business)
        return nullptr;
    if (id == BusinessIncomeLine) {
        title = tr("Business Income Worksheet");
        return new WST2125Busi_tab1(&business->m_wsBusiSales, business, this);
    }
    if (id == ProfessionalIncomeLine) {
        title = tr("Professional Income Worksheet");
        return new WST2125Busi_tab1(&business->m_wsProfFee, business, this);
    }
    return nullptr;
}
