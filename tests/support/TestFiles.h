// Reading and writing whole files in tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace TestFiles {

// The file's bytes; empty when it cannot be read.
inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True when the file was created (or replaced) with exactly these bytes.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace TestFiles

#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace TestFiles {

// A named pipe for a test, with a watchdog: the code under test must never open it, since
// opening a pipe to read waits for a writer. When the guarded code has not returned within the
// time given, the watchdog opens the pipe for writing (which lets a waiting reader go on and
// read an empty file) and remembers that it had to, so the test fails instead of hanging.
class GuardedFifo {
public:
    explicit GuardedFifo(const QString &path, std::chrono::milliseconds limit = std::chrono::seconds(5))
        : m_path(path.toLocal8Bit())
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_watch = std::thread([this, limit] {
            std::unique_lock lock(m_mutex);
            if (m_stop.wait_for(lock, limit, [this] { return m_done; }))
                return;
            m_fired = true;
            // Release every reader that waits in open(), until the guarded code returns.
            while (!m_done) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
                m_stop.wait_for(lock, std::chrono::milliseconds(20));
            }
        });
    }
    ~GuardedFifo() { finish(); }
    bool made() const { return m_made; }
    // Ends the watch; true when the guarded code never waited on the pipe.
    bool finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_stop.notify_all();
        if (m_watch.joinable())
            m_watch.join();
        return !m_fired;
    }

private:
    QByteArray m_path;
    bool m_made = false;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_done = false;
    std::atomic<bool> m_fired{false};
    std::thread m_watch;
};

} // namespace TestFiles
