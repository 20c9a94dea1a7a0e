#include "DlgMsgWithLink.h"

#include "CMessageHandler.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QStringList>
#include <QUrl>
#include <QVBoxLayout>

DlgMsgWithLink::DlgMsgWithLink(const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_pMsg1(new QLabel(this))
    , m_pMsg2(new QLabel(this))
    , m_pLink(new QLabel(this))
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Wide enough that a sentence or an address rarely wraps.
    setMinimumWidth(440);
    m_pMsg1->setObjectName(QStringLiteral("labelMsg1"));
    m_pMsg2->setObjectName(QStringLiteral("labelMsg2"));
    m_pLink->setObjectName(QStringLiteral("labelLink"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Whatever href the label reports, only the address set here is opened.
    connect(m_pLink, &QLabel::linkActivated, this, [this] { openWebLink(m_strLink); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pMsg1);
    layout->addWidget(m_pMsg2);
    layout->addWidget(m_pLink);
    layout->addStretch();
    layout->addWidget(buttons);
    showPlainText(m_pMsg1, QString());
    showPlainText(m_pMsg2, QString());
    showLink(m_pLink, QString());
}

DlgMsgWithLink::~DlgMsgWithLink() = default;

void DlgMsgWithLink::setMsg1(const QString &text)
{
    m_strMsg1 = text;
    showPlainText(m_pMsg1, text);
}

void DlgMsgWithLink::setMsg2(const QString &text)
{
    m_strMsg2 = text;
    showPlainText(m_pMsg2, text);
}

void DlgMsgWithLink::setLink(const QString &url)
{
    m_strLink = url.trimmed();
    showLink(m_pLink, m_strLink);
}

QString DlgMsgWithLink::messageText() const
{
    QStringList lines;
    for (const QString &line : {m_strMsg1, m_strMsg2, m_strLink}) {
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

int DlgMsgWithLink::exec()
{
    CMessageHandler *handler = CMessageHandler::current();
    const int result = handler->execDialog(*this, [this, handler] {
        handler->information(parentWidget(), windowTitle(), messageText());
        return int(QDialog::Accepted);
    });
    setResult(result);
    return result;
}

bool DlgMsgWithLink::isWebLink(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

bool DlgMsgWithLink::isLocalPage(const QUrl &url)
{
    // A page the program wrote itself, such as the slip summary: an existing local .html file.
    if (!url.isValid() || !url.isLocalFile())
        return false;
    const QFileInfo file(url.toLocalFile());
    const QString suffix = file.suffix().toLower();
    return file.isFile() && (suffix == QLatin1String("html") || suffix == QLatin1String("htm"));
}

void DlgMsgWithLink::showPlainText(QLabel *label, const QString &text)
{
    if (!label)
        return;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

void DlgMsgWithLink::showLink(QLabel *label, const QString &url)
{
    if (!label)
        return;
    const QUrl parsed(url.trimmed());
    if (!isWebLink(parsed) && !isLocalPage(parsed)) {
        showPlainText(label, url);
        return;
    }
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(false);
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(parsed.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                           parsed.toDisplayString().toHtmlEscaped()));
    label->setVisible(true);
}

bool DlgMsgWithLink::openWebLink(const QString &url)
{
    const QUrl parsed(url.trimmed());
    return (isWebLink(parsed) || isLocalPage(parsed)) && QDesktopServices::openUrl(parsed);
}
