// The HTML viewer the program shows pages in: a QTextBrowser with the operations the program
// uses. Links are passed on as the raw HREF text of the page; loading is synchronous; relative
// names resolve against the shown document's folder. A page is prepared before it is shown
// (Pageprep.h) so that what the browser ignores still shows, and the real form controls are
// laid over the page where its fields stand.
#pragma once

#include "platform/Pageprep.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QTextBrowser>

class QButtonGroup;
class QPrinter;

// The largest file the viewer reads for a page (a picture, a background, a style sheet).
constexpr qint64 maxResourceBytes = qint64(64) << 20;
// Pages longer than this (in characters) are built away from the window, which goes on
// painting and tells the progress.
constexpr qsizetype largePageChars = qsizetype(2) << 20;

class THTMLViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit THTMLViewer(QWidget *parent = nullptr);
    ~THTMLViewer() override;

    // Shows a file by path and records it in the history. Returns false when it cannot be read
    // (the shown page stays).
    bool LoadDocumentFile(const QString &path);
    // Shows a list of lines; the shown document has no file.
    void LoadDocumentLines(const QStringList &lines);
    // Shows a text held in memory; the shown document has no file.
    void LoadDocumentBuffer(const QByteArray &buffer);
    void LoadDocumentBuffer(const QString &text);

    QString DocumentTitle() const;
    QString DocumentFile() const { return m_documentFile; }

    // History of shown files, newest first: index 0 is the current entry, 1 the one before.
    // The page the history started from (the page shown before the first file was loaded) is
    // not an entry: while it is shown again, the index is the number of entries, one past the
    // oldest.
    int HistoryMaxCount() const { return m_historyMaxCount; }
    void setHistoryMaxCount(int count);
    int HistoryItemIndex() const { return m_historyIndex; }
    // Shows the entry of that index; an index out of range is ignored.
    void setHistoryItemIndex(int index);
    QStringList HistoryFiles() const { return m_history; }
    // Shows a file as the page the history started from, without recording it: the entries
    // stay, all of them newer than it. False when it cannot be read (nothing changes).
    bool LoadHistoryStart(const QString &path);
    // Forgets every entry: the shown page is where the history starts.
    void ClearHistory();

    // A link target as a full path: "FILE:" forms and relative names are resolved against the
    // shown document's folder.
    QString ExpandLinkPath(const QString &target) const;
    // The folder relative names are resolved against.
    QString baseFolder() const { return m_folder; }

    // Prints pages from..to of the shown document; the first form asks for the printer.
    bool PrintPages(int from, int to);
    void PrintPages(int from, int to, QPrinter &printer);

    // A click on the link with this HREF text: OnHotSpotClick first, then, when nobody handled
    // it, the viewer follows it itself (a page, an anchor, a web address for the desktop).
    void HotSpotClick(const QString &target);
    // What the viewer does with a link nobody handled.
    void followLink(const QString &target);

    // Viewer options.
    void setNoSelection(bool on);
    void setNoScrollBars(bool on);
    void setDefaultFonts(const QString &defaultFamily, const QString &preformattedFamily);
    QString defaultFontName() const { return m_defaultFont; }
    QString preformattedFontName() const { return m_preFont; }

    // Decodes page bytes as every file the program reads is decoded (TextFiles.h).
    static QString decodePage(const QByteArray &bytes);

    // The page as prepared for the last load, and the controls laid over its fields (null for
    // hidden fields), for tests and the results of a submit.
    const PreparedPage &prepared() const { return m_prepared; }
    QList<QWidget *> fieldWidgets() const;
    // Sends a form as its submit button would ("name=value" entries in form order).
    void submitForm(int form, int pressedField = -1);
    void resetForm(int form);
    // The entries a submit of the form would send.
    QStringList formEntries(int form, int pressedField = -1) const;

    // Everything the page asks for: the page's own pictures and style sheets, and the pictures
    // the preparation pass stands in (placeholders, framed pictures, the background). A file is
    // read only when it is a regular file, judged from its entry, of at most maxResourceBytes;
    // a picture that is refused, missing or unreadable shows as the missing picture.
    QVariant loadResource(int type, const QUrl &name) override;
    // A picture the page names, resolved against the shown page's folder; null when it cannot
    // be read.
    QImage picture(const QString &name) const;

signals:
    void OnHotSpotCovered(const QString &target);
    void OnHotSpotClick(const QString &target, bool *handled);
    void OnFormSubmit(const QString &action, const QString &method, const QStringList &results);
    void OnHistoryChange();
    // How far the building of a large page got, 0 to 100 (100 once it shows).
    void OnLoadProgress(int percent);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void connectLayout();
    void applyPageMargins();
    // False when the viewer went away while a large page was built.
    bool showPage(const QString &html, const QString &folder);
    bool showLargePage(const QString &html);
    bool showFile(const QString &path, const QByteArray &bytes);
    void takeFields(const QList<QWidget *> &made);
    void addToHistory(const QString &path);
    QWidget *createField(const FormFieldSpec &f, int index);
    void clearFields();
    void findPlaceholders();
    // Gives the placeholder picture at a document position its size.
    void resizePlaceholder(int pos, qreal width, qreal height);
    void adjustClearMarks();
    void hangListMarks();
    void layoutFields();
    QString linkTarget(const QUrl &url) const;

    QString m_documentFile;
    QString m_folder;
    QString m_defaultFont = QStringLiteral("Times New Roman");
    QString m_preFont = QStringLiteral("Courier New");
    int m_historyMaxCount = 0;
    int m_historyIndex = 0;
    QStringList m_history;
    PreparedPage m_prepared;
    QList<QPointer<QWidget>> m_fields;   // by field index
    QList<int> m_fieldPositions;         // document position of each field's placeholder, -1 none
    QList<int> m_clearPositions;
    QList<int> m_markPositions;
    QList<QButtonGroup *> m_radioGroups;
    bool m_layoutQueued = false;
    bool m_building = false;   // a large page is being built
    QImage m_backgroundTile;   // the page's background picture over its colour
};
