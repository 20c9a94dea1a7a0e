#pragma once

#include <QByteArray>
#include <QString>

// Keeps passwords out of the settings table in clear: AES-256-GCM under a random per-user key
// held in a file only its owner can read. No desktop credential store is used.
class CPasswordProtector
{
public:
    explicit CPasswordProtector(const QString &keyFilePath);

    // The user's key file below the user's configuration folder.
    static QString defaultKeyFilePath();

    // "enc:" followed by Base64 of nonce, cipher text and tag; the setting's name is bound in,
    // so a value copied to another name does not open. An empty text stays empty. False when no
    // key could be read or made.
    bool protect(const QString &name, const QString &plain, QString &stored);
    // A stored value without the "enc:" mark is an old plain value and is taken as it is. False
    // when the value does not open with this user's key.
    bool unprotect(const QString &name, const QString &stored, QString &plain);
    static bool isProtected(const QString &stored);

private:
    bool loadKey(bool create);

    QString m_keyFilePath;
    QByteArray m_key;
};
