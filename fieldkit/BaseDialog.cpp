#include "BaseDialog.h"

BaseDialog::BaseDialog(QString title, QWidget *parent)
    : QDialog(parent)
    , m_strTitle(std::move(title))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (!m_strTitle.isEmpty())
        setWindowTitle(m_strTitle);
}

BaseDialog::~BaseDialog() = default;

void BaseDialog::afterCreateUI()
{
    if (!m_strTitle.isEmpty())
        setWindowTitle(m_strTitle);
}
