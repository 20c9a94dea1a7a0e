/*
 * Shows a service's terms and asks for agreement. The body comes from a built-in resource, while
 * the agreement text, link and title are passed to setMsg, which has to run before the dialog is
 * shown. The buttons are handled in one slot, so that OK can be refused while the box is unticked.
 */
#include "DlgFilingTerm.h"

#include "ui_DlgFilingTerm.h"

#include <QFile>
#include <QPushButton>
#include <QUrl>

DlgFilingTerm::DlgFilingTerm(int kind, QWidget *parent)
    : QDialog(parent)
    , m_nKind(kind)
    , m_ui(new Ui::DlgFilingTerm)
{
    // The terms texts live in the program library's resources; their initialisers run once.
    static const bool resourcesLoaded = [] {
        // Resources linked in from a static library are not registered by themselves; without
        // these calls the resource path given to setMsg might not open.
        Q_INIT_RESOURCE(netfile);
        Q_INIT_RESOURCE(tdd);
        return true;
    }();
    Q_UNUSED(resourcesLoaded);
    m_ui->setupUi(this);
}

DlgFilingTerm::~DlgFilingTerm()
{
    delete m_ui;
}

void DlgFilingTerm::setMsg(
    const QString &agreeText, const QString &link, const QString &title, const char *resourcePath)
{
    setWindowTitle(title);
    const Qt::TextInteractionFlags linkFlags
        = Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;
    // Strict parsing makes a malformed link invalid instead of repairing it.
    const QUrl url(link, QUrl::StrictMode);
    // Anything but an https address with a host, such as a file link or a bare word, is shown as
    // escaped text without an anchor.
    const bool webAddress
        = url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
    m_ui->lblLink->setTextFormat(Qt::RichText);
    // A single arg call again, since the encoded address may contain sequences such as "%20".
    m_ui->lblLink->setText(webAddress
            ? QStringLiteral("<a href=\"%1\">%2</a>")
                  .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), link.toHtmlEscaped())
            : link.toHtmlEscaped());
    m_ui->lblLink->setTextInteractionFlags(linkFlags);
    m_ui->lblLink->setOpenExternalLinks(true);

    QFile terms(QString::fromUtf8(resourcePath));
    if (terms.open(QIODevice::ReadOnly))
        m_ui->fld_term->setHtml(QString::fromUtf8(terms.readAll()));
    m_ui->fld_term->setOpenExternalLinks(true);
    m_ui->fld_term->setTextInteractionFlags(linkFlags);

    m_ui->lblAgree->setTextFormat(Qt::PlainText);
    m_ui->lblAgree->setText(agreeText);
}

// OK with the box unticked does nothing and the dialog stays open. Other buttons are ignored.
void DlgFilingTerm::on_buttonBox_clicked(QAbstractButton *button)
{
    const QDialogButtonBox::StandardButton which = m_ui->buttonBox->standardButton(button);
    if (which == QDialogButtonBox::Cancel)
        reject();
    else if (which == QDialogButtonBox::Ok && m_ui->fld_bAgree->isChecked())
        accept();
}
