/*
 * Collects the paths of two return files on a wizard page. Each browse button fills its text box,
 * and the boxes can also be typed into. validatePage copies both texts into the members that
 * firstFile and secondFile hand out, so those are current only after it has run.
 */
#include "DlgCoupleReturn_tab1.h"

#include "TabWndApp.h"

#include "TaxYear.h"
#include "ui_DlgCoupleReturn_tab1.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

DlgCoupleReturn_tab1::DlgCoupleReturn_tab1(TabWndApp *app, QWidget *parent)
    : DesignedPage(nullptr, nullptr, parent)
    , m_pApp(app)
{
    // Connected by hand: the designer form is set up in the base's constructor, before this
    // class's slots exist, so connections by name would find none.
    connect(
        m_ui->btnBtn1, &QPushButton::clicked, this, [this] { browseInto(m_ui->fld_Filename1); });
    connect(
        m_ui->btnBtn2, &QPushButton::clicked, this, [this] { browseInto(m_ui->fld_Filename2); });
}

bool DlgCoupleReturn_tab1::validatePage()
{
    // Stored before the check, so the members hold the entered texts even when the page is
    // refused.
    m_strFile1 = m_ui->fld_Filename1->text();
    m_strFile2 = m_ui->fld_Filename2->text();
    // An empty path or a folder fails this test as well as a missing file.
    if (QFileInfo(m_strFile1).isFile() && QFileInfo(m_strFile2).isFile())
        return true;
    TabWndApp::gAppInformation(
        tr("Please make sure both return files exist in the given file path"), nullptr);
    return false;
}

// Does not forward to the base: the page was constructed with a null record, so there is nothing
// to bind.
void DlgCoupleReturn_tab1::AssociateFormData() { }

bool DlgCoupleReturn_tab1::browseToGetFilename(QString &path)
{
    // The start folder is the last one opened, else the configured return folder; without an
    // application it stays empty and the file dialog picks its own.
    QString folder;
    if (m_pApp) {
        folder = m_pApp->m_strLastOpenPath.toQString();
        if (folder.isEmpty())
            folder = m_pApp->config().RetPath.toQString();
    }
    const QString chosen = QFileDialog::getOpenFileName(this,
        tr("Open Return File"),
        folder,
        QStringLiteral("*.%1 Return files (*.%1);;All files (*.*)")
            .arg(QLatin1String(TaxYear::ReturnSuffix)));
    // Cancelling leaves path untouched, so browseInto keeps what the box already showed.
    if (chosen.isEmpty())
        return false;
    path = chosen;
    return true;
}

void DlgCoupleReturn_tab1::browseInto(QLineEdit *box)
{
    QString path;
    if (browseToGetFilename(path))
        box->setText(path);
}
