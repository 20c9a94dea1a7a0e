#include "NewReturnBasic_FormOption.h"

#include "DataNewReturnBasic.h"

#include <QCheckBox>
#include <QVBoxLayout>

NewReturnBasic_FormOption::NewReturnBasic_FormOption(DataNewReturnBasic *record, QWidget *wizard)
    : QWizardPage(wizard)
{
    setTitle(tr("Form options"));
    const struct
    {
        CBoolField *field;
        const char *key;
        const char *text;
    } options[] = {{&record->fld_bSch3, "fld_bSch3", QT_TR_NOOP("Schedule 3 - Capital gains")},
        {&record->fld_bSch4, "fld_bSch4", QT_TR_NOOP("Schedule 4 - Investment income")},
        {&record->fld_bSch6, "fld_bSch6", QT_TR_NOOP("Schedule 6 - Canada workers benefit")},
        {&record->fld_bSch7, "fld_bSch7", QT_TR_NOOP("Schedule 7 - RRSP and PRPP contributions")},
        {&record->fld_bSch9, "fld_bSch9", QT_TR_NOOP("Schedule 9 - Donations and gifts")},
        {&record->fld_bSch11, "fld_bSch11", QT_TR_NOOP("Schedule 11 - Tuition")},
        {&record->fld_bSch15, "fld_bSch15", QT_TR_NOOP("Schedule 15 - FHSA contributions")},
        {&record->fld_bT776, "fld_bT776", QT_TR_NOOP("T776 - Rental income")},
        {&record->fld_bT2125, "fld_bT2125", QT_TR_NOOP("T2125 - Business income")},
        {&record->fld_bT1DD, "fld_bT1DD", QT_TR_NOOP("T1-DD - Direct deposit")}};
    auto *layout = new QVBoxLayout(this);
    for (const auto &option : options) {
        auto *tick = new QCheckBox(tr(option.text), this);
        tick->setObjectName(QString::fromLatin1(option.key));
        tick->setChecked(option.field->value != 0);
        layout->addWidget(tick);
        m_ticks.append(qMakePair(tick, option.field));
    }
    layout->addStretch(1);
}

NewReturnBasic_FormOption::~NewReturnBasic_FormOption() = default;

bool NewReturnBasic_FormOption::validatePage()
{
    for (const auto &tick : qAsConst(m_ticks))
        *tick.second = tick.first->isChecked() ? 1 : 0;
    return true;
}
