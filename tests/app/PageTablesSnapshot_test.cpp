// Writes what every page of every form, slip, note and interview does into the file named by
// QUILLORA_PAGE_TABLES, for every jurisdiction: its widgets and their states, its bindings (object
// name to field key), forward links, worksheet pages (with their own widgets and bindings) and tab
// order. Two runs, before and after a change that must leave the pages as they are, give the same
// file; without the variable the test is skipped.
#include "IndividualTaxData.h"

#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CField.h"
#include "CIntField.h"
#include "CMultiProvsTaxMgr.h"
#include "CTaxData_Form.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "PpgWizardPage.h"
#include "RecordingMessageHandler.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_NOTEDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "StringLineEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextStream>

#include <gtest/gtest.h>

#include <set>

namespace {

void setInt(CTaxData_Form *form, const char *key, int value)
{
    if (auto *field = form ? dynamic_cast<CIntField *>(form->FindField(key)) : nullptr)
        *field = value;
}

// Reaches the forward links a page keeps to itself.
struct Peek : BaseTaxPage
{
    static constexpr auto forward = &Peek::m_mapForwardInfo;
};

void dumpWidgets(QTextStream &out, QWidget *page)
{
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        out << " W " << w->objectName() << ' ' << w->metaObject()->className()
            << " en=" << w->isEnabled() << " vis=" << !w->isHidden()
            << " focus=" << int(w->focusPolicy());
        if (!w->toolTip().isEmpty())
            out << " tip=" << w->toolTip();
        if (auto *edit = qobject_cast<StringLineEdit *>(w))
            out << " line=" << edit->getLineNumber() << " max=" << edit->maxLength();
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            out << " ro=" << edit->isReadOnly() << " text=[" << edit->text() << "]";
        if (auto *box = qobject_cast<QComboBox *>(w))
            out << " items=" << box->count() << " cur=" << box->currentIndex() << " curText=["
                << box->currentText() << "]";
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            out << " checked=" << button->isChecked() << " label=[" << button->text() << "]";
        if (auto *text = qobject_cast<QPlainTextEdit *>(w))
            out << " ro=" << text->isReadOnly();
        out << '\n';
    }
}

void dumpBindings(QTextStream &out, const FieldBinder &binder, QWidget *root)
{
    for (const FieldBinder::Binding &b : binder.bindings()) {
        out << " B " << b.key << " widget=" << b.widget->objectName() << " field="
            << (b.field ? QString::fromStdString(b.field->GetKey()) : QStringLiteral("-"))
            << " display=" << b.display << '\n';
    }
    for (const QString &key : binder.unboundKeys())
        out << " U " << key << '\n';
    out << " T";
    for (QWidget *w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (root->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            out << ' ' << w->objectName();
    }
    out << '\n';
}

void dumpWorksheet(QTextStream &out, PpgWizardPage *ws)
{
    ws->syncData();
    out << " WS " << ws->metaObject()->className() << " title=" << ws->title()
        << " caption=" << ws->getCaption() << '\n';
    dumpWidgets(out, ws);
    dumpBindings(out, *ws, ws);
    if (auto *persons = ws->findChild<QComboBox *>(QStringLiteral("fld_idxDep"))) {
        out << " P";
        for (int i = 0; i < persons->count(); ++i)
            out << " [" << persons->itemText(i) << '=' << persons->itemData(i).toString() << ']';
        out << '\n';
    }
}

void dumpPage(QTextStream &out, BaseTaxPage *page)
{
    page->syncData();
    out << "PAGE " << page->metaObject()->className() << " name=" << page->objectName()
        << " title=" << page->getTitle() << " number=" << page->getPageNumber() << '\n';
    dumpWidgets(out, page);
    dumpBindings(out, *page, page);
    for (const auto &[line, info] : page->*Peek::forward) {
        out << " F " << line << ' ' << int(info.m_nFlag1) << ' ' << int(info.m_nFormId) << ' '
            << int(info.m_nFlag2) << " tip=" << page->getTooltip(line) << '\n';
    }
    std::set<int> lines;
    for (StringLineEdit *edit : page->findChildren<StringLineEdit *>()) {
        if (edit->getLineNumber() > 0)
            lines.insert(edit->getLineNumber());
    }
    for (const auto &[line, info] : page->*Peek::forward)
        lines.insert(line);
    for (int line : lines) {
        QString title;
        page->getWSDefaultTitle(line, title);
        out << " K " << line << " default=[" << title << "]";
        QString one = title;
        if (PpgWizardPage *ws = page->getWorksheetEditDlg(line, 0, one)) {
            out << " one=" << ws->metaObject()->className() << " [" << one
                << "] extra=" << ws->m_nExtraWidth << 'x' << ws->m_nExtraHeight << '\n';
            dumpWorksheet(out, ws);
            delete ws;
        }
        std::list<PpgWizardPage *> pages;
        QString listed = title;
        const int count = page->getWorksheetEditDlg(line, 0, listed, pages);
        out << " list=" << count << " [" << listed << "]";
        out << '\n';
        for (PpgWizardPage *ws : pages) {
            dumpWorksheet(out, ws);
            delete ws;
        }
    }
}

void dumpForm(QTextStream &out, const char *kind, int id, CTaxData_Form *form)
{
    if (!form)
        return;
    std::list<BaseTaxPage *> pages;
    const int result = form->getUIPages(pages, nullptr);
    out << "FORM " << kind << ' ' << id << ' ' << typeid(*form).name() << " result=" << result
        << " pages=" << pages.size() << '\n';
    for (BaseTaxPage *page : pages) {
        dumpPage(out, page);
        delete page;
    }
}

} // namespace

TEST(PageTablesSnapshot, writes_every_page)
{
    const QByteArray target = qgetenv("QUILLORA_PAGE_TABLES");
    if (target.isEmpty())
        GTEST_SKIP();
    RecordingMessageHandler quiet;
    quiet.goOn = false;
    quiet.inputAccepted = false;
    QFile file(QString::fromLocal8Bit(target));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream out(&file);
    for (ENUMTYPE_PROVINCE province = Province::First; province <= Province::NonResident;
         ++province) {
        if (province == Province::QC)
            continue;
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData &person = *family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(person, province);
        DependantInfoStruct &dependants = family.getDepInfo();
        dependants.AllocData(DependantInfoStruct::MaxDependants);
        const char *names[] = {"Kim", "Lou"};
        for (int i = 0; i < 2; ++i) {
            _OneDependantInfoStru *row = dependants.GetAt(i);
            row->setFirstName(names[i]);
            row->setLastName("Lee");
            row->m_dob = QDate(2010 - 40 * i, 5, 1);
            row->m_nRelationship = i == 0 ? 0 : 2;
            row->m_nInfirm = _OneDependantInfoStru::HealthInfirm;
        }
        if (person.getProvince() != province)
            continue;
        out << "=== JURISDICTION " << int(province) << '\n';
        for (int i = 0; i < Global_Forms_Num; ++i) {
            const STRUCT_FORM_INFO &info = Global_Forms_Info[i];
            if (info.expired)
                continue;
            const bool federal = info.province == 0;
            if (federal != (province == Province::NonResident) && info.formId != Form::T1)
                continue;
            if (!federal && info.province != province)
                continue;
            person.GetFormData(info.formId, true);
        }
        // The T1 shows the pages of its jurisdiction.
        setInt(person.GetFormData(Form::T1, false), "fld_iTaxProv", province);
        for (STRUCT_FORMDATA_ITEM_2004 *entry : person.getFormList())
            dumpForm(out, "form", entry->type, entry->data);
        if (province != Province::NonResident)
            continue;
        for (int i = 0; i < Global_Slips_Num; ++i) {
            STRUCT_SLIPDATA_ITEM_2004 *slip
                = person.NewSlipData(Global_Slips_Info[i].slipId, person.GetNextUniqueID(), 0);
            if (slip)
                dumpForm(out, "slip", Global_Slips_Info[i].slipId, slip->data);
        }
        for (int w = 1; w <= TaxWizard::Last; ++w)
            dumpForm(out, "wizard", w, person.GetWizData(w, true));
        if (STRUCT_NOTEDATA_ITEM_2004 *note = person.NewNoteData(1))
            dumpForm(out, "note", 1, note->data);
    }
}
