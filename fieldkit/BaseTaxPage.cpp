#include "BaseTaxPage.h"

#include "CTaxData_Form.h"
#include "DeleteSlipEvent.h"
#include "DoubleLineEdit.h"
#include "EventForwardEdit.h"
#include "LineActionEvent.h"
#include "PpgWizardPage.h"
#include "RefusedLineNote.h"
#include "StringLineEdit.h"
#include "StyledComboBox.h"
#include "StyledDateEdit.h"
#include "WorksheetDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

CField *findOnForm(const QPointer<CTaxData_Form> &form, const std::string &key)
{
    return form ? form->FindField(key) : nullptr;
}

} // namespace

BaseTaxPage::BaseTaxPage(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : QWidget(owner)
    , FieldBinder(this, [this](const std::string &key) { return findOnForm(m_pFormData, key); })
    , m_pFormData(form)
    , m_pOwner(owner)
    , m_nPageNumber(pageNumber)
{ }

BaseTaxPage::BaseTaxPage(const char *title, CTaxData_Form *form, QWidget *owner)
    : QWidget(owner)
    , FieldBinder(this, [this](const std::string &key) { return findOnForm(m_pFormData, key); })
    , m_pFormData(form)
    , m_pOwner(owner)
    , m_strTitle(QString::fromUtf8(title ? title : ""))
{ }

BaseTaxPage::~BaseTaxPage()
{
    // An editor that holds the focus is finished while the base is taken down: its handlers must
    // not run on a page that is half destroyed.
    for (QObject *child : findChildren<QObject *>())
        child->blockSignals(true);
}

void BaseTaxPage::onFocussed(bool, StringLineEdit *) { }

void BaseTaxPage::GetDataFromDoc()
{
    // The fields live in the form: once it is gone there is nothing to show.
    if (!m_pFormData)
        return;
    loadBoundWidgets();
    // A page that places the note of its form's refused line shows the form's sentence there.
    RefusedLineNote::show(this, m_pFormData->refusedLine().toQString());
}

void BaseTaxPage::PutDataToDoc()
{
    if (m_pFormData)
        storeBoundWidgets();
}

void BaseTaxPage::AutoDataCorrection() { }

QString BaseTaxPage::getTooltip(int line)
{
    return tr("Double-click or press F3 to go to the form that line %1 comes from").arg(line);
}

void BaseTaxPage::CheckData(CField *, StringLineEdit *, std::string) { }

void BaseTaxPage::CalcFormData(CField *field)
{
    if (m_pFormData)
        emit signalCalc(m_pFormData.data(), field);
}

void BaseTaxPage::AssociateFormData()
{
    if (m_pFormData)
        bindByObjectName(this);
}

void BaseTaxPage::ShowWorksheetEditDlg(int id, long param)
{
    QString title;
    getWSDefaultTitle(id, title);
    std::list<PpgWizardPage *> pages;
    getWorksheetEditDlg(id, param, title, pages);
    if (pages.empty()) {
        if (PpgWizardPage *page = getWorksheetEditDlg(id, param, title))
            pages.push_back(page);
    }
    pages.remove(nullptr);
    if (pages.empty())
        return;

    // The dialog takes the pages; it and they may die with this page during exec.
    const QPointer<BaseTaxPage> self(this);
    const QPointer<WorksheetDialog> dialog = new WorksheetDialog(this, title, pages);
    dialog->exec();
    delete dialog.data();
    if (self)
        CalcFormData(nullptr);
}

void BaseTaxPage::getWSDefaultTitle(int id, QString &title)
{
    title = tr("Worksheet for line %1").arg(id);
}

PpgWizardPage *BaseTaxPage::getWorksheetEditDlg(int, long, QString &)
{
    return nullptr;
}

int BaseTaxPage::getWorksheetEditDlg(int, long, QString &, std::list<PpgWizardPage *> &pages)
{
    return static_cast<int>(pages.size());
}

QString BaseTaxPage::getTitle() const
{
    if (!m_strTitle.isEmpty())
        return m_strTitle;
    return numberedTitle(m_nPageNumber);
}

QString BaseTaxPage::numberedTitle(int number)
{
    return tr("Page %1").arg(number);
}

void BaseTaxPage::syncData()
{
    if (!m_bAssociated) {
        m_bAssociated = true;
        AssociateFormData();
        if (auto *button = findChild<QPushButton *>(QStringLiteral("btnDELETE_THIS_SLIP")))
            connect(button, &QPushButton::clicked, this, &BaseTaxPage::deleteThisSlip);
        // A check box whose words stand in a label beside it, where they wrap, ticks by a click
        // on them as by a click on its own text.
        for (QLabel *label : findChildren<QLabel *>()) {
            if (qobject_cast<QAbstractButton *>(label->buddy()))
                label->installEventFilter(this);
        }
    }
    GetDataFromDoc();
}

void BaseTaxPage::onFloatEditFinished()
{
    if (!m_pFormData)
        return;
    if (CField *field = storeAmount(qobject_cast<DoubleLineEdit *>(sender())))
        CalcFormData(field);
}

void BaseTaxPage::onStringEditFinished()
{
    if (!m_pFormData)
        return;
    if (CField *field = storeString(qobject_cast<StringLineEdit *>(sender())))
        CalcFormData(field);
}

void BaseTaxPage::onBoolChanged(int)
{
    if (!m_pFormData)
        return;
    if (CField *field = storeCheck(qobject_cast<QCheckBox *>(sender())))
        CalcFormData(field);
}

void BaseTaxPage::onRadioIdClicked(int id)
{
    if (!m_pFormData)
        return;
    if (CField *field = storeRadio(qobject_cast<QButtonGroup *>(sender()), id))
        CalcFormData(field);
}

void BaseTaxPage::onCmbCurIndexChanged(int)
{
    if (!m_pFormData)
        return;
    if (CField *field = storeCombo(qobject_cast<StyledComboBox *>(sender())))
        CalcFormData(field);
}

void BaseTaxPage::onDateChanged(const QDate &)
{
    if (!m_pFormData)
        return;
    if (CField *field = storeDate(qobject_cast<StyledDateEdit *>(sender())))
        CalcFormData(field);
}

void BaseTaxPage::deleteThisSlip()
{
    // Posted: the window's deletion destroys this page.
    if (m_pFormData && m_pOwner)
        QCoreApplication::postEvent(m_pOwner.data(), new DeleteSlipEvent(m_pFormData.data()));
}

bool BaseTaxPage::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && event->type() == QEvent::MouseButtonRelease) {
        auto *release = static_cast<QMouseEvent *>(event);
        auto *box = qobject_cast<QAbstractButton *>(label->buddy());
        if (box && box->isEnabled() && release->button() == Qt::LeftButton
            && label->rect().contains(release->pos())) {
            box->setFocus(Qt::MouseFocusReason);
            box->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool BaseTaxPage::event(QEvent *event)
{
    if (event->type() != LineActionEvent::eventType())
        return QWidget::event(event);

    auto *request = static_cast<LineActionEvent *>(event);
    const int line = request->line();
    switch (request->action()) {
    case LineActionEvent::Describe:
        if (line != 0) {
            const bool worksheet = m_mapForwardInfo.count(line) == 0;
            request->setText(worksheet ? tr("Open Worksheet") : tr("Go to Form"));
            request->setOpensWorksheet(worksheet);
            request->accept();
        }
        break;
    case LineActionEvent::Activate:
        if (line != 0) {
            request->accept();
            // May run a dialog during which this page is destroyed: touch nothing after it.
            activateLine(line);
        }
        break;
    case LineActionEvent::FocusIn:
    case LineActionEvent::FocusOut:
        request->accept();
        onFocussed(request->action() == LineActionEvent::FocusIn, request->editor());
        break;
    }
    return true;
}

void BaseTaxPage::activateLine(int line)
{
    const auto link = m_mapForwardInfo.find(line);
    if (link == m_mapForwardInfo.end()) {
        ShowWorksheetEditDlg(line, 0);
        return;
    }
    // Posted: the window answers by showing another form, which destroys this page.
    if (m_pOwner)
        QCoreApplication::postEvent(m_pOwner.data(), new EventForwardEdit(link->second.m_nFormId));
}
