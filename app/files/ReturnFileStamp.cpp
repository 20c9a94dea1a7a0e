#include "ReturnFileStamp.h"

#include "FileUtils.h"
#include "SHA256.h"

#include <QFile>

#include <atomic>
#include <cstring>
#include <ctime>
#include <memory>

#include <sys/stat.h>

namespace {

std::atomic<quint64> bytesReadSoFar {0};
std::atomic<quint64> digestsTaken {0};

constexpr qint64 kChunkBytes = 65536;
// Milliseconds a stamp of a file just written waits at most for its change to be past.
constexpr int kMostSettlingWaits = 50;

QByteArray finished(const SHA256 &hash)
{
    ++digestsTaken;
    QByteArray digest(int(SHA256::HashBytes), Qt::Uninitialized);
    hash.getHash(reinterpret_cast<unsigned char *>(digest.data()));
    return digest;
}

} // namespace

ReturnFileStamp ReturnFileStamp::ofBytes(const QByteArray &bytes, qint64 mostKept)
{
    ReturnFileStamp stamp;
    stamp.m_hasFile = true;
    stamp.m_size = bytes.size();
    if (keptAsDigest(stamp.m_size, mostKept)) {
        SHA256 hash;
        hash.add(bytes.constData(), size_t(bytes.size()));
        stamp.m_digest = finished(hash);
    } else {
        stamp.m_bytes = bytes;
    }
    return stamp;
}

ReturnFileStamp ReturnFileStamp::ofWrittenFile(
    const QByteArray &bytes, const QString &path, qint64 mostKept)
{
    ReturnFileStamp stamp = ofBytes(bytes, mostKept);
    if (!stamp.m_digest.isEmpty()) {
        stamp.m_identity = settled(identityOfPath(path), true);
        if (stamp.m_identity.size != stamp.m_size)
            stamp.m_identity = Identity();
    }
    return stamp;
}

ReturnFileStamp ReturnFileStamp::ofDevice(QIODevice &device, qint64 mostKept)
{
    ReturnFileStamp stamp;
    // Taken before the reading, so that a write meanwhile shows as a change.
    auto *file = qobject_cast<QFileDevice *>(&device);
    const Identity identity = file ? settled(identityOfHandle(file->handle()), false) : Identity();
    stamp.m_bytes.reserve(int(qBound(qint64(0), device.bytesAvailable(), mostKept)));
    std::unique_ptr<SHA256> hash;
    char buffer[kChunkBytes];
    for (;;) {
        const qint64 count = device.read(buffer, sizeof buffer);
        if (count < 0)
            return ReturnFileStamp();
        if (count == 0)
            break;
        bytesReadSoFar += quint64(count);
        stamp.m_size += count;
        if (!hash && keptAsDigest(stamp.m_size, mostKept)) {
            hash = std::make_unique<SHA256>();
            hash->add(stamp.m_bytes.constData(), size_t(stamp.m_bytes.size()));
            stamp.m_bytes = QByteArray();
        }
        if (hash)
            hash->add(buffer, size_t(count));
        else
            stamp.m_bytes.append(buffer, int(count));
    }
    stamp.m_hasFile = true;
    if (hash) {
        stamp.m_digest = finished(*hash);
        if (identity.size == stamp.m_size)
            stamp.m_identity = identity;
    }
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
    const bool byDigest = !m_digest.isEmpty();
    // A file too large to keep is read again only when it may have been written.
    if (byDigest && m_identity.known() && identityOfHandle(file.handle()) == m_identity)
        return false;
    std::unique_ptr<SHA256> hash(byDigest ? new SHA256 : nullptr);
    bool same = m_hasFile;
    qint64 offset = 0;
    char buffer[kChunkBytes];
    // Read to the end all the same: a file that cannot be read has nothing to lose.
    for (;;) {
        const qint64 count = file.read(buffer, sizeof buffer);
        if (count < 0)
            return false;
        if (count == 0)
            break;
        bytesReadSoFar += quint64(count);
        if (hash)
            hash->add(buffer, size_t(count));
        else if (same)
            same = count <= m_size - offset
                && std::memcmp(buffer, m_bytes.constData() + offset, size_t(count)) == 0;
        offset += count;
    }
    if (!m_hasFile || offset != m_size)
        return true;
    return hash ? finished(*hash) != m_digest : !same;
}

bool ReturnFileStamp::Identity::operator==(const Identity &other) const
{
    return device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

namespace {

qint64 nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + qint64(time.tv_nsec);
}

} // namespace

ReturnFileStamp::Identity ReturnFileStamp::identityOfHandle(int handle)
{
    struct stat info = {};
    if (handle < 0 || ::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode))
        return Identity();
    return {quint64(info.st_dev),
        quint64(info.st_ino),
        qint64(info.st_size),
        nanoseconds(info.st_mtim),
        nanoseconds(info.st_ctim)};
}

ReturnFileStamp::Identity ReturnFileStamp::settled(const Identity &identity, bool mayWait)
{
    // A write within the clock tick of the file's last change would leave its times as they
    // are: the identity counts only once the coarse clock the file system stamps by has moved
    // past that change.
    const auto tickedPast = [&identity] {
        struct timespec now = {};
        return ::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0
            && nanoseconds(now) > qMax(identity.changedNs, identity.modifiedNs);
    };
    for (int wait = 0; identity.known() && !tickedPast(); ++wait) {
        if (!mayWait || wait >= kMostSettlingWaits)
            return Identity();
        const struct timespec millisecond = {0, 1000000};
        ::nanosleep(&millisecond, nullptr);
    }
    return identity;
}

ReturnFileStamp::Identity ReturnFileStamp::identityOfPath(const QString &path)
{
    QFile file(path);
    return openRegularFile(file) ? identityOfHandle(file.handle()) : Identity();
}

quint64 ReturnFileStamp::bytesRead()
{
    return bytesReadSoFar;
}

quint64 ReturnFileStamp::digestCount()
{
    return digestsTaken;
}
