// A file that may not be written for as long as an UnwritableFile lives: read-only for an
// ordinary user, immutable for the superuser (who writes read-only files). error() is the errno
// a write is refused with; made() is false when the file system keeps no immutable flag.
#pragma once

#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace TestFiles {

class UnwritableFile {
public:
    explicit UnwritableFile(const QString &path) : m_path(path)
    {
        if (::geteuid() == 0) {
            m_immutable = true;
            m_error = EPERM;
            m_made = setImmutable(true);
        } else {
            m_error = EACCES;
            m_made = QFile::setPermissions(path, QFileDevice::ReadOwner);
        }
    }
    ~UnwritableFile()
    {
        if (!m_made)
            return;
        if (m_immutable)
            setImmutable(false);
        else
            QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    UnwritableFile(const UnwritableFile &) = delete;
    UnwritableFile &operator=(const UnwritableFile &) = delete;
    bool made() const { return m_made; }
    int error() const { return m_error; }
    // The system's text for that error, as the program reports it.
    QString reason() const { return QString::fromLocal8Bit(std::strerror(m_error)); }

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }
    QString m_path;
    bool m_immutable = false;
    bool m_made = false;
    int m_error = 0;
};

} // namespace TestFiles
