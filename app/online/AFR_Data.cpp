#include "AFR_Data.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

AFR_Data::AFR_Data(const CString &html, QWidget *parent)
    : PpgWizardPage(nullptr, nullptr, parent)
    , m_html(html)
{
    setObjectName(QStringLiteral("AFR_Data"));
    resize(885, 547);
    QFont font = this->font();
    font.setPointSize(12);
    setFont(font);
    setAutoFillBackground(false);
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *title = new QLabel(tr("View Auto-Fill Tax Data"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = font;
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 3);
    auto *info = new QLabel(tr("If currently opened return has the identical S.I.N. of this tax "
                               "data, you can choose to auto-fill tax return with this data."),
        this);
    info->setObjectName(QStringLiteral("TopupInfo"));
    info->setWordWrap(true);
    grid->addWidget(info, 2, 0, 1, 3);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtTaxData"));
    m_text->setReadOnly(true);
    grid->addWidget(m_text, 3, 0, 1, 3);
    vertical->addLayout(grid);
    // The page was made by this program with every downloaded value escaped; a plain-text area
    // shows it without scripts or remote loads.
    m_text->appendHtml(m_html.toQString());
    m_text->moveCursor(QTextCursor::Start);
}

AFR_Data::~AFR_Data() = default;
