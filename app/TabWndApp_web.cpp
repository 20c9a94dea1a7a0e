// The new-version check against the product web site.
#include "TabWndApp.h"

#include "CWebInfoUtil.h"

#include <QThread>

QString TabWndApp::newVersionText(const QString &latest, const QString &domain)
{
    // Release dates are eight digits, so text order is date order.
    if (latest.isEmpty() || latest.compare(QLatin1String("20240228")) <= 0)
        return QString();
    return QStringLiteral("There is a new version of Quillora %1. You can go to ")
               .arg(QStringLiteral("2023"))
        + domain + QStringLiteral(" to download/install it again.");
}

void TabWndApp::checkLatestVersion()
{
    // Once per run and off the GUI thread: a slow site must not freeze the window, and the
    // message must not come back each time the window is restored.
    if (m_config.MODEDEBUG || m_bVersionChecked)
        return;
    m_bVersionChecked = true;
    const QString host = productWebHost();
    const QString domain = host.section(QLatin1Char(':'), 0, 0);
    QThread *thread = QThread::create([this, host, domain] {
        CWebInfoUtil util(QStringLiteral("https://") + host + CWebInfoUtil::scriptPath());
        CString info;
        util.getInfoByTwoKeyWords("QT1NonResi-2023", "latest", info);
        const QString text = newVersionText(info, domain);
        if (text.isEmpty() || QThread::currentThread()->isInterruptionRequested())
            return;
        QMetaObject::invokeMethod(
            this, [text] { gAppInformation(text, nullptr); }, Qt::QueuedConnection);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_versionThread = thread;
    thread->start();
}
