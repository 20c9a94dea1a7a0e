#include "PageStyle.h"

const char *const kNoTypingBackground = "#e6eaef";

QString pageStyleSheet(int fontPoints)
{
    return QStringLiteral(
        "QWidget {font-size: %1pt;margin-top: 1px;margin-bottom: 1px;} QPushButton {border:2px "
        "solid #8f8f91;min-width: 80px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
        "1, stop: 0 #f6f7fa, stop: 1 #dadbde);} QPushButton:pressed {background-color: "
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #dadbde, stop: 1 #f6f7fa);} "
        "QFrame[frameShape=\"4\"],QFrame[frameShape=\"5\"]{border:none; background:#E67112;} "
        "QLineEdit:read-only, QLineEdit:disabled {background-color: %2;}")
        .arg(fontPoints)
        .arg(QLatin1String(kNoTypingBackground));
}
