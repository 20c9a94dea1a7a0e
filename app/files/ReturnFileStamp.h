#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// What a return file held when a window read or wrote it, or that there was no file to read. A
// save checks the file as it is then against it, so that a file another window or program saved
// in between is not replaced without a question. The bytes are kept and compared one by one,
// which costs less than any digest; a file too large to keep, which no return is, is kept as its
// size and SHA-256, and with it the file's identity on the disk (device, inode, size and change
// times): a file that still shows it has not been written since and is not read again.
class ReturnFileStamp
{
public:
    static constexpr qint64 MostKeptBytes = 64 * 1024 * 1024;

    // No file.
    ReturnFileStamp() = default;

    // Shares the bytes, without a copy, up to mostKept of them; more are kept as their digest.
    static ReturnFileStamp ofBytes(const QByteArray &bytes, qint64 mostKept = MostKeptBytes);
    // The bytes just written to the file at path, which holds them.
    static ReturnFileStamp ofWrittenFile(
        const QByteArray &bytes, const QString &path, qint64 mostKept = MostKeptBytes);
    // The rest of an open device, read to its end, kept whole up to mostKept bytes; no file when
    // it cannot be read.
    static ReturnFileStamp ofDevice(QIODevice &device, qint64 mostKept = MostKeptBytes);
    // The file at path as it is now; no file when it is missing or no regular file.
    static ReturnFileStamp ofFile(const QString &path);

    bool hasFile() const { return m_hasFile; }
    // Whether path names a regular file that holds anything but what this stamp says; a file
    // that is missing or cannot be read has nothing to lose.
    bool differsFrom(const QString &path) const;

    // The bytes this process has read of files to stamp or check them, and the digests it has
    // taken, so far: what a step cost.
    static quint64 bytesRead();
    static quint64 digestCount();

private:
    // Whether a file of size bytes is kept as its size and digest rather than its bytes.
    static bool keptAsDigest(qint64 size, qint64 mostKept) { return size > mostKept; }

    // Where a file is on the disk and when it last changed; unknown (all zero) when not taken.
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const Identity &other) const;
        bool known() const { return inode != 0; }
    };
    static Identity identityOfHandle(int handle);
    static Identity identityOfPath(const QString &path);
    // The identity when a later write would change it, waiting for that (a file just written)
    // when mayWait; else none.
    static Identity settled(const Identity &identity, bool mayWait);

    bool m_hasFile = false;
    Identity m_identity;
    qint64 m_size = 0;
    // The bytes themselves, or their digest when there were too many to keep.
    QByteArray m_bytes;
    QByteArray m_digest;
};
