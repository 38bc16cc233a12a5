#include "platform/Utiles.h"

#include "platform/Application.h"
#include "platform/TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

QString collapseWhiteSpace(const QString &s)
{
    QString out;
    out.reserve(s.size());
    bool pendingBlank = false;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f') {
            pendingBlank = !out.isEmpty();
            continue;
        }
        if (pendingBlank)
            out += QLatin1Char(' ');
        pendingBlank = false;
        out += c;
    }
    return out;
}

QString notAnIntegerText(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

QString pageFolderOf(const QString &storedPath)
{
    if (storedPath.isEmpty() || !QFileInfo(storedPath).isAbsolute())
        return {};
    QString folder = QFileInfo(storedPath).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString pageRelativeName(const QString &chosen, const QString &pageFolder)
{
    const QFileInfo file(chosen);
    if (pageFolder.isEmpty() || chosen.isEmpty() || !file.isAbsolute())
        return chosen;
    // The folders are compared as the file system sees them (other spellings and links of the
    // same folder count as the same); the file's own name is kept as chosen.
    QString folder = QFileInfo(pageFolder).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(pageFolder);
    QString fileFolder = file.absoluteDir().canonicalPath();
    if (fileFolder.isEmpty())
        fileFolder = QDir::cleanPath(file.absolutePath());
    const QString path = fileFolder + QLatin1Char('/') + file.fileName();
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return chosen;
    return path.mid(prefix.size());
}

QString linkFileName(const QString &link)
{
    QString s = link;
    if (s.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        s = s.mid(5);
        if (s.startsWith(QLatin1String("///")))
            s = s.mid(2);
        else if (s.startsWith(QLatin1String("//")))
            s = s.mid(1);
    }
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s;
}

QString trimSpaces(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

bool fileReadable(const QString &name)
{
    // Decided from the file's entry: opening a named pipe to test it would wait for a writer.
    return isRegularFile(name) && QFileInfo(name).isReadable();
}

qint64 fileSizeOf(const QString &name)
{
    if (name.isEmpty())
        return -1;
    const QFileInfo info(QDir::cleanPath(QDir::current().absoluteFilePath(name)));
    if (!info.exists())
        return -1;
    return info.size();
}

bool copyFileTo(const QString &source, const QString &target, QString *error)
{
    if (target.isEmpty())
        return copyFileAtomically(source, target, error);
    return copyFileAtomically(source, QDir::cleanPath(QDir::current().absoluteFilePath(target)), error);
}

int nearestInt(double x)
{
    // A value of ten million or more has no seven-digit fixed form: it fails as a conversion.
    if (!std::isfinite(x) || std::fabs(x) >= 1e7)
        throw ProgramError(notAnIntegerText(QString::number(x, 'E', 6)));
    return int(std::round(x)); // halves away from zero
}

QString invertColorHex(const QString &s)
{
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

QString upperAscii(QString s)
{
    for (QChar &c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return s;
}

QString notExistsText(const QString &path)
{
    return upperAscii(QFileInfo(path).fileName()) + QStringLiteral(" not exists");
}

static int digitValue(const QString &d)
{
    if (d.size() == 1) {
        const char16_t c = d.at(0).unicode();
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        if (c >= u'0' && c <= u'9')
            return c - u'0';
    }
    throw ProgramError(notAnIntegerText(d));
}

int hexColorComponent(const QString &input, int pairs, int pair)
{
    QString s = input;
    while (2 * s.size() < pairs)
        s.prepend(QStringLiteral("00"));
    QString piece;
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

QString attributeText(const QString &value)
{
    QString s = value;
    s.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return s;
}

QString escapeHtml(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}
