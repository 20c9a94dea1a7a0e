#pragma once

#include <QDialog>

#include <functional>

class CT1AppConfig;

namespace Ui {
class PreferenceDlg;
}

// The user's preferences: folders, tax preparer data and the e-signature account. Edits stay in
// the dialog until "Apply Changes".
class PreferenceDlg : public QDialog
{
    Q_OBJECT

public:
    // Writes the settings table; its result and reason are those of CT1AppConfig::saveConfigDB.
    using SaveSettings = std::function<int(QString *reason)>;
    // Picks a folder starting at the given one; an empty result means cancelled.
    using FolderChooser
        = std::function<QString(QWidget *parent, const QString &title, const QString &start)>;

    // On the application object's configuration and settings table.
    explicit PreferenceDlg(QWidget *parent = nullptr);
    PreferenceDlg(CT1AppConfig &config, SaveSettings saveSettings, QWidget *parent = nullptr);
    ~PreferenceDlg() override;

    static void setFolderChooser(FolderChooser chooser);

private slots:
    void on_btnBrowseRetFilesFolder_clicked();
    void on_btnBrowsePdfFilesFolder_clicked();
    void on_btnApply_clicked();
    void on_btnCancel_clicked();

private:
    void fillFromConfig();
    void chooseFolder(class QLineEdit *edit);

    Ui::PreferenceDlg *m_ui;
    CT1AppConfig &m_config;
    SaveSettings m_saveSettings;
};
