#pragma once

#include <QWizard>

// The program's wizard window: modern style, no Back button on the start page; Finish ends it with
// result 1 (accepted), Cancel with 0.
class WizardBase : public QWizard
{
    Q_OBJECT

public:
    WizardBase(QWidget *parent, const QString &title);
    ~WizardBase() override;

    void initUI(int width, int height);
};
