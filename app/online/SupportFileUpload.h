#pragma once

#include <QDateTime>
#include <QString>

// The upload of a return file to the product's support page, with the sender's address and
// message, as one multipart POST.
class SupportFileUpload
{
public:
    // "https://<host>/php/fileupload2.php".
    static QString uploadUrl(const QString &host);
    // The name the file is sent under: "MMddHHmm-" and the file's own name.
    static QString uploadName(const QString &filePath, const QDateTime &now);

    // True when the server accepted the upload.
    static bool send(const QString &url,
        const QString &filePath,
        const QString &email,
        const QString &message,
        const QDateTime &now = QDateTime::currentDateTime());
};
