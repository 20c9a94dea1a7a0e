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
    , ui(new Ui_DlgPennaroAfterPrint)
    , mode(printMode)
{
    ui->setupUi(this);
    ui->edtToEmail->setText(email);

    // A file name may hold markup characters; they stay text.
    const QString escaped = link.toHtmlEscaped();
    ui->lblFileLink->setTextFormat(Qt::RichText);
    ui->lblFileLink->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(escaped, escaped));
    ui->lblFileLink->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    ui->lblFileLink->setOpenExternalLinks(true);

    QPushButton *close = ui->buttonBox->button(QDialogButtonBox::Close);
    close->setDefault(true);
    close->setText(tr("Close"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("E-Delivery"));
    ui->lblDelivery->show();
}

DlgPennaroAfterPrint::~DlgPennaroAfterPrint()
{
    delete ui;
}

void DlgPennaroAfterPrint::accept()
{
    receiverEmail = ui->edtToEmail->text();
    if (!receiverEmail.isEmpty() && checkEmail(receiverEmail.toUtf8().constData())) {
        QDialog::accept();
        return;
    }
    const QString text = tr("Please make sure receiver's email is not empty and valid.");
    QMessageBox box(QMessageBox::Warning, tr("Warnings"), text, QMessageBox::Ok, this);
    CMessageHandler *handler = CMessageHandler::current();
    handler->execDialog(box, [&] { return handler->information(this, box.windowTitle(), text); });
}
