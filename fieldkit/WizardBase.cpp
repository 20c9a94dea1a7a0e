#include "WizardBase.h"

WizardBase::WizardBase(QWidget *parent, const QString &title)
    : QWizard(parent)
{
    setWindowTitle(title);
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoBackButtonOnStartPage, true);
}

WizardBase::~WizardBase() = default;

void WizardBase::initUI(int width, int height)
{
    resize(width, height);
}
