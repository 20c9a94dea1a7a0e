#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quillora"));

    // Placeholder window until the application shell lands.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillora 2023"));
    window.setMinimumSize(768, 480);
    auto *label = new QLabel(QObject::tr("Quillora 2023 - T1 returns of non-residents and deemed "
                                         "residents"),
        &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.show();
    return app.exec();
}
