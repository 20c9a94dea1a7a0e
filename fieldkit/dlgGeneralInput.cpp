#include "dlgGeneralInput.h"

#include "CMessageHandler.h"
#include "DlgMsgWithLink.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>

#include <iterator>

dlgGeneralInput::dlgGeneralInput(const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_pEdit(new QLineEdit(this))
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Wide enough that a sentence or an address rarely wraps.
    setMinimumWidth(440);
    auto *layout = new QVBoxLayout(this);
    for (int i = 0; i < s_lineCount; ++i) {
        m_pLabels[i] = new QLabel(this);
        m_pLabels[i]->setObjectName(QStringLiteral("labelMsg%1").arg(i));
        DlgMsgWithLink::showPlainText(m_pLabels[i], QString());
        layout->addWidget(m_pLabels[i]);
    }
    m_pEdit->setObjectName(QStringLiteral("editInput"));
    layout->addWidget(m_pEdit);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMasked(m_bMasked);
    m_pEdit->setFocus();
}

dlgGeneralInput::~dlgGeneralInput() = default;

void dlgGeneralInput::setMsg(int line, const QString &text)
{
    if (line < 0 || line >= s_lineCount)
        return;
    m_lines[line] = text;
    DlgMsgWithLink::showPlainText(m_pLabels[line], text);
}

void dlgGeneralInput::setMasked(bool masked)
{
    m_bMasked = masked;
    // Password mode also keeps the text out of input-method prediction and the clipboard.
    m_pEdit->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

int dlgGeneralInput::exec()
{
    CMessageHandler *handler = CMessageHandler::current();
    const QStringList lines(std::begin(m_lines), std::end(m_lines));
    bool answeredWithoutWindow = false;
    CString entered;
    const int result = handler->execDialog(*this, [&] {
        answeredWithoutWindow = true;
        const bool accepted
            = handler->input(parentWidget(), windowTitle(), lines, m_bMasked, entered);
        return int(accepted ? QDialog::Accepted : QDialog::Rejected);
    });
    // A shown window kept its text in done().
    if (answeredWithoutWindow)
        m_input = result == QDialog::Accepted ? entered : CString();
    setResult(result);
    return result;
}

void dlgGeneralInput::done(int result)
{
    m_input = result == QDialog::Accepted ? CString(m_pEdit->text()) : CString();
    m_pEdit->clear();
    QDialog::done(result);
}
