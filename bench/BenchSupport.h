// What the benchmarks share: the resident memory of a process read from /proc, the best time of
// several rounds, the median of a run's figures, and the answer to a size box as a user gives it.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>

// A figure in kB of /proc/<pid>/status ("VmRSS:", "VmHWM:"); pid 0 is this process. -1 when it
// cannot be read.
inline qint64 statusKb(qint64 pid, const char *field)
{
    QFile f(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

inline qint64 statusKb(const char *field) { return statusKb(0, field); }

// Starts this process's peak resident memory (VmHWM) afresh from what is resident now.
inline void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The peak resident memory (MB) that f takes above what is resident before it.
inline double peakAboveMb(const std::function<void()> &f)
{
    resetPeak();
    const qint64 before = statusKb("VmRSS:");
    f();
    return double(statusKb("VmHWM:") - before) / 1024.0;
}

// The best time (ms) of f over the rounds.
inline double bestMs(int rounds, const std::function<void()> &f)
{
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// The middle figure (the upper one of an even count); -1 for none.
template <typename T>
T median(QList<T> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? T(-1) : v.at(v.size() / 2);
}

// Presses a message box's default button as soon as the box has painted, as a user who has read
// it at a glance would: the box is shown and its time counted.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            if (auto *box = qobject_cast<QMessageBox *>(static_cast<QWidget *>(o)->window())) {
                if (!m_answering.contains(box)) {
                    m_answering << box;
                    QTimer::singleShot(0, box, [box] {
                        if (QAbstractButton *b = box->defaultButton() ? box->defaultButton() : box->buttons().value(0))
                            b->click();
                    });
                }
            }
        }
        return false;
    }

private:
    QList<QMessageBox *> m_answering;
};
