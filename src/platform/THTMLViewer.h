// The HTML viewer the program shows pages in: a QTextBrowser with the operations the program
// uses. Links are passed on as the raw HREF text of the page; loading is synchronous; relative
// names resolve against the shown document's folder.
#pragma once

#include <QStringList>
#include <QTextBrowser>

class THTMLViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit THTMLViewer(QWidget *parent = nullptr);

    // Shows a file by path. Returns false when it cannot be read.
    bool LoadDocumentFile(const QString &path);
    // Shows a list of lines; the shown document has no file.
    void LoadDocumentLines(const QStringList &lines);
    // Shows a text held in memory; the shown document has no file.
    void LoadDocumentBuffer(const QByteArray &buffer);
    void LoadDocumentBuffer(const QString &text);

    QString DocumentTitle() const;
    QString DocumentFile() const { return m_documentFile; }

    int HistoryMaxCount() const { return m_historyMaxCount; }
    void setHistoryMaxCount(int count) { m_historyMaxCount = qMax(0, count); }

    // Viewer options.
    void setNoSelection(bool on);
    void setNoScrollBars(bool on);
    void setDefaultFonts(const QString &defaultFamily, const QString &preformattedFamily);
    QString defaultFontName() const { return m_defaultFont; }
    QString preformattedFontName() const { return m_preFont; }

    // Decodes page bytes as every file the program reads is decoded (TextFiles.h).
    static QString decodePage(const QByteArray &bytes);

protected:
    // The page as shown: the source text is never changed, only what the viewer renders.
    virtual QString preparePage(const QString &html) const;

private:
    void showPage(const QString &html, const QString &folder);

    QString m_documentFile;
    QString m_defaultFont = QStringLiteral("Times New Roman");
    QString m_preFont = QStringLiteral("Courier New");
    int m_historyMaxCount = 0;
};
