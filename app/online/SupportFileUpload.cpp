/*
 * Sends a return file with the sender's address and message to the support page in one POST, under
 * a name that starts with the time of sending.
 */
#include "SupportFileUpload.h"

#include "ProgramPlace.h"
#include "QWebClient.h"

#include <QFileInfo>

QString SupportFileUpload::uploadUrl(const QString &host)
{
    return QStringLiteral("https://") + host + QStringLiteral("/php/fileupload2.php");
}

QString SupportFileUpload::uploadName(const QString &filePath, const QDateTime &now)
{
    // A file a.txt sent on 14 March at 09:05 becomes 03140905-a.txt; with no seconds, a repeat
    // within that minute gets the same name.
    return now.toString(QStringLiteral("MMddHHmm-")) + QFileInfo(filePath).fileName();
}

bool SupportFileUpload::send(const QString &url,
    const QString &filePath,
    const QString &email,
    const QString &message,
    const QDateTime &now)
{
    QWebClient client(url, filePath, uploadName(filePath, now), QStringLiteral("file"));
    client.addQueryItem(QStringLiteral("email"), email);
    client.addQueryItem(QStringLiteral("msg"),
        QStringLiteral("%1\n%2").arg(
            ProgramPlace::s_appTitle + QStringLiteral(" special"), message));
    // Only the file's name: the full path would give away the user's account name.
    client.addQueryItem(QStringLiteral("path"), QFileInfo(filePath).fileName());
    QString reply;
    return client.post(reply, nullptr);
}
