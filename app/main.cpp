#include "BatchMode.h"
#include "CMessageHandler.h"
#include "MainWindow.h"
#include "RunGuard.h"
#include "StopSignalWatcher.h"
#include "TabWndApp.h"

#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QSslSocket>
#include <QStringList>

#include <memory>

namespace {

QWidget *createMainWindow()
{
    return MainWindow::getInstance();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    BatchMode::choosePlatformForBatch(argc, argv);
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    const QString title = TabWndApp::instanceTitle();
    const QStringList arguments = QCoreApplication::arguments();
    const bool batch = BatchMode::isBatchCommand(arguments);

    // The batch runs unattended: every prompt answers at once and nothing waits for a click.
    CMessageHandler quiet;
    if (batch) {
        CMessageHandler::setCurrent(&quiet);
        app->setUnattended(true);
    }

    // The guard comes before the run log and the database, so a refused second instance leaves
    // the running one's files alone.
    std::unique_ptr<RunGuard> guard;
    if (!batch) {
        app->initFolders();
        // The private folder is the user's own, unlike the shared temporary folder; a link in its
        // place stops the start-up below.
        if (app->foldersAreOwn())
            guard = std::make_unique<RunGuard>(title, app->sysFolder());
        if (guard && !guard->tryToRun()) {
            if (!app->keyFileAllows2ndInstance()) {
                TabWndApp::gAppInformation(QObject::tr("%1 is already running!").arg(title));
                return 0;
            }
            app->setSecondInstance(true);
        }
    }

    // A stop signal (a log-out, a kill) ends the program as a closed window does: a changed
    // return is asked about, and a cancelled question keeps the program running.
    QPointer<MainWindow> mainWindow;
    std::unique_ptr<StopSignalWatcher> stopSignals;
    bool stopBeforeWindow = false;
    if (!batch) {
        stopSignals = std::make_unique<StopSignalWatcher>([&](int) {
            if (mainWindow)
                mainWindow->closeForStopSignal();
            else
                stopBeforeWindow = true;
        });
    }

    if (app->initApp() != 0)
        return -1;

    if (batch)
        return BatchMode::run(arguments);

    if (!QSslSocket::supportsSsl()) {
        TabWndApp::gAppInformation(QObject::tr("This system's SSL/TLS (%1/%2), please email these "
                                               "details and OS version for support.")
                                       .arg(QSslSocket::sslLibraryBuildVersionString())
                                       .arg(QSslSocket::sslLibraryVersionNumber()));
    }

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/images/netfile-2023.ico")));

    if (stopBeforeWindow)
        return 0;
    QWidget *window = createMainWindow();
    mainWindow = MainWindow::getInstance();
    app->setMainWidget(window);
    QRect start;
    app->getStartRectPos(start);
    window->setGeometry(start);
    window->setMinimumSize(768, 480);
    window->show();

    const int result = QApplication::exec();
    // The window's geometry is saved before the window goes.
    app->ExitInstance();
    stopSignals.reset();
    delete window;
    delete app;
    guard.reset();
    return result;
}
