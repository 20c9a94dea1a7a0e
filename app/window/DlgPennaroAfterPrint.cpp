#include "DlgPennaroAfterPrint.h"

#include "CMessageHandler.h"
#include "Validators.h"
#include "ui_DlgPennaroAfterPrint.h"

#include <QMessageBox>
#include <QPushButton>

DlgPennaroAfterPrint::DlgPennaroAfterPrint(
    int printMode, const QString &link, const QString &email, QWidget *parent)
    : QDialog(parent)
    , receiverEmail(email)
    , m_ui(new Ui::DlgPennaroAfterPrint)
    , mode(printMode)
{
    m_ui->setupUi(this);
    m_ui->edtToEmail->setText(email);

    // A file name may hold markup characters; they stay text.
    const QString escaped = link.toHtmlEscaped();
    m_ui->lblFileLink->setTextFormat(Qt::RichText);
    m_ui->lblFileLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(escaped, escaped));
    m_ui->lblFileLink->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_ui->lblFileLink->setOpenExternalLinks(true);

    QPushButton *close = m_ui->buttonBox->button(QDialogButtonBox::Close);
    close->setDefault(true);
    close->setText(tr("Close"));
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("E-Delivery"));
    m_ui->lblDelivery->show();
}

DlgPennaroAfterPrint::~DlgPennaroAfterPrint()
{
    delete m_ui;
}

void DlgPennaroAfterPrint::accept()
{
    receiverEmail = m_ui->edtToEmail->text();
    if (!receiverEmail.isEmpty() && checkEmail(receiverEmail.toUtf8().constData())) {
        QDialog::accept();
        return;
    }
    const QString text = tr("Please make sure receiver's email is not empty and valid.");
    QMessageBox box(QMessageBox::Warning, tr("Warnings"), text, QMessageBox::Ok, this);
    CMessageHandler *handler = CMessageHandler::current();
    handler->execDialog(box, [&] { return handler->information(this, box.windowTitle(), text); });
}
