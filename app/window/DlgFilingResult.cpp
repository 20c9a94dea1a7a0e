/*
 * Shows the outcome of a filing in a dialog that setMsg fills after construction. The overview and
 * bottom texts are set as plain text, while the details are parsed as HTML, so callers must pass
 * markup there with any literal text already escaped.
 */
#include "DlgFilingResult.h"

#include "ui_DlgFilingResult.h"

#include <QUrl>

DlgFilingResult::DlgFilingResult(const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DlgFilingResult)
{
    m_ui->setupUi(this);
    setWindowTitle(title);
}

DlgFilingResult::~DlgFilingResult()
{
    delete m_ui;
}

void DlgFilingResult::setMsg(
    const QString &overview, const QString &details, const QString &bottom, const QString &path)
{
    const Qt::TextInteractionFlags linkFlags
        = Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;
    // Plain text keeps line feeds in the overview as line breaks and shows any markup literally.
    m_ui->lblOverview->setTextFormat(Qt::PlainText);
    m_ui->lblOverview->setText(overview);
    m_ui->pteDetails->setOpenExternalLinks(true);
    m_ui->pteDetails->setTextInteractionFlags(linkFlags);
    m_ui->pteDetails->setHtml(
        QStringLiteral("<html><body>") + details + QStringLiteral("</body></html>"));
    m_ui->lblBottom->setTextFormat(Qt::PlainText);
    m_ui->lblBottom->setText(bottom);
    // The path may hold a taxpayer's name: the anchor is built from a file URL and shown escaped.
    m_ui->lblLink->setTextFormat(Qt::RichText);
    // The address is percent-encoded and then HTML-escaped, while the visible path is only
    // escaped. A folder "A & B" becomes "A%20&amp;%20B" in the address. Both go into one arg call,
    // because a chained second call would take "%20" for a place marker.
    m_ui->lblLink->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                path.toHtmlEscaped()));
    m_ui->lblLink->setTextInteractionFlags(linkFlags);
    m_ui->lblLink->setOpenExternalLinks(true);
}
