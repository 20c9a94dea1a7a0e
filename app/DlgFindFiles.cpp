#include "DlgFindFiles.h"

#include "MainWindow.h"
#include "MyWaitCursor.h"
#include "TabWndApp.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

DlgFindFiles::DlgFindFiles(const QString &title, const QString &resultFile, MainWindow *window)
    : QDialog(window)
    , m_resultFile(resultFile)
    , m_pWindow(window)
    , m_pFolder(new QLineEdit(QDir::homePath(), this))
    , m_pList(new QListWidget(this))
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_pFolder->setObjectName(QStringLiteral("editFolder"));
    m_pList->setObjectName(QStringLiteral("listFiles"));

    auto *searchButton = new QPushButton(tr("Search"), this);
    searchButton->setObjectName(QStringLiteral("btnSearch"));
    connect(searchButton, &QPushButton::clicked, this, &DlgFindFiles::onSearch);
    auto *row = new QHBoxLayout;
    row->addWidget(m_pFolder);
    row->addWidget(searchButton);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Close, this);
    connect(buttons->button(QDialogButtonBox::Open),
        &QPushButton::clicked,
        this,
        &DlgFindFiles::onOpen);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &DlgFindFiles::onOpen);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_pList);
    layout->addWidget(buttons);
    resize(640, 420);

    // The list of the last search is shown again.
    QFile saved(m_resultFile);
    if (saved.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!saved.atEnd()) {
            const QString line = QString::fromUtf8(saved.readLine()).trimmed();
            if (!line.isEmpty())
                m_pList->addItem(line);
        }
    }
}

DlgFindFiles::~DlgFindFiles() = default;

QStringList DlgFindFiles::search(const QString &folder)
{
    QStringList found;
    {
        MyWaitCursor busy;
        QDirIterator it(folder,
            {QStringLiteral("*.r23"),
                QStringLiteral("*.R23"),
                QStringLiteral("*.r22"),
                QStringLiteral("*.R22")},
            QDir::Files | QDir::Readable,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(QDir::toNativeSeparators(it.next()));
    }
    found.sort();
    m_pList->clear();
    m_pList->addItems(found);

    QByteArray list;
    for (const QString &path : found)
        list += path.toUtf8() + '\n';
    // Written at once and unbuffered, so that a failed write is never committed as a cut list.
    QSaveFile result(m_resultFile);
    if (result.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered)) {
        if (result.write(list) == list.size())
            result.commit();
        else
            result.cancelWriting();
    }
    return found;
}

bool DlgFindFiles::openFoundFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        TabWndApp::gAppInformation(tr("cannot read this file"), this);
        return false;
    }
    QString chosen = path;
    if (info.suffix().compare(QLatin1String("r23"), Qt::CaseInsensitive) == 0)
        m_pWindow->openReturnFile(chosen);
    else
        m_pWindow->importReturnFile(chosen);
    accept();
    return true;
}

void DlgFindFiles::onSearch()
{
    search(m_pFolder->text().trimmed());
}

void DlgFindFiles::onOpen()
{
    if (QListWidgetItem *item = m_pList->currentItem())
        openFoundFile(item->text());
}
