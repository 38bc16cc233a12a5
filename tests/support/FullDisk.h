// A full disk for a test: while a FullDisk lives, no file of the process can grow beyond the
// given size (setrlimit RLIMIT_FSIZE, with SIGXFSZ ignored, so that a write past it fails with
// EFBIG instead of ending the process). Writes below the size succeed, as on a disk that fills
// part way. Works for an ordinary user; the limit and the signal are put back at the end.
#pragma once

#include <QString>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace TestFiles {

class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        m_set = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (m_set) {
            struct rlimit limit = m_old;
            limit.rlim_cur = room;
            m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
    }
    ~FullDisk()
    {
        if (m_set)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
    // False when the limit could not be set (the test cannot make its full disk).
    bool made() const { return m_set; }
    // The system's text for a write past the limit, as the program reports it.
    static QString reason() { return QString::fromLocal8Bit(std::strerror(EFBIG)); }

private:
    struct rlimit m_old {};
    bool m_set = false;
    void (*m_signal)(int) = SIG_DFL;
};

} // namespace TestFiles
