#pragma once

#include "CTaxData_Form.h"
#include "FieldBinder.h"
#include "STRUCT_FORWARD_FORM_INFO_TYPE.h"

#include <QPointer>
#include <QWidget>

#include <list>
#include <map>
#include <string>

class CField;
class PpgWizardPage;
class QDate;

// Base of every form, slip and interview page. A page class holds its designer form, has its
// widgets bound to the form's fields by object name in AssociateFormData, and adds its own rules;
// this base loads and stores the bound widgets, reports each finished edit through signalCalc,
// follows forward links and shows worksheets.
class BaseTaxPage : public QWidget, public FieldBinder
{
    Q_OBJECT

public:
    BaseTaxPage(int pageNumber, CTaxData_Form *form, QWidget *owner);
    BaseTaxPage(const char *title, CTaxData_Form *form, QWidget *owner);
    ~BaseTaxPage() override;

    virtual void onFocussed(bool focussed, StringLineEdit *edit);
    // Every bound widget from its field, signals blocked; nothing when the form is gone.
    virtual void GetDataFromDoc();
    // Every editable widget the user changed into its field.
    virtual void PutDataToDoc();
    virtual void AutoDataCorrection();
    virtual QString getTooltip(int line);
    virtual void CheckData(CField *field, StringLineEdit *edit, std::string text);
    // Asks for a calculation; a null field recalculates the whole return.
    virtual void CalcFormData(CField *field);
    // Binds every widget named after a field of the form (bindByObjectName). A page that binds
    // more does its own binding and filling first, then calls this, then adds its rules.
    virtual void AssociateFormData();
    virtual void ShowWorksheetEditDlg(int id, long param);
    virtual void getWSDefaultTitle(int id, QString &title);
    // A new worksheet page for id (the caller owns it), or null.
    virtual PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title);
    // Appends the worksheet pages of id; returns the list's new size.
    virtual int getWorksheetEditDlg(
        int id, long param, QString &title, std::list<PpgWizardPage *> &pages);

    // The tab caption: the title, or "Page n".
    QString getTitle() const;
    // "Page n", the caption of a page without a title.
    static QString numberedTitle(int number);
    int getPageNumber() const { return m_nPageNumber; }
    CTaxData_Form *getFormData() const { return m_pFormData.data(); }
    QWidget *getOwner() const { return m_pOwner.data(); }
    // Binds once in the page's life, then loads.
    void syncData();

signals:
    void signalCalc(CTaxData_Form *form, CField *field);

public slots:
    void onFloatEditFinished();
    void onStringEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onCmbCurIndexChanged(int index);
    void onDateChanged(const QDate &date);
    // A slip page's "Delete this slip" button: asks the owner window to delete the page's slip.
    // Connected when the page is bound; a name Qt's auto-connection would take is kept from it,
    // since most pages have no such button.
    void deleteThisSlip();

protected:
    bool event(QEvent *event) override;
    CTaxData_Form *holdingForm() const override { return m_pFormData.data(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The form, cast to a page's own data class.
    template <class T>
    T *formAs() const
    {
        return dynamic_cast<T *>(m_pFormData.data());
    }

    // A calculation may remove the form, so it is held guarded.
    QPointer<CTaxData_Form> m_pFormData;
    QPointer<CTaxData_Form> &formData = m_pFormData;

    // Line id to the form that feeds the line.
    std::map<int, STRUCT_FORWARD_FORM_INFO_TYPE> m_mapForwardInfo;

    // The amount and check-box pairs under the names some pages use.
    std::map<QString, DoubleLineEdit *> &editableAmountWidgets = m_mapFloatEdits;
    std::map<DoubleLineEdit *, CFloatField *> &editableAmountFields = m_mapFloatFields;
    std::map<QString, DoubleLineEdit *> &readOnlyAmountWidgets = m_mapCalcEdits;
    std::map<DoubleLineEdit *, CFloatField *> &readOnlyAmountFields = m_mapCalcFields;
    std::map<QString, QCheckBox *> &checkBoxWidgets = m_mapCheckBoxes;
    std::map<QCheckBox *, CBoolField *> &checkBoxFields = m_mapBoolFields;

private:
    void activateLine(int line);

    QPointer<QWidget> m_pOwner;
    int m_nPageNumber = 0;
    QString m_strTitle;
    bool m_bAssociated = false;
};
