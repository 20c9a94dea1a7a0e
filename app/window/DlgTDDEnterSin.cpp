#include "DlgTDDEnterSin.h"

#include "ui_DlgTDDEnterSin.h"

#include "IdentificationNumberValidator.h"
#include "TabWndApp.h"
#include "Validators.h"

DlgTDDEnterSin::DlgTDDEnterSin(std::vector<std::string> &sins, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DlgTDDEnterSin)
    , m_sins(sins)
{
    ui->setupUi(this);
    // A SIN typed in groups keeps its nine digits, as on the return's pages.
    for (QLineEdit *field : edits())
        IdentificationNumberValidator::attachTo(field);
}

DlgTDDEnterSin::~DlgTDDEnterSin()
{
    delete ui;
}

std::array<QLineEdit *, 10> DlgTDDEnterSin::edits() const
{
    return {ui->edtSin01,
        ui->edtSin02,
        ui->edtSin03,
        ui->edtSin04,
        ui->edtSin05,
        ui->edtSin06,
        ui->edtSin07,
        ui->edtSin08,
        ui->edtSin09,
        ui->edtSin10};
}

void DlgTDDEnterSin::accept()
{
    m_sins.clear();
    for (const QLineEdit *field : edits()) {
        const QString text = field->text();
        if (text.isEmpty())
            continue;
        const QByteArray utf8 = text.toUtf8();
        if (!CheckSIN(utf8.constData(), nullptr)) {
            TabWndApp::gAppInformation(tr("The S.I.N (%1) entered is invalid!").arg(text), nullptr);
            return;
        }
        m_sins.push_back(utf8.toStdString());
    }
    QDialog::accept();
}
