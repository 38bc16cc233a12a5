#include "platform/THTMLViewer.h"

#include "platform/Modal.h"
#include "platform/TextFiles.h"
#include "platform/Utiles.h"

#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

namespace {

const QString linkScheme = QStringLiteral("vl");
const QString fieldScheme = QStringLiteral("vlfield");
const QString imageScheme = QStringLiteral("vlimg");
const QString clearScheme = QStringLiteral("vlclear");
const QString markScheme = QStringLiteral("vlmark");

QImage transparent(int w, int h)
{
    QImage im(qMax(1, w), qMax(1, h), QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    return im;
}

bool isWebAddress(const QString &target)
{
    const qsizetype colon = target.indexOf(QLatin1Char(':'));
    if (colon < 2)
        return false;
    const QString scheme = target.left(colon).toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("ftp") || scheme == QLatin1String("mailto");
}

// The local file a resource name stands for: a relative name against the page's folder, a
// "file:" address, a resource of the program ("qrc:"). Empty for anything else (web
// addresses): nothing is fetched.
QString resourcePath(const QUrl &name, const QString &folder)
{
    QString path;
    const QString scheme = name.scheme().toLower();
    if (scheme.isEmpty())
        path = name.path();
    else if (scheme == QLatin1String("file"))
        path = name.toLocalFile();
    else if (scheme == QLatin1String("qrc"))
        return QLatin1Char(':') + name.path();
    else
        return {};
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir(folder.isEmpty() ? QDir::currentPath() : folder).absoluteFilePath(path);
}

// The bytes of a resource: only a regular file (judged from its entry before anything opens
// it, so that a pipe or a device is never opened) of at most maxResourceBytes, also when it
// grew since it was looked at.
bool readResource(const QString &path, QByteArray &bytes)
{
    return readWholeFile(path, bytes, nullptr, maxResourceBytes);
}

// What the text browser shows for a picture it cannot show: its own missing-picture sign.
QImage missingPicture()
{
    static const QImage sign = [] {
        QImage im(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
        return im.isNull() ? transparent(16, 16) : im;
    }();
    return sign;
}

// A picture the page names, resolved against its folder; null when it cannot be read.
QImage pictureIn(const QString &folder, const QString &name)
{
    QByteArray bytes;
    if (name.trimmed().isEmpty() || !readResource(resourcePath(QUrl(name.trimmed()), folder), bytes))
        return {};
    return QImage::fromData(bytes);
}

// A picture drawn with its border in the border's colour and its space around it.
QImage decoratedPicture(const ImageSpec &spec, const QString &folder)
{
    const QImage picture = pictureIn(folder, spec.src);
    int w = spec.width > 0 ? spec.width : (picture.isNull() ? 32 : picture.width());
    int h = spec.height > 0 ? spec.height : (picture.isNull() ? 32 : picture.height());
    const int b = spec.border;
    QImage out = transparent(w + 2 * (b + spec.hspace), h + 2 * (b + spec.vspace));
    QPainter p(&out);
    const QRect inner(spec.hspace + b, spec.vspace + b, w, h);
    if (!picture.isNull())
        p.drawImage(inner, picture);
    if (b > 0) {
        const QColor c(spec.color);
        const QRect outer = inner.adjusted(-b, -b, b, b);
        p.fillRect(QRect(outer.left(), outer.top(), outer.width(), b), c.isValid() ? c : Qt::black);
        p.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), b), c.isValid() ? c : Qt::black);
        p.fillRect(QRect(outer.left(), inner.top(), b, h), c.isValid() ? c : Qt::black);
        p.fillRect(QRect(inner.right() + 1, inner.top(), b, h), c.isValid() ? c : Qt::black);
    }
    return out;
}

// The page's background: its picture over its colour, as a browser paints them (the text
// browser keeps one of the two). Without the picture, the colour alone; null for no background.
QImage backgroundTile(const PreparedPage &page, const QString &folder)
{
    if (page.background.isEmpty())
        return {};
    const QColor colour(page.backgroundColour);
    const QImage pic = pictureIn(folder, page.background);
    if (pic.isNull()) {
        QImage tile = transparent(8, 8);
        if (colour.isValid())
            tile.fill(colour);
        return tile;
    }
    QImage tile = pic.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (colour.isValid()) {
        QImage under(tile.size(), QImage::Format_ARGB32_Premultiplied);
        under.fill(colour);
        QPainter p(&under);
        p.drawImage(0, 0, tile);
        p.end();
        tile = under;
    }
    return tile;
}

// Everything a prepared page asks for. Null only for addresses the text document decodes
// itself (data:), which hold no file.
QVariant pageResource(int type, const QUrl &name, const QString &folder, const PreparedPage &page)
{
    if (type == QTextDocument::ImageResource) {
        const QString s = name.toString();
        if (PrepTokens::number(s, fieldScheme) >= 0 || PrepTokens::number(s, clearScheme) >= 0
            || PrepTokens::number(s, markScheme) >= 0)
            return transparent(1, 1);
        const int n = PrepTokens::number(s, imageScheme);
        if (n >= 0 && n < page.images.size())
            return decoratedPicture(page.images.at(n), folder);
    }
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
        return {};
    QByteArray bytes;
    const bool read = readResource(resourcePath(name, folder), bytes);
    if (type == QTextDocument::ImageResource) {
        // Always a picture: given nothing, the text document would open the name itself.
        const QImage im = read ? QImage::fromData(bytes) : QImage();
        return im.isNull() ? missingPicture() : im;
    }
    // Given nothing, the text document would open the name itself: an empty text instead.
    return read ? QVariant(bytes) : QVariant(QByteArray(""));
}

// The document a large page is built in away from the window: until it is shown, what it asks
// for comes from the page being prepared.
class BuiltDocument : public QTextDocument {
public:
    std::function<QVariant(int, const QUrl &)> loader;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (loader) {
            const QVariant r = loader(type, name);
            if (!r.isNull())
                return r;
        }
        return QTextDocument::loadResource(type, name);
    }
};

// Close requests held back while a large page is built: the windows close once it is shown.
class CloseHold : public QObject {
public:
    QList<QPointer<QWidget>> held;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Close && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (!held.contains(w))
                held << w;
            e->ignore();
            return true;
        }
        return false;
    }
};

} // namespace

THTMLViewer::THTMLViewer(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setDefaultFonts(m_defaultFont, m_preFont);
    // A page's margin where a browser has it.
    document()->setDocumentMargin(8);
    m_folder = QDir::currentPath();
    connect(this, &QTextBrowser::highlighted, this, [this](const QUrl &url) {
        emit OnHotSpotCovered(linkTarget(url));
    });
    // The click is dispatched once the browser's own mouse handling is over, since what it
    // does may load another page.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        const QString target = linkTarget(url);
        QTimer::singleShot(0, this, [this, target] { HotSpotClick(target); });
    });
    connectLayout();
}

void THTMLViewer::applyPageMargins()
{
    if (m_prepared.leftMargin < 0 && m_prepared.topMargin < 0)
        return;
    QTextFrame *root = document()->rootFrame();
    QTextFrameFormat f = root->frameFormat();
    if (m_prepared.leftMargin >= 0) {
        f.setLeftMargin(m_prepared.leftMargin);
        f.setRightMargin(m_prepared.leftMargin);
    }
    if (m_prepared.topMargin >= 0) {
        f.setTopMargin(m_prepared.topMargin);
        f.setBottomMargin(m_prepared.topMargin);
    }
    root->setFrameFormat(f);
}

void THTMLViewer::connectLayout()
{
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] {
                if (m_fields.isEmpty() || m_layoutQueued)
                    return;
                m_layoutQueued = true;
                QTimer::singleShot(0, this, [this] {
                    m_layoutQueued = false;
                    layoutFields();
                });
            });
}

THTMLViewer::~THTMLViewer() = default;

QString THTMLViewer::decodePage(const QByteArray &bytes) { return ::decodePage(bytes).text; }

QString THTMLViewer::linkTarget(const QUrl &url) const
{
    if (url.isEmpty())
        return {};
    const int n = PrepTokens::number(url.toString(), linkScheme);
    if (n >= 0 && n < m_prepared.links.size())
        return m_prepared.links.at(n);
    return url.toString();
}

// ---- Loading -----------------------------------------------------------------------------

void THTMLViewer::clearFields()
{
    for (const QPointer<QWidget> &w : std::as_const(m_fields))
        if (w) {
            // A field may be the one whose signal is running (a submit that loads a page).
            w->hide();
            w->deleteLater();
        }
    m_fields.clear();
    m_fieldPositions.clear();
    m_clearPositions.clear();
    m_markPositions.clear();
    for (QButtonGroup *g : std::as_const(m_radioGroups))
        g->deleteLater();
    m_radioGroups.clear();
}

void THTMLViewer::takeFields(const QList<QWidget *> &made)
{
    // Controls by field index (hidden fields have none).
    QHash<QPair<int, QString>, QButtonGroup *> groups;
    qsizetype next = 0;
    for (int i = 0; i < m_prepared.fields.size(); ++i) {
        QWidget *w = m_prepared.fields.at(i).kind == FormFieldSpec::Hidden ? nullptr : made.value(next++);
        m_fields << w;
        if (!w)
            continue;
        const FormFieldSpec &f = m_prepared.fields.at(i);
        w->setProperty("fieldIndex", i);
        if (f.kind == FormFieldSpec::Submit || f.kind == FormFieldSpec::Image)
            connect(static_cast<QPushButton *>(w), &QPushButton::clicked, this,
                    [this, i, form = f.form] { submitForm(form, i); });
        else if (f.kind == FormFieldSpec::Reset)
            connect(static_cast<QPushButton *>(w), &QPushButton::clicked, this,
                    [this, form = f.form] { resetForm(form); });
        else if (f.kind == FormFieldSpec::Text || f.kind == FormFieldSpec::Password)
            connect(static_cast<QLineEdit *>(w), &QLineEdit::returnPressed, this,
                    [this, form = f.form] { submitForm(form); });
        if (f.kind == FormFieldSpec::Radio) {
            // Radio buttons of one name in one form exclude each other.
            QButtonGroup *&group = groups[qMakePair(f.form, f.name)];
            if (!group) {
                group = new QButtonGroup(this);
                group->setProperty("form", f.form);
                group->setProperty("name", f.name);
                m_radioGroups << group;
            }
            group->addButton(static_cast<QRadioButton *>(w));
        }
    }
}

bool THTMLViewer::showPage(const QString &html, const QString &folder)
{
    // A page asked for while a large one is being built (by a timer meanwhile) is not shown.
    if (m_building)
        return true;
    clearFields();
    m_folder = folder;
    setSearchPaths(folder.isEmpty() ? QStringList{} : QStringList{folder});
    const bool large = html.size() > largePageChars;
    if (large) {
        if (!showLargePage(html))
            return false;
    } else {
        QList<QWidget *> made;
        m_prepared = preparePage(html, [this, &made](const FormFieldSpec &f) {
            QWidget *w = createField(f, int(made.size()));
            made << w;
            return w->size();
        });
        takeFields(made);
        setHtml(m_prepared.html);
    }
    m_backgroundTile = backgroundTile(m_prepared, m_folder);
    applyPageMargins();
    if (!m_fields.isEmpty() || m_prepared.clearMarks > 0 || !m_prepared.listMarks.isEmpty()) {
        findPlaceholders();
        // A large page's controls were made after it was built: its fields' placeholders take
        // their sizes now (a smaller page's were written with them).
        if (large)
            for (int i = 0; i < m_fields.size(); ++i)
                if (m_fields.at(i) && m_fieldPositions.value(i, -1) >= 0)
                    resizePlaceholder(m_fieldPositions.at(i), m_fields.at(i)->width(), m_fields.at(i)->height());
        hangListMarks();
        adjustClearMarks();
        layoutFields();
    }
    return true;
}

// A large page is prepared and built into a document of its own on another thread, while the
// window goes on painting and the progress is told (OnLoadProgress); what the user types or
// clicks waits, so that the load stays one step for the program. Close requests wait as well,
// and are carried out once the page shows. False when the viewer itself went away meanwhile.
bool THTMLViewer::showLargePage(const QString &html)
{
    struct Job {
        QString html, folder;
        QFont font;
        QString styleSheet;
        qreal margin = 4;
        QTextOption option;
        PreparedPage page;
        BuiltDocument *doc = nullptr;
        std::atomic<int> written{0};
        std::atomic<qint64> passMs{-1};
    };
    auto job = std::make_shared<Job>();
    job->html = html;
    job->folder = m_folder;
    job->font = document()->defaultFont();
    job->styleSheet = document()->defaultStyleSheet();
    job->margin = document()->documentMargin();
    job->option = document()->defaultTextOption();
    QThread *gui = thread();
    QThread *worker = QThread::create([job, gui] {
        QElapsedTimer t;
        t.start();
        job->page = preparePage(job->html, {}, &job->written);
        job->html = QString();
        job->passMs = t.elapsed();
        auto *doc = new BuiltDocument;
        doc->setDefaultFont(job->font);
        doc->setDefaultStyleSheet(job->styleSheet);
        doc->setDocumentMargin(job->margin);
        doc->setDefaultTextOption(job->option);
        doc->loader = [job](int type, const QUrl &name) { return pageResource(type, name, job->folder, job->page); };
        doc->setHtml(job->page.html);
        doc->loader = nullptr;
        doc->moveToThread(gui);
        job->doc = doc;
    });
    // The preparation takes about a quarter of the time; the document is built in one call, so
    // its share is told from the time the preparation took (it takes about three times as long).
    QElapsedTimer sincePrepared;
    auto percent = [&job, &sincePrepared]() -> int {
        const qint64 pass = job->passMs.load();
        if (pass < 0)
            return job->written.load() * 30 / 1000;
        if (!sincePrepared.isValid())
            sincePrepared.start();
        return 30 + int(65 * qMin(1.0, double(sincePrepared.elapsed()) / double(qMax<qint64>(1, 3 * pass))));
    };
    QPointer<THTMLViewer> self(this);
    CloseHold hold;
    QCoreApplication::instance()->installEventFilter(&hold);
    QEventLoop loop;
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer tick;
    tick.setInterval(100);
    connect(&tick, &QTimer::timeout, &loop, [&] {
        if (self)
            emit self->OnLoadProgress(percent());
    });
    m_building = true;
    emit OnLoadProgress(0);
    worker->start();
    tick.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    QCoreApplication::instance()->removeEventFilter(&hold);
    const auto closeHeld = [&hold] {
        for (const QPointer<QWidget> &w : std::as_const(hold.held))
            if (w)
                QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
    };
    if (!self) {
        delete job->doc;
        closeHeld();
        return false;
    }
    m_building = false;
    m_prepared = std::move(job->page);
    // The fields' controls are made here; their placeholders take their sizes in showPage.
    QList<QWidget *> made;
    for (const FormFieldSpec &f : std::as_const(m_prepared.fields))
        if (f.kind != FormFieldSpec::Hidden)
            made << createField(f, int(made.size()));
    takeFields(made);
    job->doc->setParent(this);
    setDocument(job->doc);
    job->doc = nullptr;
    connectLayout();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    emit OnLoadProgress(100);
    closeHeld();
    return true;
}

bool THTMLViewer::showFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    m_documentFile = info.absoluteFilePath();
    return showPage(decodePage(bytes), info.absolutePath());
}

bool THTMLViewer::LoadDocumentFile(const QString &path)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes) || !showFile(path, bytes))
        return false;   // unreadable, or the viewer went away while the page was built
    addToHistory(m_documentFile);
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
    // A title is one line, as a browser shows it: blanks, tabs and line breaks of the page's
    // TITLE, in runs, are one blank, and none stands at either end.
    return collapseWhiteSpace(document()->metaInformation(QTextDocument::DocumentTitle));
}

// The document paints the page's colour only as far down as its text reaches when part of the
// view is repainted alone (a pop-up or a video panel over it closing): the rest of the view
// takes the page's colour here first.
void THTMLViewer::paintEvent(QPaintEvent *e)
{
    if (!m_backgroundTile.isNull()) {
        // The page's background picture, tiled from the page's top left corner, scrolling with it.
        QPainter p(viewport());
        p.setBrushOrigin(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        p.fillRect(e->rect(), QBrush(m_backgroundTile));
    } else {
        const QBrush page = document()->rootFrame()->frameFormat().background();
        if (page.style() == Qt::SolidPattern) {
            QPainter p(viewport());
            p.fillRect(e->rect(), page);
        }
    }
    QTextBrowser::paintEvent(e);
}

// ---- History -----------------------------------------------------------------------------

void THTMLViewer::setHistoryMaxCount(int count)
{
    m_historyMaxCount = qMax(0, count);
    if (m_history.size() > m_historyMaxCount) {
        const bool atStart = m_historyIndex >= m_history.size();
        m_history = m_history.mid(0, m_historyMaxCount);
        const int last = int(m_history.size());
        m_historyIndex = atStart ? last : qMin(m_historyIndex, qMax(0, last - 1));
        emit OnHistoryChange();
    }
}

void THTMLViewer::addToHistory(const QString &path)
{
    if (m_historyMaxCount <= 0)
        return;
    // Going to a new page from an older entry drops the newer ones.
    if (m_historyIndex > 0)
        m_history.remove(0, qMin(m_historyIndex, int(m_history.size())));
    m_historyIndex = 0;
    if (m_history.isEmpty() || m_history.constFirst() != path)
        m_history.prepend(path);
    while (m_history.size() > m_historyMaxCount)
        m_history.removeLast();
    emit OnHistoryChange();
}

void THTMLViewer::setHistoryItemIndex(int index)
{
    if (index < 0 || index >= m_history.size() || index == m_historyIndex)
        return;
    const QString path = m_history.at(index);
    QByteArray bytes;
    if (!readWholeFile(path, bytes))
        return;
    m_historyIndex = index;
    if (!showFile(path, bytes))
        return;   // the viewer went away while the page was built
    emit OnHistoryChange();
}

bool THTMLViewer::LoadHistoryStart(const QString &path)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes) || !showFile(path, bytes))
        return false;   // unreadable, or the viewer went away while the page was built
    m_historyIndex = int(m_history.size());
    emit OnHistoryChange();
    return true;
}

void THTMLViewer::ClearHistory()
{
    if (m_history.isEmpty() && m_historyIndex == 0)
        return;
    m_history.clear();
    m_historyIndex = 0;
    emit OnHistoryChange();
}

// ---- Links -------------------------------------------------------------------------------

QString THTMLViewer::ExpandLinkPath(const QString &target) const
{
    const QString s = linkFileName(target.trimmed());
    if (s.isEmpty())
        return {};
    if (QDir::isAbsolutePath(s))
        return QDir::cleanPath(s);
    const QString base = !m_documentFile.isEmpty() ? QFileInfo(m_documentFile).absolutePath() : m_folder;
    return QDir::cleanPath(QDir(base).absoluteFilePath(s));
}

void THTMLViewer::HotSpotClick(const QString &target)
{
    bool handled = false;
    emit OnHotSpotClick(target, &handled);
    if (!handled)
        followLink(target);
}

void THTMLViewer::followLink(const QString &target)
{
    if (target.isEmpty())
        return;
    if (target.startsWith(QLatin1Char('#'))) {
        scrollToAnchor(target.mid(1));
        return;
    }
    if (isWebAddress(target)) {
        QDesktopServices::openUrl(QUrl(target, QUrl::TolerantMode));
        return;
    }
    const qsizetype hash = target.indexOf(QLatin1Char('#'));
    const QString file = hash >= 0 ? target.left(hash) : target;
    const QString anchor = hash >= 0 ? target.mid(hash + 1) : QString();
    const QString path = ExpandLinkPath(file);
    if (!LoadDocumentFile(path)) {
        Modal::message(QStringLiteral("File not found: ") + file, Modal::Kind::Warning,
                       Modal::Buttons::Ok, this);
        return;
    }
    if (!anchor.isEmpty())
        scrollToAnchor(anchor);
}

// ---- Printing ----------------------------------------------------------------------------

bool THTMLViewer::PrintPages(int from, int to)
{
    QPrinter printer;
    if (!Modal::print(printer, this))
        return false;
    PrintPages(from, to, printer);
    return true;
}

void THTMLViewer::PrintPages(int from, int to, QPrinter &printer)
{
    if (from >= 1 && to >= from)
        printer.setFromTo(from, to);
    document()->print(&printer);
}

// ---- Pictures the viewer draws itself ----------------------------------------------------

QImage THTMLViewer::picture(const QString &name) const { return pictureIn(m_folder, name); }

QVariant THTMLViewer::loadResource(int type, const QUrl &name)
{
    const QVariant r = pageResource(type, name, m_folder, m_prepared);
    return r.isNull() ? QTextBrowser::loadResource(type, name) : r;
}

// ---- Form fields -------------------------------------------------------------------------

QWidget *THTMLViewer::createField(const FormFieldSpec &f, int index)
{
    QWidget *w = nullptr;
    const QFontMetrics fm(font());
    const QString name = f.name.isEmpty() ? QStringLiteral("field%1").arg(index) : f.name;
    switch (f.kind) {
    case FormFieldSpec::Text:
    case FormFieldSpec::Password: {
        auto *e = new QLineEdit(viewport());
        e->setText(f.value);
        if (f.maxLength > 0)
            e->setMaxLength(f.maxLength);
        if (f.kind == FormFieldSpec::Password)
            e->setEchoMode(QLineEdit::Password);
        const int chars = qBound(2, f.size > 0 ? f.size : 20, 200);
        e->resize(chars * fm.averageCharWidth() + 12, e->sizeHint().height());
        w = e;
        break;
    }
    case FormFieldSpec::CheckBox: {
        auto *c = new QCheckBox(viewport());
        c->setChecked(f.checked);
        c->resize(c->sizeHint());
        w = c;
        break;
    }
    case FormFieldSpec::Radio: {
        auto *r = new QRadioButton(viewport());
        r->setChecked(f.checked);
        r->resize(r->sizeHint());
        w = r;
        break;
    }
    case FormFieldSpec::Select: {
        if (f.multiple || f.size > 1) {
            auto *l = new QListWidget(viewport());
            l->setSelectionMode(f.multiple ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
            l->addItems(f.optionTexts);
            for (int i = 0; i < f.optionSelected.size(); ++i)
                if (f.optionSelected.at(i))
                    l->item(i)->setSelected(true);
            const int rows = qMax(f.size, f.multiple ? 4 : 1);
            int wide = 40;
            for (const QString &t : f.optionTexts)
                wide = qMax(wide, fm.horizontalAdvance(t) + 30);
            l->resize(qMin(wide, 600), rows * (fm.height() + 2) + 6);
            w = l;
        } else {
            auto *c = new QComboBox(viewport());
            c->addItems(f.optionTexts);
            const int sel = int(f.optionSelected.indexOf(true));
            c->setCurrentIndex(sel >= 0 ? sel : (f.optionTexts.isEmpty() ? -1 : 0));
            c->resize(c->sizeHint());
            w = c;
        }
        break;
    }
    case FormFieldSpec::TextArea: {
        auto *t = new QPlainTextEdit(viewport());
        t->setPlainText(f.value);
        const int cols = qBound(2, f.cols > 0 ? f.cols : 20, 200);
        const int rows = qBound(1, f.rows > 0 ? f.rows : 2, 100);
        t->resize(cols * fm.averageCharWidth() + 28, rows * fm.lineSpacing() + 12);
        w = t;
        break;
    }
    case FormFieldSpec::Submit:
    case FormFieldSpec::Reset: {
        auto *b = new QPushButton(f.value, viewport());
        b->resize(b->sizeHint());
        w = b;
        break;
    }
    case FormFieldSpec::Image: {
        auto *b = new QPushButton(viewport());
        b->setFlat(true);
        const QImage im = picture(f.src);
        if (!im.isNull()) {
            b->setIcon(QPixmap::fromImage(im));
            b->setIconSize(im.size());
            b->resize(im.size() + QSize(4, 4));
        } else {
            b->setText(f.name.isEmpty() ? QStringLiteral("Submit") : f.name);
            b->resize(b->sizeHint());
        }
        w = b;
        break;
    }
    case FormFieldSpec::Hidden:
        break;
    }
    if (!w)
        return nullptr;
    w->setObjectName(name);
    w->setAccessibleName(f.kind == FormFieldSpec::Submit || f.kind == FormFieldSpec::Reset ? f.value : name);
    w->setEnabled(!f.disabled);
    w->hide();
    return w;
}

QList<QWidget *> THTMLViewer::fieldWidgets() const
{
    QList<QWidget *> out;
    for (const QPointer<QWidget> &w : m_fields)
        out << w.data();
    return out;
}

QStringList THTMLViewer::formEntries(int form, int pressedField) const
{
    QStringList out;
    for (int i = 0; i < m_prepared.fields.size(); ++i) {
        const FormFieldSpec &f = m_prepared.fields.at(i);
        if (f.form != form || f.name.isEmpty() || f.disabled)
            continue;
        QWidget *w = m_fields.value(i);
        auto entry = [&](const QString &value) { out << f.name + QLatin1Char('=') + value; };
        switch (f.kind) {
        case FormFieldSpec::Hidden: entry(f.value); break;
        case FormFieldSpec::Text:
        case FormFieldSpec::Password:
            if (auto *e = qobject_cast<QLineEdit *>(w)) entry(e->text());
            break;
        case FormFieldSpec::TextArea:
            if (auto *t = qobject_cast<QPlainTextEdit *>(w)) entry(t->toPlainText());
            break;
        case FormFieldSpec::CheckBox:
        case FormFieldSpec::Radio:
            if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isChecked()) entry(f.value);
            break;
        case FormFieldSpec::Select:
            if (auto *c = qobject_cast<QComboBox *>(w)) {
                if (c->currentIndex() >= 0) entry(f.optionValues.value(c->currentIndex()));
            } else if (auto *l = qobject_cast<QListWidget *>(w)) {
                for (int k = 0; k < l->count(); ++k)
                    if (l->item(k)->isSelected()) entry(f.optionValues.value(k));
            }
            break;
        case FormFieldSpec::Submit:
            if (i == pressedField) entry(f.value);
            break;
        case FormFieldSpec::Image:
            if (i == pressedField) {
                out << f.name + QStringLiteral(".x=0");
                out << f.name + QStringLiteral(".y=0");
            }
            break;
        case FormFieldSpec::Reset: break;
        }
    }
    return out;
}

void THTMLViewer::submitForm(int form, int pressedField)
{
    const FormSpec spec = form >= 0 && form < m_prepared.forms.size() ? m_prepared.forms.at(form) : FormSpec{};
    emit OnFormSubmit(spec.action, spec.method, formEntries(form, pressedField));
}

void THTMLViewer::resetForm(int form)
{
    for (int i = 0; i < m_prepared.fields.size(); ++i) {
        const FormFieldSpec &f = m_prepared.fields.at(i);
        QWidget *w = m_fields.value(i);
        if (f.form != form || !w)
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w)) e->setText(f.value);
        else if (auto *t = qobject_cast<QPlainTextEdit *>(w)) t->setPlainText(f.value);
        else if (auto *c = qobject_cast<QComboBox *>(w)) {
            const int sel = int(f.optionSelected.indexOf(true));
            c->setCurrentIndex(sel >= 0 ? sel : (c->count() ? 0 : -1));
        } else if (auto *l = qobject_cast<QListWidget *>(w)) {
            for (int k = 0; k < l->count(); ++k) l->item(k)->setSelected(f.optionSelected.value(k));
        } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
            // Exclusive groups refuse to uncheck their checked button directly.
            QButtonGroup *g = r->group();
            if (g) g->setExclusive(false);
            r->setChecked(f.checked);
            if (g) g->setExclusive(true);
        } else if (auto *b = qobject_cast<QCheckBox *>(w)) b->setChecked(f.checked);
    }
}

void THTMLViewer::findPlaceholders()
{
    m_fieldPositions = QList<int>(m_fields.size(), -1);
    m_clearPositions = QList<int>(m_prepared.clearMarks, -1);
    m_markPositions = QList<int>(m_prepared.listMarks.size(), -1);
    // Pictures stand in the text as object replacement characters: only those are looked at.
    QTextDocument *doc = document();
    const QString object(QChar::ObjectReplacementCharacter);
    for (QTextCursor c = doc->find(object); !c.isNull(); c = doc->find(object, c)) {
        const QTextCharFormat cf = c.charFormat();
        if (!cf.isImageFormat())
            continue;
        const QString name = cf.toImageFormat().name();
        int n = PrepTokens::number(name, fieldScheme);
        if (n >= 0 && n < m_fieldPositions.size()) {
            m_fieldPositions[n] = c.selectionStart();
            continue;
        }
        n = PrepTokens::number(name, clearScheme);
        if (n >= 0 && n < m_clearPositions.size()) {
            m_clearPositions[n] = c.selectionStart();
            continue;
        }
        n = PrepTokens::number(name, markScheme);
        if (n >= 0 && n < m_markPositions.size())
            m_markPositions[n] = c.selectionStart();
    }
}

void THTMLViewer::resizePlaceholder(int pos, qreal width, qreal height)
{
    QTextCursor c(document());
    c.setPosition(pos);
    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    QTextImageFormat f = c.charFormat().toImageFormat();
    f.setWidth(width);
    f.setHeight(height);
    c.setCharFormat(f);
}

void THTMLViewer::hangListMarks()
{
    // A marker the page gives is written at the start of its item: the item's first line starts
    // as far to the left as the marker and its space are wide, so that the marker stands in the
    // margin where the text browser draws its own and the text lines up with the lines below.
    QTextDocument *doc = document();
    for (int k = 0; k < m_markPositions.size(); ++k) {
        const int pos = m_markPositions.at(k);
        if (pos < 0)
            continue;
        resizePlaceholder(pos, 0, 0);
        QTextCursor c(doc);
        c.setPosition(pos + 1);
        c.movePosition(QTextCursor::NextCharacter);
        const QFontMetrics fm(c.charFormat().font());
        QTextBlockFormat bf = c.blockFormat();
        bf.setTextIndent(-(fm.horizontalAdvance(m_prepared.listMarks.at(k).text) + fm.horizontalAdvance(QLatin1Char(' '))));
        c.setBlockFormat(bf);
    }
}

namespace {

void collectFloats(QTextFrame *frame, QAbstractTextDocumentLayout *layout, QList<QPair<int, QRectF>> &out)
{
    for (QTextFrame *child : frame->childFrames()) {
        const auto pos = child->frameFormat().position();
        if (pos == QTextFrameFormat::FloatLeft || pos == QTextFrameFormat::FloatRight)
            out.append({int(pos), layout->frameBoundingRect(child)});
        collectFloats(child, layout, out);
    }
}

// The top of the line holding a position, in document coordinates.
qreal lineTop(QTextDocument *doc, int position, QTextLine *lineOut = nullptr)
{
    const QTextBlock b = doc->findBlock(position);
    QTextLayout *l = b.layout();
    if (!l)
        return -1;
    doc->documentLayout()->blockBoundingRect(b);   // makes sure the block is laid out
    const QTextLine line = l->lineForTextPosition(position - b.position());
    if (!line.isValid())
        return -1;
    if (lineOut)
        *lineOut = line;
    return l->position().y() + line.y();
}

} // namespace

void THTMLViewer::adjustClearMarks()
{
    // A BR CLEAR mark stands on a line of its own, after the break. It grows to the height that
    // puts what follows below the floating pictures it clears; where nothing floats beside it,
    // its line goes, as a browser's BR CLEAR adds none. The marks are taken from the last: what
    // changes below a mark does not move it or the pictures that float beside it.
    QTextDocument *doc = document();
    QList<QPair<int, QRectF>> floats;
    bool collected = false, removed = false;
    for (int k = int(m_clearPositions.size()) - 1; k >= 0; --k) {
        const int pos = m_clearPositions.at(k);
        if (pos < 0)
            continue;
        if (!collected) {
            doc->documentLayout()->documentSize();
            collectFloats(doc->rootFrame(), doc->documentLayout(), floats);
            collected = true;
        }
        const qreal top = lineTop(doc, pos);
        const QString kind = m_prepared.clearKinds.value(k);
        qreal bottom = top;
        for (const auto &[side, rect] : std::as_const(floats)) {
            const bool matches = kind == QLatin1String("all")
                || (kind == QLatin1String("left") && side == QTextFrameFormat::FloatLeft)
                || (kind == QLatin1String("right") && side == QTextFrameFormat::FloatRight);
            if (top >= 0 && matches && rect.top() <= top + 1 && rect.bottom() > bottom)
                bottom = rect.bottom();
        }
        if (top >= 0 && bottom > top + 1) {
            resizePlaceholder(pos, 1, std::ceil(bottom - top));
        } else if (doc->characterAt(pos + 1) == QChar::LineSeparator) {
            QTextCursor c(doc);
            c.setPosition(pos + 1);
            c.deleteChar();
            removed = true;
        }
    }
    if (!removed)
        return;
    // The text browser's layout keeps pictures floating below a removed line where they were:
    // the whole page is laid out again. What follows a removed line has moved.
    if (!floats.isEmpty())
        doc->markContentsDirty(0, doc->characterCount());
    findPlaceholders();
}

void THTMLViewer::layoutFields()
{
    if (m_fields.isEmpty())
        return;
    QTextDocument *doc = document();
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (int i = 0; i < m_fields.size(); ++i) {
        QWidget *w = m_fields.at(i);
        if (!w)
            continue;
        const int pos = m_fieldPositions.value(i, -1);
        QTextLine line;
        const qreal top = pos >= 0 ? lineTop(doc, pos, &line) : -1;
        if (top < 0) {
            w->hide();
            continue;
        }
        const QTextBlock b = doc->findBlock(pos);
        const qreal x = b.layout()->position().x() + line.cursorToX(pos - b.position());
        const qreal y = top + line.ascent() - w->height();
        w->move(QPointF(x, y).toPoint() - scroll);
        w->show();
    }
}

void THTMLViewer::resizeEvent(QResizeEvent *e)
{
    QTextBrowser::resizeEvent(e);
    layoutFields();
}

void THTMLViewer::scrollContentsBy(int dx, int dy)
{
    QTextBrowser::scrollContentsBy(dx, dy);
    layoutFields();
}

// ---- Options -----------------------------------------------------------------------------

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
