// Every page fits the form area of the return window at its default size on a 1366x768 screen:
// no horizontal scrolling and no label cut short.
#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CT1AppConfig.h"
#include "CTaxData_Form.h"
#include "CTaxData_T1DD.h"
#include "CWSAgeAmtData.h"
#include "CWSCaregiverAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSInfirmDepAmtData.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "DataWS58600.h"
#include "DataWSAdoptionExpense.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "SampleReturns.h"
#include "ScrollTaxForm.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_TaxNote.h"
#include "TaxData_Wizard_General.h"
#include "TaxForm_LastYearAmounts_tab1.h"
#include "TaxForm_MedExpense_tab1.h"
#include "TaxForm_NonResi_T1_Sch1_FedTax.h"
#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"
#include "TaxForm_NonResi_T1_tab1.h"
#include "TaxForm_NonResi_T1_tab3.h"
#include "TaxForm_NonResi_T1_tab4.h"
#include "TaxForm_RRSPContrib_tab1.h"
#include "CTaxData_T1223.h"
#include "TaxForm_T1223_tab1.h"
#include "TaxForm_T1223_tab2.h"
#include "CTaxData_GST370.h"
#include "TaxForm_GST370_tab1.h"
#include "TaxForm_GST370_tab2.h"
#include "TaxForm_GST370_tab3.h"
#include "CTaxData_T2222.h"
#include "TaxForm_T2222New_tab1.h"
#include "TaxForm_T2222New_tab2.h"
#include "TaxForm_T1DD_tab1.h"
#include "TaxForm_T1KSNew_T1KSNewInvoice.h"
#include "TaxForm_T1KSNew_tab1.h"
#include "TaxForm_T1New_AB_tab1.h"
#include "TaxForm_T1New_BC_tab1.h"
#include "TaxForm_T1New_NB_tab1.h"
#include "TaxForm_T1New_NL_tab1.h"
#include "TaxForm_T1New_NT_tab1.h"
#include "TaxForm_T1New_NU_tab1.h"
#include "TaxForm_T1New_ON_tab1.h"
#include "TaxForm_T1New_Sch1_FedTax.h"
#include "TaxForm_T1New_Sch1_NonRefCredit.h"
#include "TaxForm_T1New_YT_tab1.h"
#include "TaxForm_T1New_tab1.h"
#include "TaxForm_T1New_tab2.h"
#include "TaxForm_T1New_tab3.h"
#include "TaxForm_T1New_tab4.h"
#include "TaxForm_TaxNote_tab1.h"
#include "TaxForm_Wizard_Dependant_tab1.h"
#include "TaxForm_Wizard_General_tab1.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "WSAdoptionExpense_tab1.h"
#include "WSAgeAmount_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "WSInfirmDepAmt_Dep.h"
#include "WSInfirmDepAmt_SpouseDep.h"
#include "WorksheetMedExp_tab1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The smallest screen the program is laid out for.
const QSize kScreen(1366, 768);

// The forms the pages show: the T1, the tax result, direct deposit and a form holding one
// worksheet of each framework kind.
struct Forms
{
    Forms()
        : worksheets(24)
    {
        worksheets.registerWorksheet(age, "fld_5808");
        worksheets.registerWorksheet(adoption, "fld_ws58330");
        worksheets.registerWorksheet(infirm, "fld_5820_dep1");
        worksheets.registerWorksheet(caregiverFirst, "fld_5819_dep0");
        worksheets.registerWorksheet(caregiver, "fld_5840_dep1");
        worksheets.registerWorksheet(disability, "fld_5844");
        worksheets.registerWorksheet(transfer, "fld_5848_dep1");
        worksheets.registerWorksheet(tuition, "fld_ws_58600");
    }

    TaxData_T1New t1;
    TaxData_T1KSNew result;
    CTaxData_T1DD deposit;
    CTaxData_Form worksheets;
    CWSAgeAmtData age;
    DataWSAdoptionExpense adoption;
    CWSInfirmDepAmtData infirm;
    CWSInfirmDepAmtData caregiverFirst;
    CWSCaregiverAmtData caregiver;
    CWSDisabilityAmtData disability;
    CWSDisabilityTransferAmtData transfer;
    DataWS58600 tuition;
    TaxData_TaxNote note;
    TaxData_LastYearAmounts lastYear;
    TaxData_RRSPContrib rrsp;
    TaxData_Wizard_General general;
    CWizData_Dependant dependants;
    CWizData_MedExp medical;
    CTaxData_T1223 clergy;
    CTaxData_GST370 rebate;
    CTaxData_T2222 northern;
};

struct PageFactory
{
    const char *name;
    std::function<QWidget *(Forms &)> make;
};

// A page of one of the note and interview objects, built as its object builds it.
template <class Page, class Data, Data Forms::*data>
PageFactory dataPage(const char *name)
{
    return {name, [](Forms &f) {
                return new Page(1, &(f.*data), nullptr);
            }};
}

template <class Page>
PageFactory t1Page(const char *name)
{
    return {name, [](Forms &f) {
                return new Page("T1", &f.t1, nullptr);
            }};
}

// Every page class; a new page adds its line here.
std::vector<PageFactory> everyPage()
{
    return {
        t1Page<TaxForm_T1New_tab1>("TaxForm_T1New_tab1"),
        t1Page<TaxForm_T1New_AB_tab1>("TaxForm_T1New_AB_tab1"),
        t1Page<TaxForm_T1New_BC_tab1>("TaxForm_T1New_BC_tab1"),
        t1Page<TaxForm_T1New_NB_tab1>("TaxForm_T1New_NB_tab1"),
        t1Page<TaxForm_T1New_NL_tab1>("TaxForm_T1New_NL_tab1"),
        t1Page<TaxForm_T1New_NT_tab1>("TaxForm_T1New_NT_tab1"),
        t1Page<TaxForm_T1New_NU_tab1>("TaxForm_T1New_NU_tab1"),
        t1Page<TaxForm_T1New_ON_tab1>("TaxForm_T1New_ON_tab1"),
        t1Page<TaxForm_T1New_YT_tab1>("TaxForm_T1New_YT_tab1"),
        t1Page<TaxForm_T1New_tab2>("TaxForm_T1New_tab2"),
        t1Page<TaxForm_T1New_tab3>("TaxForm_T1New_tab3"),
        t1Page<TaxForm_T1New_Sch1_NonRefCredit>("TaxForm_T1New_Sch1_NonRefCredit"),
        t1Page<TaxForm_T1New_Sch1_FedTax>("TaxForm_T1New_Sch1_FedTax"),
        t1Page<TaxForm_T1New_tab4>("TaxForm_T1New_tab4"),
        t1Page<TaxForm_NonResi_T1_tab1>("TaxForm_NonResi_T1_tab1"),
        t1Page<TaxForm_NonResi_T1_tab3>("TaxForm_NonResi_T1_tab3"),
        t1Page<TaxForm_NonResi_T1_Sch1_NonRefCredit>("TaxForm_NonResi_T1_Sch1_NonRefCredit"),
        t1Page<TaxForm_NonResi_T1_Sch1_FedTax>("TaxForm_NonResi_T1_Sch1_FedTax"),
        t1Page<TaxForm_NonResi_T1_tab4>("TaxForm_NonResi_T1_tab4"),
        {"TaxForm_T1KSNew_tab1",
            [](Forms &f) {
                return new TaxForm_T1KSNew_tab1("Result", &f.result, nullptr);
            }},
        {"TaxForm_T1KSNew_T1KSNewInvoice",
            [](Forms &f) {
                return new TaxForm_T1KSNew_T1KSNewInvoice("Invoice", &f.result, nullptr);
            }},
        {"TaxForm_T1DD_tab1",
            [](Forms &f) {
                return new TaxForm_T1DD_tab1(1, &f.deposit, nullptr);
            }},
        {"WSAgeAmount_tab1",
            [](Forms &f) {
                return new WSAgeAmount_tab1(&f.age, &f.worksheets, nullptr);
            }},
        {"WSAdoptionExpense_tab1",
            [](Forms &f) {
                return new WSAdoptionExpense_tab1(&f.adoption, &f.worksheets, nullptr);
            }},
        {"WSInfirmDepAmt_Dep",
            [](Forms &f) {
                return new WSInfirmDepAmt_Dep(&f.infirm, &f.worksheets, nullptr);
            }},
        {"WSInfirmDepAmt_SpouseDep",
            [](Forms &f) {
                return new WSInfirmDepAmt_SpouseDep(&f.caregiverFirst, &f.worksheets, nullptr);
            }},
        {"WSCaregiverAmt_Dep",
            [](Forms &f) {
                return new WSCaregiverAmt_Dep(&f.caregiver, &f.worksheets, nullptr);
            }},
        {"WS58440_DisabilitySelf_tab1",
            [](Forms &f) {
                return new WS58440_DisabilitySelf_tab1(&f.disability, &f.worksheets, nullptr);
            }},
        {"WS58480_DisabilityDepTransfer_tab1",
            [](Forms &f) {
                return new WS58480_DisabilityDepTransfer_tab1(&f.transfer, &f.worksheets, nullptr);
            }},
        {"WS58600_tab1",
            [](Forms &f) {
                return new WS58600_tab1(&f.tuition, &f.worksheets, nullptr);
            }},
        dataPage<TaxForm_TaxNote_tab1, TaxData_TaxNote, &Forms::note>("TaxForm_TaxNote_tab1"),
        dataPage<TaxForm_LastYearAmounts_tab1, TaxData_LastYearAmounts, &Forms::lastYear>(
            "TaxForm_LastYearAmounts_tab1"),
        dataPage<TaxForm_RRSPContrib_tab1, TaxData_RRSPContrib, &Forms::rrsp>(
            "TaxForm_RRSPContrib_tab1"),
        dataPage<TaxForm_Wizard_General_tab1, TaxData_Wizard_General, &Forms::general>(
            "TaxForm_Wizard_General_tab1"),
        dataPage<TaxForm_Wizard_Dependant_tab1, CWizData_Dependant, &Forms::dependants>(
            "TaxForm_Wizard_Dependant_tab1"),
        dataPage<TaxForm_MedExpense_tab1, CWizData_MedExp, &Forms::medical>(
            "TaxForm_MedExpense_tab1"),
        {"WorksheetMedExp_tab1",
            [](Forms &f) {
                return new WorksheetMedExp_tab1(&f.medical.m_wsMedExpMe, &f.medical, nullptr);
            }},
        dataPage<TaxForm_T1223_tab1, CTaxData_T1223, &Forms::clergy>("TaxForm_T1223_tab1"),
        {"TaxForm_T1223_tab2",
            [](Forms &f) { return new TaxForm_T1223_tab2(2, &f.clergy, nullptr); }},
        dataPage<TaxForm_GST370_tab1, CTaxData_GST370, &Forms::rebate>("TaxForm_GST370_tab1"),
        {"TaxForm_GST370_tab2",
            [](Forms &f) { return new TaxForm_GST370_tab2(2, &f.rebate, nullptr); }},
        {"TaxForm_GST370_tab3",
            [](Forms &f) { return new TaxForm_GST370_tab3(3, &f.rebate, nullptr); }},
        dataPage<TaxForm_T2222New_tab1, CTaxData_T2222, &Forms::northern>(
            "TaxForm_T2222New_tab1"),
        {"TaxForm_T2222New_tab2",
            [](Forms &f) { return new TaxForm_T2222New_tab2(2, &f.northern, nullptr); }},
    };
}

// The form area of a real return window at its default size, with the default settings: the
// size of the scroll area a page is shown in, and the style the window gives its pages.
struct FormArea
{
    QSize size;
    QString pageStyle;
};

FormArea measureFormArea()
{
    QTemporaryDir dir;
    QFileInfo file(dir.filePath("fit.r23"));
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    startSingleReturn(*family->_getIndvTaxData(CFamilyTaxData::FilerIndex), 9);
    const int points = MainWindow::fontSizeFromSetting(CT1AppConfig().FontSize);
    Form_Return window(&file, family, nullptr, nullptr, 1, 0, points);
    EXPECT_LE(window.width(), kScreen.width()) << "the return window is wider than the screen";
    window.show();
    QApplication::processEvents();

    auto *tabs = window.findChild<QTabWidget *>("tabWidget");
    auto *scroll = tabs ? qobject_cast<ScrollTaxForm *>(tabs->currentWidget()) : nullptr;
    if (!scroll || window.getPages().empty()) {
        ADD_FAILURE() << "the return window shows no page";
        return {};
    }
    return {scroll->size(), window.getPages().front()->styleSheet()};
}

// The texts a label or button cannot show in full at its laid-out size.
QStringList cutTexts(const QWidget &page)
{
    QStringList cut;
    for (const QLabel *label : page.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&page) || label->text().trimmed().isEmpty())
            continue;
        const bool fits = label->wordWrap()
            ? label->height() >= label->heightForWidth(label->width())
            : label->width() >= label->sizeHint().width();
        if (!fits)
            cut << label->objectName() + ": " + label->text();
    }
    for (const QAbstractButton *button : page.findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(&page) && !button->text().isEmpty()
            && button->width() < button->sizeHint().width())
            cut << button->objectName() + ": " + button->text();
    }
    return cut;
}

TEST(FormReturnPageFit, every_page_fits_the_form_area_without_scrolling_sideways_or_cut_texts)
{
    const FormArea area = measureFormArea();
    ASSERT_FALSE(area.size.isEmpty());

    for (const PageFactory &factory : everyPage()) {
        SCOPED_TRACE(factory.name);
        Forms forms;
        QWidget *page = factory.make(forms);
        page->setStyleSheet(area.pageStyle);
        ScrollTaxForm scroll(QStringLiteral("white"), nullptr, page);
        scroll.resize(area.size);
        scroll.show();
        QApplication::processEvents();

        const int width = scroll.viewport()->width();
        EXPECT_LE(page->minimumSizeHint().width(), width);
        EXPECT_FALSE(scroll.horizontalScrollBar()->isVisible());
        // QUILLORA_PAGE_SHOTS=<folder> saves each page as the window shows it, to look at.
        const QString shots = qEnvironmentVariable("QUILLORA_PAGE_SHOTS");
        if (!shots.isEmpty())
            page->grab().save(shots + '/' + factory.name + ".png");
        const QStringList cut = cutTexts(*page);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("\n")).toStdString();
    }
}

} // namespace
