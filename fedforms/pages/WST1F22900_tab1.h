#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

namespace Ui {
class WST1F22900_tab1;
}

// The T1 line 22900 information page: which forms give other employment expenses. No worksheet
// record stands behind the line, so the page binds and stores nothing.
class WST1F22900_tab1 : public DesignedPage<PpgWizardPage, Ui::WST1F22900_tab1>
{
    Q_OBJECT

public:
    explicit WST1F22900_tab1(QWidget *parent);

    void AssociateFormData() override { }
};
