#include "DlgSendFileForHelp.h"

#include "TabWndApp.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

DlgSendFileForHelp::DlgSendFileForHelp(QWidget *parent)
    : QDialog(parent)
    , m_pEmail(new QLineEdit(this))
    , m_pMessage(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Send Return File for Help"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_pEmail->setObjectName(QStringLiteral("editEmail"));
    m_pEmail->setMaxLength(80);
    m_pMessage->setObjectName(QStringLiteral("editMessage"));

    auto *form = new QFormLayout;
    form->addRow(tr("Your email address:"), m_pEmail);
    form->addRow(tr("Message:"), m_pMessage);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgSendFileForHelp::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(460, 300);
}

DlgSendFileForHelp::~DlgSendFileForHelp() = default;

QString DlgSendFileForHelp::getEmail() const
{
    return m_pEmail->text().trimmed();
}

QString DlgSendFileForHelp::getMessage() const
{
    return m_pMessage->toPlainText();
}

bool DlgSendFileForHelp::isValidEmail(const QString &address)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}$"));
    return pattern.match(address.trimmed()).hasMatch();
}

void DlgSendFileForHelp::accept()
{
    if (!isValidEmail(getEmail())) {
        TabWndApp::gAppInformation(tr("please enter a valid email address."), this);
        return;
    }
    QDialog::accept();
}
