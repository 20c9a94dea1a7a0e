#include "ReturnFileStamp.h"

#include "FileUtils.h"
#include "SHA256.h"

#include <QFile>

#include <atomic>
#include <cstring>

namespace {

std::atomic<quint64> digestsTaken {0};

constexpr qint64 kChunkBytes = 65536;

QByteArray finished(const SHA256 &hash)
{
    ++digestsTaken;
    QByteArray digest(int(SHA256::HashBytes), Qt::Uninitialized);
    hash.getHash(reinterpret_cast<unsigned char *>(digest.data()));
    return digest;
}

} // namespace

ReturnFileStamp ReturnFileStamp::ofBytes(const QByteArray &bytes)
{
    ReturnFileStamp stamp;
    stamp.m_hasFile = true;
    stamp.m_size = bytes.size();
    stamp.m_bytes = bytes;
    return stamp;
}

ReturnFileStamp ReturnFileStamp::ofDevice(QIODevice &device)
{
    SHA256 hash;
    qint64 size = 0;
    char buffer[kChunkBytes];
    for (;;) {
        const qint64 count = device.read(buffer, sizeof buffer);
        if (count < 0)
            return ReturnFileStamp();
        if (count == 0)
            break;
        hash.add(buffer, size_t(count));
        size += count;
    }
    ReturnFileStamp stamp;
    stamp.m_hasFile = true;
    stamp.m_size = size;
    stamp.m_digest = finished(hash);
    return stamp;
}

ReturnFileStamp ReturnFileStamp::ofFile(const QString &path)
{
    QFile file(path);
    // A pipe or a folder put in the file's place is not waited on nor read.
    if (path.isEmpty() || !openRegularFile(file))
        return ReturnFileStamp();
    return ofDevice(file);
}

bool ReturnFileStamp::differsFrom(const QString &path) const
{
    QFile file(path);
    if (path.isEmpty() || !openRegularFile(file))
        return false;
    if (!m_hasFile || m_bytes.isNull()) {
        const ReturnFileStamp now = ofDevice(file);
        return now.m_hasFile && (!m_hasFile || now.m_size != m_size || now.m_digest != m_digest);
    }
    char buffer[kChunkBytes];
    qint64 offset = 0;
    for (;;) {
        const qint64 count = file.read(buffer, sizeof buffer);
        if (count < 0)
            return false;
        if (count == 0)
            return offset != m_size;
        if (count > m_size - offset
            || std::memcmp(buffer, m_bytes.constData() + offset, size_t(count)) != 0)
            return true;
        offset += count;
    }
}

quint64 ReturnFileStamp::digestCount()
{
    return digestsTaken;
}
