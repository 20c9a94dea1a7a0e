#include "TaxForm_T1New_tab3.h"

#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab3.h"

TaxForm_T1New_tab3::TaxForm_T1New_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(pageNumber, form, owner)
    , m_ui(new Ui_TaxForm_T1New_tab3)
{
    m_ui->setupUi(this);
}

TaxForm_T1New_tab3::TaxForm_T1New_tab3(const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_T1New_tab3)
{
    m_ui->setupUi(this);
}

TaxForm_T1New_tab3::~TaxForm_T1New_tab3()
{
    delete m_ui;
}

void TaxForm_T1New_tab3::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    TaxData_T1New *t1 = formAs<TaxData_T1New>();
    if (!t1)
        return;
    // Line 25000 is open exactly when the calculation does not set it to line 14700 itself:
    // line 14600 is claimed and income is above the OAS threshold, so the worksheet decides.
    m_ui->fld_250->setEnabled(!t1->CalculateLine250IfEqLine14700());
}

void TaxForm_T1New_tab3::AssociateFormData()
{
    Ui_TaxForm_T1New_tab3 &ui = *m_ui;

    struct ForwardLink
    {
        int line;
        DoubleLineEdit *edit;
        ENUMTYPE_FORM formId;
        unsigned char trailingFlag;
    };
    const ForwardLink forwardLinks[] = {
        {22200, ui.fld_222, 150, 0},
        {22215, ui.fld_22215, 150, 0},
        {22100, ui.fld_221, 5, 1},
        {20800, ui.fld_208, 7, 1},
        {20805, ui.fld_20805, 205, 1},
        {21000, ui.fld_PensionSplitDeduction, 118, 1},
        {21400, ui.fld_214, 13, 1},
        {21500, ui.fld_215, 14, 1},
        {21900, ui.fld_219, 102, 1},
        {22400, ui.fld_224, 107, 1},
        {23100, ui.fld_231, 103, 1},
        {25400, ui.fld_254, 40, 1},
        {25500, ui.fld_255, 49, 1},
    };
    for (const ForwardLink &link : forwardLinks) {
        m_mapForwardInfo.insert(
            {link.line, STRUCT_FORWARD_FORM_INFO_TYPE {0, link.formId, link.trailingFlag}});
        link.edit->setLineNumber(link.line);
        link.edit->setToolTip(getTooltip(link.line));
    }

    for (DoubleLineEdit *edit : {ui.fld_150_1,
             ui.fld_206,
             ui.fld_207,
             ui.fld_208,
             ui.fld_20805,
             ui.fld_20810,
             ui.fld_PensionSplitDeduction,
             ui.fld_212,
             ui.fld_213,
             ui.fld_214,
             ui.fld_215,
             ui.fld_228,
             ui.fld_217,
             ui.fld_219A,
             ui.fld_219,
             ui.fld_230,
             ui.fld_220,
             ui.fld_221,
             ui.fld_222,
             ui.fld_22215,
             ui.fld_224,
             ui.fld_229,
             ui.fld_231})
        bindAmount(edit);
    bindString(ui.fld_232_specify);
    bindAmount(ui.fld_232);
    bindAmount(ui.fld_233);
    bindAmountDisplay(ui.fld_233_1);
    for (DoubleLineEdit *edit : {ui.fld_234,
             ui.fld_235,
             ui.fld_236,
             ui.fld_244,
             ui.fld_249,
             ui.fld_250,
             ui.fld_251,
             ui.fld_252,
             ui.fld_253,
             ui.fld_254,
             ui.fld_255,
             ui.fld_256})
        bindAmount(edit);
    bindString(ui.fld_256_specify);
    bindAmount(ui.fld_257);
    bindAmountDisplay(ui.fld_257_1);
    bindAmount(ui.fld_260);
}

PpgWizardPage *TaxForm_T1New_tab3::getWorksheetEditDlg(int, long, QString &)
{
    // The worksheet pages of lines 20700, 21200, 21300, 21700, 22900, 23200, 24900, 25100,
    // 25200 and 25600 come with the T1 worksheet pages; until then these lines open nothing.
    return nullptr;
}

int TaxForm_T1New_tab3::getWorksheetEditDlg(int, long, QString &, std::list<PpgWizardPage *> &pages)
{
    // Line 23500 opens its worksheet in the list form once its page exists.
    return static_cast<int>(pages.size());
}
