#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// What a return file held when a window read or wrote it, or that there was no file to read. A
// save checks the file as it is then against it, so that a file another window or program saved
// in between is not replaced without a question. A file read is kept as its size and SHA-256;
// the bytes a save wrote are kept themselves, so that the next save compares them byte for byte
// and takes no digest.
class ReturnFileStamp
{
public:
    // No file.
    ReturnFileStamp() = default;

    // Shares the bytes, without a copy.
    static ReturnFileStamp ofBytes(const QByteArray &bytes);
    // The rest of an open device, read to its end; no file when it cannot be read.
    static ReturnFileStamp ofDevice(QIODevice &device);
    // The file at path as it is now; no file when it is missing or no regular file.
    static ReturnFileStamp ofFile(const QString &path);

    bool hasFile() const { return m_hasFile; }
    // Whether path names a regular file that holds anything but what this stamp says; a file
    // that is missing or cannot be read has nothing to lose.
    bool differsFrom(const QString &path) const;

    // The digests this process has taken so far, which tells what a step cost.
    static quint64 digestCount();

private:
    bool m_hasFile = false;
    qint64 m_size = 0;
    // One of the two: the bytes themselves, or their digest.
    QByteArray m_bytes;
    QByteArray m_digest;
};
