#include "CPasswordProtector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int keyBytes = 32;
constexpr int nonceBytes = 12;
constexpr int tagBytes = 16;
const char protectedMark[] = "enc:";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

} // namespace

CPasswordProtector::CPasswordProtector(const QString &keyFilePath)
    : m_keyFilePath(keyFilePath)
{ }

QString CPasswordProtector::defaultKeyFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/quillora/settings.key");
}

bool CPasswordProtector::isProtected(const QString &stored)
{
    return stored.startsWith(QLatin1String(protectedMark));
}

bool CPasswordProtector::loadKey(bool create)
{
    if (m_key.size() == keyBytes)
        return true;
    if (m_keyFilePath.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(m_keyFilePath);

    int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create) {
        const QString folder = QFileInfo(m_keyFilePath).absolutePath();
        QDir().mkpath(folder);
        // Created exclusively with owner-only rights, so no other account ever sees the key.
        fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        unsigned char fresh[keyBytes];
        bool written = RAND_bytes(fresh, keyBytes) == 1 && ::write(fd, fresh, keyBytes) == keyBytes
            && ::fsync(fd) == 0;
        ::close(fd);
        if (!written) {
            ::unlink(path.constData());
            return false;
        }
        m_key = QByteArray(reinterpret_cast<const char *>(fresh), keyBytes);
        OPENSSL_cleanse(fresh, keyBytes);
        return true;
    }
    if (fd < 0)
        return false;

    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != keyBytes
        || info.st_uid != ::getuid()) {
        ::close(fd);
        return false;
    }
    if (info.st_mode & (S_IRWXG | S_IRWXO))
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    unsigned char key[keyBytes];
    const bool read = ::read(fd, key, keyBytes) == keyBytes;
    ::close(fd);
    if (read)
        m_key = QByteArray(reinterpret_cast<const char *>(key), keyBytes);
    OPENSSL_cleanse(key, keyBytes);
    return read;
}

bool CPasswordProtector::protect(const QString &name, const QString &plain, QString &stored)
{
    if (plain.isEmpty()) {
        stored.clear();
        return true;
    }
    if (!loadKey(true))
        return false;

    const QByteArray text = plain.toUtf8();
    const QByteArray label = name.toUtf8();
    QByteArray out(nonceBytes + text.size() + tagBytes, '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    if (RAND_bytes(nonce, nonceBytes) != 1)
        return false;

    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    int finalLength = 0;
    const bool ok = ctx
        && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonceBytes, nullptr) == 1
        && EVP_EncryptInit_ex(ctx.get(),
               nullptr,
               nullptr,
               reinterpret_cast<const unsigned char *>(m_key.constData()),
               nonce)
            == 1
        && EVP_EncryptUpdate(ctx.get(),
               nullptr,
               &length,
               reinterpret_cast<const unsigned char *>(label.constData()),
               label.size())
            == 1
        && EVP_EncryptUpdate(ctx.get(),
               nonce + nonceBytes,
               &length,
               reinterpret_cast<const unsigned char *>(text.constData()),
               text.size())
            == 1
        && EVP_EncryptFinal_ex(ctx.get(), nonce + nonceBytes + length, &finalLength) == 1
        && EVP_CIPHER_CTX_ctrl(
               ctx.get(), EVP_CTRL_GCM_GET_TAG, tagBytes, nonce + nonceBytes + text.size())
            == 1;
    if (!ok)
        return false;
    stored = QLatin1String(protectedMark) + QString::fromLatin1(out.toBase64());
    return true;
}

bool CPasswordProtector::unprotect(const QString &name, const QString &stored, QString &plain)
{
    if (!isProtected(stored)) {
        plain = stored;
        return true;
    }
    const QByteArray raw
        = QByteArray::fromBase64(stored.mid(int(sizeof protectedMark) - 1).toLatin1(),
            QByteArray::AbortOnBase64DecodingErrors);
    if (raw.size() < nonceBytes + tagBytes || !loadKey(false))
        return false;

    const QByteArray label = name.toUtf8();
    const int textBytes = raw.size() - nonceBytes - tagBytes;
    const auto *nonce = reinterpret_cast<const unsigned char *>(raw.constData());
    QByteArray tag = raw.right(tagBytes);
    QByteArray text(textBytes, '\0');

    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    int finalLength = 0;
    const bool ok = ctx
        && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonceBytes, nullptr) == 1
        && EVP_DecryptInit_ex(ctx.get(),
               nullptr,
               nullptr,
               reinterpret_cast<const unsigned char *>(m_key.constData()),
               nonce)
            == 1
        && EVP_DecryptUpdate(ctx.get(),
               nullptr,
               &length,
               reinterpret_cast<const unsigned char *>(label.constData()),
               label.size())
            == 1
        && EVP_DecryptUpdate(ctx.get(),
               reinterpret_cast<unsigned char *>(text.data()),
               &length,
               nonce + nonceBytes,
               textBytes)
            == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tagBytes, tag.data()) == 1
        && EVP_DecryptFinal_ex(
               ctx.get(), reinterpret_cast<unsigned char *>(text.data()) + length, &finalLength)
            == 1;
    if (!ok)
        return false;
    plain = QString::fromUtf8(text);
    return true;
}
