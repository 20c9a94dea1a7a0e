#pragma once

#include "CTaxData_Form.h"
#include "FieldBinder.h"

#include <QPointer>
#include <QWizardPage>

class CField;
class CWSBaseData;
class QDate;

// Base of worksheet and wizard pages: binds its widgets by object name to the fields of a
// worksheet or wizard record (or, failing that, of the form) and moves values between them with
// the same rules as the form pages. Bound once and loaded each time the wizard shows it.
class PpgWizardPage : public QWizardPage, public FieldBinder
{
    Q_OBJECT

public:
    // Either data or form may be null.
    PpgWizardPage(CWSBaseData *worksheet, CTaxData_Form *form, QWidget *parent);
    ~PpgWizardPage() override;

    void initializePage() override;
    // Stores the page and lets the wizard go on.
    bool validatePage() override;

    // Binds every widget named after a field of the record or the form; a page that fills a list
    // first does so, then calls this.
    virtual void AssociateFormData();
    virtual void GetDataFromDoc();
    virtual void PutDataToDoc();

    // Binds once in the page's life, then loads.
    void syncData();

    CWSBaseData *getData() const { return m_pData; }
    CTaxData_Form *getFormData() const { return m_pFormData.data(); }
    void setCaption(const QString &caption) { m_strCaption = caption; }
    const QString &getCaption() const { return m_strCaption; }

    // Added to the size of the dialog that shows the page: first the width, then the height.
    int m_nExtraWidth = 0;
    int m_nExtraHeight = 0;

signals:
    void signalCalc(CTaxData_Form *form, CField *field);

public slots:
    void onFloatEditFinished();
    void onStringEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onCmbCurIndexChanged(int index);
    void onDateChanged(const QDate &date);

protected:
    template <class T>
    T *dataAs() const
    {
        return dynamic_cast<T *>(m_pData);
    }
    template <class T>
    T *formAs() const
    {
        return dynamic_cast<T *>(m_pFormData.data());
    }
    // A worksheet's typed counts keep to the holds of the form it belongs to.
    CTaxData_Form *holdingForm() const override { return m_pFormData.data(); }
    // False once a form the page was given is gone: its worksheet data went with it.
    bool isDataAlive() const { return !m_bHadForm || m_pFormData; }

    CWSBaseData *m_pData;
    QPointer<CTaxData_Form> m_pFormData;

private:
    CField *lookUp(const std::string &key) const;
    void edited(CField *field);

    bool m_bHadForm;
    bool m_bAssociated = false;
    QString m_strCaption;
};
