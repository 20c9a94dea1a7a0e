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

    const std::pair<DoubleLineEdit *, int> worksheetLines[] = {
        {ui.fld_207, 20700},
        {ui.fld_212, 21200},
        {ui.fld_213, 21300},
        {ui.fld_217, 21700},
        {ui.fld_229, 22900},
        {ui.fld_232, 23200},
        {ui.fld_235, 23500},
        {ui.fld_249, 24900},
        {ui.fld_251, 25100},
        {ui.fld_252, 25200},
        {ui.fld_256, 25600},
    };
    for (const auto &[edit, line] : worksheetLines)
        edit->setLineNumber(line);

    struct ForwardLink
    {
        int line;
        DoubleLineEdit *edit;
        ENUMTYPE_FORM formId;
        unsigned char trailingFlag;
    };
    const ForwardLink forwardLinks[] = {
        {22200, ui.fld_222, Form::SCH8_14, 0},
        {22215, ui.fld_22215, Form::SCH8_14, 0},
        {22100, ui.fld_221, Form::SCH4, 1},
        {20800, ui.fld_208, Form::SCH7, 1},
        {20805, ui.fld_20805, Form::SCH15, 1},
        {21000, ui.fld_PensionSplitDeduction, Form::T1032, 1},
        {21400, ui.fld_214, Form::T778, 1},
        {21500, ui.fld_215, Form::T929, 1},
        {21900, ui.fld_219, Form::T1M, 1},
        {22400, ui.fld_224, Form::T1229, 1},
        {23100, ui.fld_231, Form::T1223, 1},
        {25400, ui.fld_254, Form::T657, 1},
        {25500, ui.fld_255, Form::T2222, 1},
    };
    for (const ForwardLink &link : forwardLinks) {
        m_mapForwardInfo.insert(
            {link.line, STRUCT_FORWARD_FORM_INFO_TYPE {0, link.formId, link.trailingFlag}});
        link.edit->setLineNumber(link.line);
        link.edit->setToolTip(getTooltip(link.line));
    }

    ui.fld_206->setToolTip(tr("Line 20600 comes from box 52 of T4 slips and box 34 of T4A slips."));
    ui.fld_229->setToolTip(
        tr("From tax form T777, TL2, box 77 of T4 slip, or box 36 of T4PS slip."));
    ui.fld_244->setToolTip(tr("Please add T4 slip, line 24400 is from box 43 of T4 slip."));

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
