#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QUrl;

// A message of up to two lines with a web link under them, and OK; answered through
// CMessageHandler::current(), which shows it or takes it as an information message. The lines are
// plain text. The link line is built here from the address: only an http or https address is
// clickable, any other is shown as text.
class DlgMsgWithLink : public QDialog
{
    Q_OBJECT

public:
    explicit DlgMsgWithLink(const QString &title, QWidget *parent = nullptr);
    ~DlgMsgWithLink() override;

    void setMsg1(const QString &text);
    void setMsg2(const QString &text);
    void setLink(const QString &url);
    const QString &getLink() const { return m_strLink; }
    // 1 (Accepted) once read.
    int exec() override;

    // The lines and the address, one a line, as a handler without windows gets them.
    QString messageText() const;

    // An absolute http or https address with a host.
    static bool isWebLink(const QUrl &url);
    // An existing local .html page (one the program wrote), which may also be opened.
    static bool isLocalPage(const QUrl &url);
    // Shows url in label: a link (escaped) for a web address, plain text for anything else,
    // hidden when empty. The label never opens a link by itself.
    static void showLink(QLabel *label, const QString &url);
    // Opens a web address in the desktop's browser; anything else is refused (false).
    static bool openWebLink(const QString &url);
    // Shows text in label as plain text, never markup; hidden when empty.
    static void showPlainText(QLabel *label, const QString &text);

private:
    QLabel *m_pMsg1;
    QLabel *m_pMsg2;
    QLabel *m_pLink;
    QString m_strMsg1;
    QString m_strMsg2;
    QString m_strLink;
};
