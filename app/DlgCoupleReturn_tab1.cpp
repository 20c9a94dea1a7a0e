#include "DlgCoupleReturn_tab1.h"

#include "TabWndApp.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DlgCoupleReturn_tab1::DlgCoupleReturn_tab1(TabWndApp *application, QWidget *wizard)
    : QWizardPage(wizard)
    , m_pApp(application)
    , m_first(new QLineEdit(this))
    , m_second(new QLineEdit(this))
{
    setTitle(tr("Please choose two single return file for coupling"));
    m_first->setObjectName(QStringLiteral("edtFirstFile"));
    m_second->setObjectName(QStringLiteral("edtSecondFile"));
    auto *browseFirst = new QPushButton(tr("Browse ..."), this);
    auto *browseSecond = new QPushButton(tr("Browse ..."), this);
    connect(browseFirst, &QPushButton::clicked, this, [this] { browse(m_first); });
    connect(browseSecond, &QPushButton::clicked, this, [this] { browse(m_second); });

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("First return file"), this), 0, 0);
    layout->addWidget(m_first, 0, 1);
    layout->addWidget(browseFirst, 0, 2);
    layout->addWidget(new QLabel(tr("Second return file"), this), 1, 0);
    layout->addWidget(m_second, 1, 1);
    layout->addWidget(browseSecond, 1, 2);
    layout->setRowStretch(2, 1);
}

DlgCoupleReturn_tab1::~DlgCoupleReturn_tab1() = default;

bool DlgCoupleReturn_tab1::validatePage()
{
    const QFileInfo first(firstFile());
    const QFileInfo second(secondFile());
    if (firstFile().isEmpty() || secondFile().isEmpty() || !first.isFile() || !second.isFile()) {
        TabWndApp::gAppInformation(
            tr("Please make sure both return files exist in the given file path"), this);
        return false;
    }
    return true;
}

QString DlgCoupleReturn_tab1::firstFile() const
{
    return m_first->text().trimmed();
}

QString DlgCoupleReturn_tab1::secondFile() const
{
    return m_second->text().trimmed();
}

void DlgCoupleReturn_tab1::setFiles(const QString &first, const QString &second)
{
    m_first->setText(first);
    m_second->setText(second);
}

void DlgCoupleReturn_tab1::browse(QLineEdit *edit)
{
    QString folder = edit->text().isEmpty() ? QString() : QFileInfo(edit->text()).absolutePath();
    if (folder.isEmpty() && m_pApp)
        folder = m_pApp->config().RetPath.toQString();
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open Return File"), folder, tr("*.r23 Return files (*.r23);;All files (*.*)"));
    if (!path.isEmpty())
        edit->setText(QDir::toNativeSeparators(path));
}
