#include "DlgTDDMain.h"

#include "AFR_Data.h"
#include "AFR_Message.h"
#include "AFR_Option.h"
#include "CFamilyTaxData.h"
#include "DataAFR.h"
#include "DlgFilingTerm.h"
#include "DlgTDDEnterSin.h"
#include "DlgTDDProgressWait.h"
#include "Form_Return.h"
#include "NOATaxDataOnePerson.h"
#include "TDDDataEntry.h"
#include "TDDTaxDataOnePerson.h"
#include "TabWndApp.h"
#include "WizardBase.h"
#include "XmlHelpers.h"

#include <tinyxml.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <memory>

DlgTDDMain::DlgTDDMain(
    short kind, QSqlDatabase &db, const CString &sin, Form_Return *form, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_db(db)
    , m_sin(sin)
    , m_form(form)
{
    setObjectName(QStringLiteral("DlgTDDMain"));
    resize(813, 423);
    setWindowTitle(kind == 1 ? tr("Auto Fill Tax Data") : tr("Express Notice of Assessment"));
    auto *vertical = new QVBoxLayout(this);
    vertical->setObjectName(QStringLiteral("verticalLayout"));
    auto *label = new QLabel(tr("Click 'New' to fetch new tax data; 'View' to show tax data; "
                                "'Remove' to delete tax data."),
        this);
    label->setObjectName(QStringLiteral("label"));
    vertical->addWidget(label);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableView"));
    vertical->addWidget(m_table);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    const std::pair<const char *, QString> names[] = {{"btnView", tr("View")},
        {"btnNew", tr("New/Update")},
        {"btnRemove", tr("Remove")},
        {"btnClose", tr("Close")}};
    for (const auto &name : names) {
        auto *button = new QPushButton(name.second, this);
        button->setObjectName(QString::fromLatin1(name.first));
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    findChild<QPushButton *>(QStringLiteral("btnClose"))->setDefault(true);
    vertical->addLayout(buttons);

    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color:cyan; font-weight:bold; height:22;}"));
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSortingEnabled(true);
    m_proxy.setSourceModel(&m_model);
    m_table->setModel(&m_proxy);
    if (TabWndApp *app = TabWndApp::getMainApp())
        m_noticeFolder = app->config().NoaPath.toQString();
    QMetaObject::connectSlotsByName(this);
}

DlgTDDMain::~DlgTDDMain()
{
    m_table->setModel(nullptr);
}

void DlgTDDMain::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    RefillItems();
    m_table->setColumnWidth(0, 120);
    m_table->setColumnWidth(1, 260);
    m_table->setColumnWidth(2, 50);
}

void DlgTDDMain::RefillItems()
{
    m_model.clear();
    if (m_kind == 1)
        LoadTDDDataFromDB();
    else
        LoadNOADataFromDB();
}

TDDDataEntry *DlgTDDMain::getSelEntry() const
{
    const QModelIndexList rows = m_table->selectionModel()
        ? m_table->selectionModel()->selectedRows(0)
        : QModelIndexList();
    if (rows.isEmpty())
        return nullptr;
    return m_model.getElementData(m_proxy.mapToSource(rows.first()).row());
}

namespace {
int loadEntries(QSqlDatabase &db, TDDDataEntriesModel &model, const QString &statement)
{
    int count = 0;
    try {
        QSqlQuery query(db);
        if (!query.exec(statement))
            return 0;
        while (query.next()) {
            model.append(new TDDDataEntry(query.value(QStringLiteral("id")).toInt(),
                query.value(QStringLiteral("sin")).toString(),
                query.value(QStringLiteral("create_time")).toString(),
                query.value(QStringLiteral("taxyear")).toInt()));
            ++count;
        }
        query.finish();
    } catch (...) {
    }
    return count;
}
} // namespace

int DlgTDDMain::LoadTDDDataFromDB()
{
    return loadEntries(m_db,
        m_model,
        QStringLiteral("select p.sin, d.id, d.create_time, d.taxyear from tb_taxdata d, "
                       "tb_taxpayers p where d.uid=p.id order by create_time desc"));
}

int DlgTDDMain::LoadNOADataFromDB()
{
    return loadEntries(m_db,
        m_model,
        QStringLiteral("select p.sin, d.id, d.create_time, d.taxyear from tb_taxnoa d, "
                       "tb_taxpayers p where d.uid=p.id order by create_time desc"));
}

bool DlgTDDMain::LoadHtmlByIDFromDB(int id, CString &sin, int &taxYear, CString &html)
{
    try {
        QSqlQuery query(m_db);
        query.prepare(m_kind == 1
                ? QStringLiteral("select p.sin, html1, create_time, taxyear from tb_taxdata d, "
                                 "tb_taxpayers p where d.id=:id and p.id=d.uid order by "
                                 "create_time desc")
                : QStringLiteral("select p.sin, htmlfile, create_time from tb_taxnoa d, "
                                 "tb_taxpayers p where d.id=:id and p.id=d.uid order by "
                                 "create_time desc"));
        query.bindValue(QStringLiteral(":id"), id);
        if (!query.exec() || !query.next())
            return false;
        sin = query.value(QStringLiteral("sin")).toString();
        if (m_kind == 1) {
            html = query.value(QStringLiteral("html1")).toString();
            taxYear = query.value(QStringLiteral("taxyear")).toInt();
        } else {
            html = query.value(QStringLiteral("htmlfile")).toString();
        }
        return true;
    } catch (...) {
        return false;
    }
}

int DlgTDDMain::LoadPersonDataByIDFromDB(int id, TDDTaxDataOnePerson &person)
{
    try {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral(
            "select data1, create_time from tb_taxdata where id=:id order by create_time desc"));
        query.bindValue(QStringLiteral(":id"), id);
        if (!query.exec() || !query.next())
            return 0;
        TiXmlDocument document;
        if (!parseXmlReply(document, query.value(QStringLiteral("data1")).toString().toUtf8()))
            return -2;
        const int parsed = person.parseXMLData(document.FirstChildElement());
        return parsed == TDDTaxDataOnePerson::AmountOutOfRange ? parsed : 1;
    } catch (...) {
        return -100;
    }
}

bool DlgTDDMain::isNoticeFile(const QString &path) const
{
    if (m_noticeFolder.isEmpty() || !path.endsWith(QLatin1String(".html")))
        return false;
    const QString folder = QFileInfo(m_noticeFolder).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !folder.isEmpty() && !file.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

int DlgTDDMain::removeByIDFromDB(int id)
{
    try {
        if (m_kind != 1) {
            CString sin;
            CString html;
            int year = 0;
            if (LoadHtmlByIDFromDB(id, sin, year, html) && isNoticeFile(html.toQString()))
                QFile::remove(html.toQString());
        }
        QSqlQuery query(m_db);
        query.prepare(m_kind == 1 ? QStringLiteral("delete from tb_taxdata where id=:uid")
                                  : QStringLiteral("delete from tb_taxnoa where id=:uid"));
        query.bindValue(QStringLiteral(":uid"), id);
        query.exec();
    } catch (...) {
    }
    return 0;
}

void DlgTDDMain::on_btnClose_clicked()
{
    reject();
}

void DlgTDDMain::on_btnRemove_clicked()
{
    TDDDataEntry *entry = getSelEntry();
    if (!entry)
        return;
    const QString question = m_kind == 1
        ? tr("Remove the downloaded tax data of S.I.N. %1?").arg(entry->getName())
        : tr("Remove the notice of assessment of S.I.N. %1 and its page?").arg(entry->getName());
    if (!TabWndApp::gAppQuestion(question, this))
        return;
    const QModelIndexList rows = m_table->selectionModel()->selectedRows(0);
    removeByIDFromDB(entry->getId());
    m_model.remove(m_proxy.mapToSource(rows.first()));
}

void DlgTDDMain::on_btnView_clicked()
{
    TDDDataEntry *entry = getSelEntry();
    if (!entry)
        return;
    CString sin;
    CString text;
    int taxYear = 0;
    const int id = entry->getId();
    LoadHtmlByIDFromDB(id, sin, taxYear, text);
    if (m_kind != 1)
        viewNotice(text);
    else
        viewTaxData(id, sin, taxYear, text);
}

void DlgTDDMain::viewNotice(const CString &text)
{
    const QString value = text.toQString();
    if (value.startsWith(QLatin1String("For "))) {
        TabWndApp::gAppInformation(value, this);
        return;
    }
    QFile file(value);
    if (!isNoticeFile(value) || !file.open(QIODevice::ReadOnly)) {
        TabWndApp::gAppInformation(tr("cannot find the file for viewing"), this);
        return;
    }
    // The relay's page is shown by the program's own viewer: no scripts, no remote loads.
    QDialog viewer(this);
    viewer.setObjectName(QStringLiteral("DlgNoticeViewer"));
    viewer.setWindowTitle(tr("Express Notice of Assessment"));
    viewer.resize(800, 650);
    auto *layout = new QVBoxLayout(&viewer);
    auto *browser = new QTextBrowser(&viewer);
    browser->setObjectName(QStringLiteral("txtNotice"));
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setHtml(QString::fromUtf8(file.readAll()));
    layout->addWidget(browser);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, &viewer);
    connect(close, &QDialogButtonBox::rejected, &viewer, &QDialog::reject);
    layout->addWidget(close);
    TabWndApp::gAppRunModal(viewer);
}

void DlgTDDMain::viewTaxData(int id, const CString &entrySin, int taxYear, const CString &html)
{
    const bool applicable = !m_sin.IsEmpty() && m_sin.Compare(entrySin) == 0;
    DataAFR options;
    WizardBase wizard(this, tr("Auto-Fill Tax Return"));
    wizard.setObjectName(QStringLiteral("AutoFillWizard"));
    wizard.addPage(new AFR_Data(html, &wizard));
    if (applicable) {
        wizard.addPage(new AFR_Message(&options, this));
        wizard.addPage(new AFR_Option(&options, this));
        wizard.setButtonText(QWizard::FinishButton, tr("Auto-Fill Return"));
    }
    wizard.initUI(800, 700);
    wizard.setWizardStyle(QWizard::ClassicStyle);
    const int result = TabWndApp::gAppRunModal(wizard);
    if (result != QDialog::Accepted || !applicable || !m_form)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TDDTaxDataOnePerson person(taxYear);
    if (LoadPersonDataByIDFromDB(id, person) == TDDTaxDataOnePerson::AmountOutOfRange) {
        QApplication::restoreOverrideCursor();
        TabWndApp::gAppInformation(
            TDDTaxDataOnePerson::amountOutOfRangeMessage(
                NOATaxDataOnePerson::maskSin(m_sin.toStdString()), person.m_amountOutOfRange)
                .toQString(),
            nullptr);
        return;
    }
    if (CFamilyTaxData *family = m_form->getFamilyData())
        family->AutoFillReturn(person, &options);
    m_form->syncFolderView(true, true);
    QApplication::restoreOverrideCursor();
    accept();
}

void DlgTDDMain::on_btnNew_clicked()
{
    DlgFilingTerm terms(0, this);
    terms.setMsg(tr("I agree to the terms and conditions"),
        QString(),
        m_kind == 1 ? tr("Auto-Fill Tax Return") : tr("Express NOA"),
        m_kind == 1 ? ":/tdd/tdd/tdd_netfile.txt" : ":/tdd/tdd/noa_netfile.txt");
    if (TabWndApp::gAppRunModal(terms) != QDialog::Accepted)
        return;
    std::vector<std::string> sins;
    DlgTDDEnterSin enterSin(sins, this);
    if (TabWndApp::gAppRunModal(enterSin) != QDialog::Accepted)
        return;
    DlgTDDProgressWait progress(m_kind == 1 ? 1 : 2, sins, this);
    TabWndApp::gAppRunModal(progress);
    const DlgTDDProgressWait::Outcome outcome = progress.outcome();
    if (outcome == DlgTDDProgressWait::Outcome::Cancelled)
        return;
    if (outcome == DlgTDDProgressWait::Outcome::Failed) {
        const QString text = progress.failureText();
        TabWndApp::gAppInformation(
            text.isEmpty() ? tr("Error happened in auto-fill, please try again later.") : text,
            nullptr);
        return;
    }
    // A refused person's message says more than "no record".
    const std::map<std::string, CString> messages = progress.messages();
    if (progress.records() < 1 && messages.empty()) {
        TabWndApp::gAppInformation(
            tr("No record is found at the CRA system, please try later!"), nullptr);
        return;
    }
    if (progress.records() > 0)
        RefillItems();
    for (const auto &message : messages)
        TabWndApp::gAppInformation(message.second.toQString(), nullptr);
}
