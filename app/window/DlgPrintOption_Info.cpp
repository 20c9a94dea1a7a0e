#include "DlgPrintOption_Info.h"

#include "CT1AppConfig.h"
#include "Form_Return.h"

#include "ui_DlgPrintOption_Info.h"

int DlgPrintOption_Info::m_iPrintCurForm = 0;
int DlgPrintOption_Info::m_iPrintReceipt = 0;
int DlgPrintOption_Info::m_iPrintClientLetter = -1;
int DlgPrintOption_Info::m_iPrintFullSIN = 0;
int DlgPrintOption_Info::m_iPrintOption = 0;

namespace {

// The print engine's flag bits.
constexpr int ClientLetterFlags = 36;
constexpr int ReceiptFlag = 8;
constexpr int FullSinFlag = 16;

} // namespace

DlgPrintOption_Info::DlgPrintOption_Info(bool, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DlgPrintOption_Info)
{
    m_ui->setupUi(this);
    m_iPrintClientLetter = Form_Return::appConfig().PrntClientLetter;
}

DlgPrintOption_Info::~DlgPrintOption_Info()
{
    delete m_ui;
}

int DlgPrintOption_Info::printFlags()
{
    int flags = m_iPrintClientLetter == 1 ? ClientLetterFlags : 0;
    if (m_iPrintReceipt != 0)
        flags += ReceiptFlag;
    if (m_iPrintFullSIN != 0)
        flags += FullSinFlag;
    return flags;
}
