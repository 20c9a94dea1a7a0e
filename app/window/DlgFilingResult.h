#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DlgFilingResult;
}

// The outcome of one filing: an overview line, the service's message and a link to the local log.
class DlgFilingResult : public QDialog
{
    Q_OBJECT

public:
    DlgFilingResult(const QString &title, QWidget *parent);
    ~DlgFilingResult() override;

    // details: rich text whose reply parts the parser escaped; path: a local file.
    void setMsg(const QString &overview,
        const QString &details,
        const QString &bottom,
        const QString &path);

private:
    Ui::DlgFilingResult *m_ui;
};
