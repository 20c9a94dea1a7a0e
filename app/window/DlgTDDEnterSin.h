#pragma once

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QLineEdit;

namespace Ui {
class DlgTDDEnterSin;
}

// Up to ten SINs for one download, each checked before the download starts.
class DlgTDDEnterSin : public QDialog
{
    Q_OBJECT

public:
    DlgTDDEnterSin(std::vector<std::string> &sins, QWidget *parent);
    ~DlgTDDEnterSin() override;

    // Stays open at the first SIN that fails the check, naming it.
    void accept() override;

private:
    std::array<QLineEdit *, 10> edits() const;

    Ui::DlgTDDEnterSin *ui;
    std::vector<std::string> &m_sins;
};
