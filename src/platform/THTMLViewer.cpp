#include "platform/THTMLViewer.h"

#include "platform/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextDocument>

THTMLViewer::THTMLViewer(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setDefaultFonts(m_defaultFont, m_preFont);
}

QString THTMLViewer::decodePage(const QByteArray &bytes) { return ::decodePage(bytes).text; }

QString THTMLViewer::preparePage(const QString &html) const { return html; }

void THTMLViewer::showPage(const QString &html, const QString &folder)
{
    setSearchPaths(folder.isEmpty() ? QStringList{} : QStringList{folder});
    setHtml(preparePage(html));
}

bool THTMLViewer::LoadDocumentFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    const QFileInfo info(path);
    m_documentFile = info.absoluteFilePath();
    showPage(decodePage(bytes), info.absolutePath());
    return true;
}

void THTMLViewer::LoadDocumentLines(const QStringList &lines)
{
    m_documentFile.clear();
    showPage(lines.join(QLatin1Char('\n')), QDir::currentPath());
}

void THTMLViewer::LoadDocumentBuffer(const QByteArray &buffer) { LoadDocumentBuffer(decodePage(buffer)); }

void THTMLViewer::LoadDocumentBuffer(const QString &text)
{
    m_documentFile.clear();
    showPage(text, QDir::currentPath());
}

QString THTMLViewer::DocumentTitle() const
{
    return document()->metaInformation(QTextDocument::DocumentTitle);
}

void THTMLViewer::setNoSelection(bool on)
{
    setTextInteractionFlags(on ? Qt::LinksAccessibleByMouse
                               : Qt::TextBrowserInteraction);
}

void THTMLViewer::setNoScrollBars(bool on)
{
    const Qt::ScrollBarPolicy p = on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setVerticalScrollBarPolicy(p);
    setHorizontalScrollBarPolicy(p);
}

void THTMLViewer::setDefaultFonts(const QString &defaultFamily, const QString &preformattedFamily)
{
    m_defaultFont = defaultFamily;
    m_preFont = preformattedFamily;
    QFont f(defaultFamily);
    document()->setDefaultFont(f);
    document()->setDefaultStyleSheet(QStringLiteral("pre, tt, code, kbd, samp { font-family: \"%1\"; }")
                                         .arg(preformattedFamily));
}
