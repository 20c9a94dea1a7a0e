#include "DlgSendFileForHelp.h"

#include "TabWndApp.h"

#include "ui_DlgSendFileForHelp.h"

#include <QRegularExpression>

DlgSendFileForHelp::DlgSendFileForHelp(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DlgSendFileForHelp)
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &DlgSendFileForHelp::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

DlgSendFileForHelp::~DlgSendFileForHelp()
{
    delete m_ui;
}

bool DlgSendFileForHelp::isValidEmail(const QString &address)
{
    // Top-level labels such as ".museum" or ".online" are longer than four letters.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
                                                "\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,}\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(address).hasMatch();
}

void DlgSendFileForHelp::accept()
{
    m_strEmail = m_ui->edtEmail->text();
    if (!isValidEmail(m_strEmail)) {
        TabWndApp::gAppInformation(tr("please enter a valid email address."), this);
        return;
    }
    m_strMessage = m_ui->edtMsg->toPlainText();
    QDialog::accept();
}
