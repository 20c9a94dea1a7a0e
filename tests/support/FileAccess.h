#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

// The permission bits as the file system holds them; -1 when the path is missing.
inline int modeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// The entry itself, a link as a link.
inline struct stat statusOf(const QString &path)
{
    struct stat info = {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// Gives the file or folder at path to owner and group with mode (the test runs as root).
inline void own(const QString &path, uid_t owner, gid_t group, mode_t mode)
{
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// The kernel's form of the access list "user::rw- user:<user>:rw- group::<group> mask::rw-
// other::---", the owning group's permissions r-- unless given.
inline QByteArray accessListGivingReadWrite(uid_t user, quint16 group = 4)
{
    QByteArray list;
    const auto add = [&list](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            list.append(char((value >> (8 * i)) & 0xff));
    };
    add(2, 4); // the format's version
    const quint32 none = 0xffffffff;
    const struct
    {
        quint16 tag;
        quint16 permissions;
        quint32 id;
    } entries[] = {{0x01, 6, none},
        {0x02, 6, quint32(user)},
        {0x04, group, none},
        {0x10, 6, none},
        {0x20, 0, none}};
    for (const auto &entry : entries) {
        add(entry.tag, 2);
        add(entry.permissions, 2);
        add(entry.id, 4);
    }
    return list;
}

// Gives the file at path the access list; false where its file system keeps none.
inline bool giveAccessList(const QString &path, const QByteArray &list)
{
    return ::setxattr(QFile::encodeName(path).constData(),
               "system.posix_acl_access",
               list.constData(),
               size_t(list.size()),
               0)
        == 0;
}

// A file of bytes at folder/name, written as a test's fixture; its path.
inline QString writtenFile(const QString &folder, const char *name, const QByteArray &bytes)
{
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// While it lives, the calling thread obeys file modes even when it runs as root: the
// capabilities that let root write into a read-only folder are off in its effective set (they
// stay permitted and come back at the end). Without root it changes nothing.
class FileModesObeyed
{
public:
    FileModesObeyed()
    {
        if (::syscall(SYS_capget, &m_header, m_data) != 0)
            return;
        m_saved = m_data[0].effective;
        m_data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_changed = ::syscall(SYS_capset, &m_header, m_data) == 0;
    }
    ~FileModesObeyed()
    {
        if (!m_changed)
            return;
        m_data[0].effective = m_saved;
        ::syscall(SYS_capset, &m_header, m_data);
    }
    FileModesObeyed(const FileModesObeyed &) = delete;
    FileModesObeyed &operator=(const FileModesObeyed &) = delete;

private:
    __user_cap_header_struct m_header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_data[_LINUX_CAPABILITY_U32S_3] {};
    __u32 m_saved = 0;
    bool m_changed = false;
};
