/*
 * Small helpers for text, files, rounding and colour strings, which share no state. The file
 * helpers report failure through their return value, while the colour parser throws ProgramError
 * on a bad digit.
 */
#include "frame/Utiles.h"

#include "platform/Application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

QString trimSpaces(const QString &s)
{
    // Only the space character is trimmed; tabs and line ends stay. The b < e bound makes a string
    // of nothing but spaces come out empty.
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

bool fileReadable(const QString &name)
{
    if (name.isEmpty())
        return false;
    QFileInfo info(name);
    if (info.isDir())
        return false;
    QFile f(name);
    // Really opening the file tests access as the system grants it at this moment.
    const bool ok = f.open(QIODevice::ReadOnly);
    f.close();
    return ok;
}

qint64 fileSizeOf(const QString &name)
{
    if (name.isEmpty())
        return -1;
    const QFileInfo info(QDir::current().absoluteFilePath(name));
    if (!info.exists())
        return -1;
    return info.size();
}

bool copyFileTo(const QString &source, const QString &target)
{
    const QFileInfo src(source);
    const QFileInfo dst(QDir::current().absoluteFilePath(target));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly) || src.isDir())
        return false;
    // Never copy a file onto itself: the target would be emptied before it is read.
    if (dst.exists()) {
        // Canonical paths resolve symbolic links, so a link to the source is also recognised.
        const QString a = src.canonicalFilePath();
        const QString b = dst.canonicalFilePath();
        if (!a.isEmpty() && a == b)
            return false;
    }
    QSaveFile out(dst.absoluteFilePath());
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed copy
    // leaves the old target whole. Without the fallback, open fails where no temporary file can be
    // made.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray buffer(copyBlockSize, Qt::Uninitialized);
    while (true) {
        const qint64 n = in.read(buffer.data(), copyBlockSize);
        if (n < 0) {
            out.cancelWriting();
            return false;
        }
        if (n > 0 && out.write(buffer.constData(), n) != n) {
            out.cancelWriting();
            return false;
        }
        // A short block marks the end. When the size is an exact multiple of copyBlockSize, one
        // more read returns 0 and ends the loop.
        if (n < copyBlockSize)
            break;
    }
    return out.commit();
}

int nearestInt(double x)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    const double r = x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5);
    return int(r);
}

QString invertColorHex(const QString &s)
{
    // Swaps the outer pairs, so 112233 becomes 332211; applying it twice restores six digits.
    return s.mid(4, 2) + s.mid(2, 2) + s.mid(0, 2);
}

QString rightUpper(const QString &s, int n)
{
    if (n <= 0)
        return QString();
    if (n >= s.size())
        return s.toUpper();
    return s.right(n).toUpper();
}

static int digitValue(const QString &d)
{
    if (d.size() == 1) {
        // Only capitals count as hex letters, hence the upper-casing in the caller.
        const QChar c = d.at(0);
        if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            return c.unicode() - 'A' + 10;
    }
    bool ok = false;
    const int v = d.toInt(&ok, 10);
    if (!ok || d.isEmpty())
        throw ProgramError(QStringLiteral("'%1' is not a valid integer value").arg(d));
    return v;
}

int hexColorComponent(const QString &input, int pairs, int pair)
{
    QString s = input;
    while (2 * s.size() < pairs)
        s.prepend(QStringLiteral("00"));
    QString piece;
    // Pairs are numbered from the right: in 1A2B3C, pair 3 is 1A, giving 16 * 1 + 10 = 26.
    switch (pair) {
    case 3: piece = s.mid(0, 2).toUpper(); break;
    case 2: piece = s.mid(2, 2).toUpper(); break;
    case 1: piece = s.mid(4, 2).toUpper(); break;
    default: piece = s; break;
    }
    const QString high = piece.left(1);
    const QString low = rightUpper(piece, 1);
    return 16 * digitValue(high) + digitValue(low);
}
