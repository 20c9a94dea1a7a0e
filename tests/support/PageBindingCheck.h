#pragma once

#include "BaseTaxPage.h"
#include "CTaxData_Form.h"
#include "FieldBinder.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// Binding checks for page tests: every widget named fld_/box_ is bound, and every bound key is a
// field of the data (a display copy "<key>_1" may show the field of <key>). Keys a page binds to
// fields of its own, outside the form's registry, are passed as unregisteredKeys.

using FieldLookupFn = std::function<CField *(const std::string &)>;

inline bool isFieldKeyName(const QString &name)
{
    return name.startsWith(QLatin1String("fld_")) || name.startsWith(QLatin1String("box_"));
}

inline std::vector<std::string> findBindingProblems(const QWidget &page,
    const FieldBinder &binder,
    const FieldLookupFn &lookup,
    const std::set<std::string> &unregisteredKeys = {})
{
    std::vector<std::string> problems;
    for (const FieldBinder::Binding &binding : binder.bindings()) {
        const std::string key = binding.key.toStdString();
        if (!binding.field) {
            problems.push_back(key + ": bound to no field");
            continue;
        }
        if (unregisteredKeys.count(key))
            continue;
        CField *expected = lookup(key);
        if (!expected && binding.display) {
            static const QRegularExpression copySuffix(QStringLiteral("_\\d+$"));
            const QRegularExpressionMatch match = copySuffix.match(binding.key);
            if (match.hasMatch())
                expected = lookup(binding.key.left(match.capturedStart()).toStdString());
        }
        if (!expected)
            problems.push_back(key + ": no field of that key on the form");
        else if (expected != binding.field)
            problems.push_back(key + ": bound to another field than the form's " + key);
    }

    for (QObject *child : page.findChildren<QObject *>()) {
        if (!isFieldKeyName(child->objectName()))
            continue;
        const std::string name = child->objectName().toStdString();
        if (auto *group = qobject_cast<QButtonGroup *>(child)) {
            if (!binder.isBound(group))
                problems.push_back(name + ": button group not bound");
            continue;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(child)) {
            if (button->group()) {
                if (!binder.isBound(button->group()))
                    problems.push_back(name + ": its button group is not bound");
                continue;
            }
        }
        const bool editor = qobject_cast<QLineEdit *>(child)
            || qobject_cast<QAbstractButton *>(child) || qobject_cast<QComboBox *>(child)
            || qobject_cast<QAbstractSpinBox *>(child) || qobject_cast<QPlainTextEdit *>(child)
            || qobject_cast<QTextEdit *>(child);
        if (editor && !binder.isBound(child))
            problems.push_back(name + ": widget not bound");
    }
    return problems;
}

using BindingRow = std::tuple<std::string, const CField *, bool>;

// Key, field and display flag of every binding, to compare two ways of binding one page.
inline std::set<BindingRow> bindingRows(const FieldBinder &binder)
{
    std::set<BindingRow> rows;
    for (const FieldBinder::Binding &binding : binder.bindings())
        rows.insert({binding.key.toStdString(), binding.field, binding.display});
    return rows;
}

// Checks a page that is already built: binds and loads it, then reports every problem.
template <class Page>
void expectBindsEveryKey(
    Page &page, const FieldLookupFn &lookup, const std::set<std::string> &unregisteredKeys = {})
{
    page.syncData();
    for (const std::string &problem : findBindingProblems(page, page, lookup, unregisteredKeys))
        ADD_FAILURE() << page.objectName().toStdString() << ": " << problem;
}

// Builds Page as page pageNumber of a default Form and checks it.
template <class Page, class Form>
void expectPageBindsEveryKey(int pageNumber = 1, const std::set<std::string> &unregisteredKeys = {})
{
    Form form;
    Page page(pageNumber, &form, nullptr);
    expectBindsEveryKey(
        page, [&form](const std::string &key) { return form.FindField(key); }, unregisteredKeys);
}

// Builds every page of a default Form (getUIPages) and checks each.
template <class Form>
void expectFormPagesBindEveryKey(const std::set<std::string> &unregisteredKeys = {})
{
    Form form;
    std::list<BaseTaxPage *> pages;
    form.getUIPages(pages, nullptr);
    EXPECT_FALSE(pages.empty()) << "the form gives no pages";
    for (BaseTaxPage *page : pages) {
        expectBindsEveryKey(
            *page,
            [&form](const std::string &key) { return form.FindField(key); },
            unregisteredKeys);
        delete page;
    }
}
