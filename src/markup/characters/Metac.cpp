#include "markup/characters/Metac.h"

#include "platform/TextFiles.h"
#include "markup/EditTarget.h"
#include "markup/Maintags.h"
#include "markup/MarkupHost.h"
#include "platform/Application.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>

int charsetHeight = 303;

namespace {

// The widths of the Name, Syntax and Char columns; Description takes the rest of the window.
constexpr int narrowColumn = 51;
constexpr int otherColumns = 150;
constexpr int charsetWidth = 200;
constexpr int charsetTop = 30;
// The last field of a line keeps this many characters.
constexpr int lastFieldLength = 98;

const char16_t *const builtInTable[] = {
        u"Name\tSyntax\tDescription\tChar",
        u"aacute\t&aacute;\ta, acute accent\tá",
        u"Aacute\t&Aacute;\tA, acute accent\tÁ",
        u"acirc\t&acirc;\ta, circumflex accent\tâ",
        u"Acirc\t&Acirc;\tA, circumflex accent\tÂ",
        u"aelig\t&aelig;\tae dipthong (ligature)\tæ",
        u"AElig\t&AElig;\tAE dipthong (ligature)\tÆ",
        u"agrave\t&agrave;\ta, grave accent\tà",
        u"Agrave\t&Agrave;\tA, grave accent\tÀ",
        u"aring\t&aring;\ta, ring\tå",
        u"Aring\t&Aring;\tA, ring\tÅ",
        u"atilde\t&atilde;\ta, tilde\tã",
        u"Atilde\t&Atilde;\tA, tilde\tÃ",
        u"auml\t&auml;\ta, dieresis or umlaut mark\tä",
        u"Auml\t&Auml;\tA, dieresis or umlaut mark\tÄ",
        u"ccedil\t&ccedil;\tc, cedilla\tç",
        u"Ccedil\t&Ccedil;\tC, cedilla\tÇ",
        u"copy\t&copy;\tCopyright\t©",
        u"eacute\t&eacute;\te, acute accent\té",
        u"Eacute\t&Eacute;\tE, acute accent\tÉ",
        u"ecirc\t&ecirc;\te, circumflex accent\tê",
        u"Ecirc\t&Ecirc;\tE, circumflex accent\tÊ",
        u"egrave\t&egrave;\te, grave accent\tè",
        u"Egrave\t&Egrave;\tE, grave accent\tÈ",
        u"eth\t&eth;\teth, Icelandic\tð",
        u"ETH\t&ETH;\tEth, Icelandic\tÐ",
        u"euml\t&euml;\te, dieresis or umlaut mark\të",
        u"Euml\t&Euml;\tE, dieresis or umlaut mark\tË",
        u"iacute\t&iacute;\ti, acute accent\tí",
        u"Iacute\t&Iacute;\tI, acute accent\tÍ",
        u"icirc\t&icirc;\ti, circumflex accent\tî",
        u"Icirc\t&Icirc;\tI, circumflex accent\tÎ",
        u"igrave\t&igrave;\ti, grave accent\tì",
        u"Igrave\t&Igrave;\tI, grave accent\tÌ",
        u"iuml\t&iuml;\ti, dieresis or umlaut mark\tï",
        u"Iuml\t&Iuml;\tI, dieresis or umlaut mark\tÏ",
        u"ntilde\t&ntilde;\tn, tilde\tñ",
        u"Ntilde\t&Ntilde;\tN, tilde\tÑ",
        u"oacute\t&oacute;\to, acute accent\tó",
        u"Oacute\t&Oacute;\tO, acute accent\tÓ",
        u"ocirc\t&ocirc;\to, circumflex accent\tô",
        u"Ocirc\t&Ocirc;\tO, circumflex accent\tÔ",
        u"ograve\t&ograve;\to, grave accent\tò",
        u"Ograve\t&Ograve;\tO, grave accent\tÒ",
        u"oslash\t&oslash;\to, slash\tø",
        u"Oslash\t&Oslash;\tO, slash\tØ",
        u"otilde\t&otilde;\to, tilde\tõ",
        u"Otilde\t&Otilde;\tO, tilde\tÕ",
        u"ouml\t&ouml;\to, dieresis or umlaut mark\tö",
        u"Ouml\t&Ouml;\tO, dieresis or umlaut mark\tÖ",
        u"reg\t&reg;\tRegistered TradeMark\t®",
        u"Szlig\t&szlig;\tsharp s, German (sz ligature)\tß",
        u"thorn\t&thorn;\tthorn, Icelandic\tþ",
        u"THORN\t&THORN;\tTHORN, Icelandic\tÞ",
        u"trade\t&trade;\tTradeMark\t™",
        u"uacute\t&uacute;\tu, acute accent\tú",
        u"Uacute\t&Uacute;\tU, acute accent\tÚ",
        u"ucirc\t&ucirc;\tu, circumflex accent\tû",
        u"Ucirc\t&Ucirc;\tU, circumflex accent\tÛ",
        u"ugrave\t&ugrave;\tu, grave accent\tù",
        u"Ugrave\t&Ugrave;\tU, grave accent\tÙ",
        u"uuml\t&uuml;\tu, dieresis or umlaut mark\tü",
        u"Uuml\t&Uuml;\tU, dieresis or umlaut mark\tÜ",
        u"yacute\t&yacute;\ty, acute accent\tý",
        u"Yacute\t&Yacute;\tY, acute accent\tÝ",
        u"yuml\t&yuml;\ty, dieresis or umlaut mark\tÿ",
};

// A window cannot always be made 0 high (an X server keeps at least 1 pixel): at its smallest
// it counts as rolled up.
bool rolledUpHeight(int h) { return h <= 1; }

} // namespace

// ---- The table ---------------------------------------------------------------------------

QStringList builtInCharsetLines()
{
    QStringList lines;
    for (const char16_t *line : builtInTable)
        lines << QString::fromUtf16(line);
    return lines;
}

QString charsetField(const QStringList &lines, int i, int j)
{
    QString rest = i >= 0 && i < lines.size() ? lines.at(i) : QString();
    QString field;
    for (int k = 0; k <= j; ++k) {
        const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            field = rest.left(lastFieldLength);
        } else {
            field = rest.left(tab);
            rest = rest.mid(tab + 1);
        }
    }
    return field;
}

namespace {

// What of "tabla.txt" the table shows: its first lines, each up to and with the TAB that ends
// its fourth field (the text after it is never shown). The file is read in blocks and only as
// far as those lines go, so that a file of any size costs only them; the rest of a line after
// its fourth field is passed over, not kept. A file that starts with a UTF-16 byte-order mark
// is scanned in 16-bit units.
QByteArray usedPartOf(QFile &file)
{
    constexpr qint64 block = 64 * 1024;
    const QByteArray mark = file.peek(2);
    const bool utf16 = mark == QByteArray("\xFF\xFE", 2) || mark == QByteArray("\xFE\xFF", 2);
    const bool bigEndian = utf16 && uchar(mark.at(0)) == 0xFE;
    const qsizetype unit = utf16 ? 2 : 1;

    QByteArray out, buffer;
    qsizetype at = 0;
    int lines = 0, tabs = 0;
    bool pastFourthField = false, afterCr = false;
    while (lines < charsetTableLines) {
        if (buffer.size() - at < unit) {
            const QByteArray more = file.read(block);
            if (more.isEmpty()) {
                if (!pastFourthField)
                    out += buffer.mid(at);   // a last odd byte stays for the decoder to judge
                break;
            }
            buffer = buffer.mid(at) + more;
            at = 0;
            continue;
        }
        const auto *p = reinterpret_cast<const uchar *>(buffer.constData()) + at;
        const char16_t c = !utf16 ? p[0] : bigEndian ? char16_t(p[0] << 8 | p[1]) : char16_t(p[1] << 8 | p[0]);
        const QByteArrayView bytes(buffer.constData() + at, unit);
        at += unit;
        if (afterCr) {
            afterCr = false;
            if (c == u'\n') {   // the LF of a CR LF
                out += bytes;
                continue;
            }
        }
        if (c == u'\r' || c == u'\n') {
            out += bytes;
            ++lines;
            tabs = 0;
            pastFourthField = false;
            afterCr = c == u'\r';
            continue;
        }
        if (pastFourthField)
            continue;
        out += bytes;
        if (c == u'\t' && ++tabs == 4)
            pastFourthField = true;
    }
    return out;
}

} // namespace

bool readCharsetFile(const QString &path, QStringList &lines)
{
    // Only a regular file is read: a pipe or a device would block the window or never end.
    if (!isRegularFile(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    lines = splitTextLines(usedPartOf(file));
    if (lines.size() > charsetTableLines)
        lines.resize(charsetTableLines);
    return true;
}

QStringList charsetLines(const QString &programDir)
{
    QStringList lines;
    if (readCharsetFile(programDir + QStringLiteral("tabla.txt"), lines))
        return lines;
    return builtInCharsetLines();
}

QChar charsetJumpChar(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        // The keypad's virtual-key codes are those of the small letters "`" to "o".
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return QChar(0x60 + (key - Qt::Key_0));
        switch (key) {
        case Qt::Key_Asterisk: return QChar(0x6A);
        case Qt::Key_Plus: return QChar(0x6B);
        case Qt::Key_Minus: return QChar(0x6D);
        case Qt::Key_Period: return QChar(0x6E);
        case Qt::Key_Comma: return QChar(0x6E);
        case Qt::Key_Slash: return QChar(0x6F);
        default: return QChar();
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QChar(key);
    if (key == Qt::Key_Space)
        return QChar(0x20);
    // Function keys F1 to F24 have the codes 0x70 to 0x87.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return QChar(0x70 + (key - Qt::Key_F1));
    return QChar();
}

int charsetJumpRow(const QStringList &rowNames, QChar c)
{
    if (c.isNull())
        return -1;
    for (int r = 1; r < rowNames.size(); ++r)
        if (rowNames.at(r).startsWith(c, Qt::CaseSensitive))
            return r;
    return -1;
}

void insertEntity(EditTarget &t, const QString &syntax)
{
    t.setSelStart(t.selStart());
    t.replaceSelection(syntax);
}

void placeBeside(QWidget *window, const QList<QWidget *> &shown)
{
    // Each step goes left of the leftmost window still covered; a window that has reached the
    // screen's left edge stays there.
    for (qsizetype step = 0; step <= shown.size(); ++step) {
        const QRect mine = window->frameGeometry();
        const QWidget *over = nullptr;
        for (const QWidget *w : shown)
            if (w && w != window && w->isVisible() && w->frameGeometry().intersects(mine)
                && (!over || w->frameGeometry().left() < over->frameGeometry().left()))
                over = w;
        if (!over || mine.left() <= 0)
            return;
        // A window not shown yet has no frame: it gets one as wide as the other window's.
        const int width = window->isVisible() ? mine.width()
                                              : window->width() + over->frameGeometry().width() - over->width();
        window->move(std::max(0, over->frameGeometry().left() - width), window->y());
    }
}

// ---- The grid ----------------------------------------------------------------------------

CharsetGrid::CharsetGrid(QWidget *parent) : QTableWidget(charsetGridRows - 1, 4, parent) {}

void CharsetGrid::mouseReleaseEvent(QMouseEvent *e)
{
    QTableWidget::mouseReleaseEvent(e);
    // Only the left button inserts; a release over no row (below the last) does nothing.
    if (e->button() != Qt::LeftButton)
        return;
    const int row = rowAt(e->position().toPoint().y());
    if (row >= 0 && viewport()->rect().contains(e->position().toPoint()))
        emit rowReleased(row + 1);
}

void CharsetGrid::keyReleaseEvent(QKeyEvent *e)
{
    QTableWidget::keyReleaseEvent(e);
    // A key held down repeats its press, not its release.
    if (!e->isAutoRepeat())
        emit keyReleased(e->key(), e->modifiers());
}

// ---- The window --------------------------------------------------------------------------

Tmetacaracteres::Tmetacaracteres(QWidget *owner, MarkupHost *host)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_host(host)
{
    setObjectName(QStringLiteral("metacaracteres"));
    setWindowTitle(QStringLiteral("Character set"));
    setAccessibleName(QStringLiteral("Character set"));
    setMinimumWidth(charsetWidth);

    tabla = new CharsetGrid(this);
    tabla->setObjectName(QStringLiteral("tabla"));
    tabla->setAccessibleName(QStringLiteral("Character entities"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    f.setBold(true);
    tabla->setFont(f);
    tabla->horizontalHeader()->setFont(f);
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla->verticalHeader()->hide();
    tabla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabla->verticalHeader()->setDefaultSectionSize(20);
    tabla->horizontalHeader()->setSectionsMovable(true);
    tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tabla->horizontalHeader()->setHighlightSections(false);
    // The columns are as wide as what they hold (see fitColumns), which is wider than the
    // window: the grid scrolls sideways.
    tabla->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabla->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tabla->setWordWrap(false);
    // Lines between the columns, none between the rows.
    tabla->setShowGrid(false);
    tabla->setStyleSheet(QStringLiteral("QTableView::item { border-right: 1px solid #a0a0a0; }"));
    for (int r = 0; r < tabla->rowCount(); ++r)
        for (int c = 0; c < tabla->columnCount(); ++c)
            tabla->setItem(r, c, new QTableWidgetItem);
    tabla->setHorizontalHeaderLabels({QString(), QString(), QString(), QString()});

    connect(tabla, &CharsetGrid::rowReleased, this, [this](int row) { guarded([&] { tablaMouseUp(row); }); });
    connect(tabla, &CharsetGrid::keyReleased, this,
            [this](int key, Qt::KeyboardModifiers m) { guarded([&] { tablaKeyUp(key, m); }); });

    Memo1 = builtInCharsetLines();
    // 330 pixels with the caption bar: a client height of 303.
    resize(charsetWidth, 303);
    FormCreate(owner);
}

void Tmetacaracteres::FormCreate(QWidget *owner)
{
    tabla->setColumnWidth(0, narrowColumn);
    tabla->setColumnWidth(1, narrowColumn);
    tabla->setColumnWidth(2, width() - otherColumns);
    tabla->setColumnWidth(3, narrowColumn);
    // At the right edge of the main window's client area.
    const int left = owner ? owner->x() + owner->width() - width() : 0;
    move(left, charsetTop);
    charsetHeight = 303;
}

QString Tmetacaracteres::carga(int i, int j) const { return charsetField(Memo1, i, j); }

void Tmetacaracteres::cargarTabla()
{
    QStringList header;
    for (int j = 0; j < 4; ++j)
        header << carga(0, j);
    tabla->setHorizontalHeaderLabels(header);
    for (int i = 1; i < charsetTableLines; ++i)
        for (int j = 0; j < 4; ++j)
            tabla->item(i - 1, j)->setText(carga(i, j));
    fitColumns();
}

void Tmetacaracteres::fitColumns()
{
    // The widths the window was designed with (51, 51, the rest, 51) are too narrow for the
    // entities and descriptions in any font at hand: every column is at least as wide as the
    // widest text it holds, its header included.
    const int designed[4] = {narrowColumn, narrowColumn, width() - otherColumns, narrowColumn};
    for (int c = 0; c < 4; ++c) {
        const int needed = std::max(tabla->contentsWidth(c), tabla->horizontalHeader()->sectionSizeHint(c));
        if (c == 2)
            m_descriptionWidth = needed;
        tabla->setColumnWidth(c, std::max(designed[c], needed));
    }
}

QString Tmetacaracteres::cell(int gridRow, int column) const
{
    if (gridRow == 0) {
        const QTableWidgetItem *h = tabla->horizontalHeaderItem(column);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem *it = tabla->item(gridRow - 1, column);
    return it ? it->text() : QString();
}

int Tmetacaracteres::currentGridRow() const
{
    const int r = tabla->currentRow();
    return r < 0 ? 0 : r + 1;
}

void Tmetacaracteres::insertRow(int gridRow)
{
    // Only while an editing window is open.
    if (!m_host || !m_host->target() || gridRow < 1)
        return;
    // The Syntax column, wherever the user has dragged it.
    const QString syntax = cell(gridRow, 1);
    // An empty row inserts nothing and leaves the selection as it is.
    if (syntax.isEmpty())
        return;
    m_host->edit([&](EditTarget &t) { insertEntity(t, syntax); });
}

void Tmetacaracteres::tablaMouseUp(int gridRow)
{
    if (gridRow >= 1)
        tabla->setCurrentCell(gridRow - 1, qMax(0, tabla->currentColumn()));
    insertRow(gridRow);
}

void Tmetacaracteres::tablaKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        insertRow(currentGridRow());
        return;
    }
    QStringList names;
    names.reserve(charsetGridRows);
    for (int r = 0; r < charsetGridRows; ++r)
        names << cell(r, 0);
    const int row = charsetJumpRow(names, charsetJumpChar(key, modifiers));
    if (row < 1)
        return;
    tabla->setCurrentCell(row - 1, qMax(0, tabla->currentColumn()));
    tabla->scrollToItem(tabla->item(row - 1, 0));
}

int Tmetacaracteres::clientHeight() const { return rolledUpHeight(height()) ? 0 : height(); }

void Tmetacaracteres::rollUp()
{
    const int h = clientHeight();
    int newHeight = charsetHeight;
    if (h != 0) {
        charsetHeight = h;
        newHeight = 0;
    }
    resize(charsetWidth, newHeight);
    move(x(), charsetTop);
}

void Tmetacaracteres::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The table is read afresh every time the window goes from hidden to shown.
    if (e->spontaneous())
        return;
    Memo1 = m_host ? charsetLines(m_host->programFolder()) : builtInCharsetLines();
    cargarTabla();
    // A tags palette in the same place keeps it: the window goes beside it.
    QList<QWidget *> palettes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("Testilos"))
            palettes << w;
    placeBeside(this, palettes);
}

void Tmetacaracteres::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    tabla->setGeometry(rect());
    // The description takes the rest of the window, and never less than its text.
    tabla->setColumnWidth(2, std::max(width() - otherColumns, m_descriptionWidth));
}

void Tmetacaracteres::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Minimising rolls the window up to its caption bar, or down again.
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        rollUp();
    }
}
