/*
 * Builds the find and replace dialogs and carries out their searches on the window's editor,
 * Memo1. A button emits a signal, the window's slot passes the sending dialog to Find or Replace,
 * and the handler takes one snapshot of it through fields(). Matching is left to the Memosrch
 * functions, which work on character offsets; the handlers turn the offsets into cursor moves and
 * edits. createFindDialogs has to run before the other window methods here, since they use the two
 * dialog pointers unchecked.
 */
#include "editor/Finddlg.h"

#include "editor/Edit.h"
#include "platform/Utiles.h"
#include "editor/CommandScope.h"
#include "platform/Application.h"
#include "platform/Modal.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

QString cannotFindMessage(const QString &findText)
{
    return QStringLiteral("Cannot find \"") + findText + QStringLiteral("\".");
}

// A 1920 by 1080 screen gives the point (480, 360).
QPoint findDialogPosition(const QSize &screen)
{
    return {nearestInt(screen.width() / 4.0), nearestInt(screen.height() / 3.0)};
}

// ---- The dialogs -------------------------------------------------------------------------

namespace {

// Returns w with its own type, so a control can be created, named and stored in one expression.
template <typename W>
W *named(W *w, const char *name, const QString &accessible)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setAccessibleName(accessible);
    return w;
}

// Turns a caption with a shortcut mark into readable text: "Fi&nd what:" becomes "Find what:". The
// caption is taken by value because remove() changes it in place.
QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

} // namespace

// Without the replace rows, m_replaceWith, m_replace and m_replaceAll stay null.
TFindDialog::TFindDialog(QWidget *parent) : TFindDialog(parent, false) {}

TFindDialog::TFindDialog(QWidget *parent, bool withReplace) : QDialog(parent)
{
    setObjectName(withReplace ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    setWindowTitle(withReplace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    setAccessibleName(windowTitle());
    setModal(false);

    auto *grid = new QGridLayout(this);
    auto row = [&](int r, const QString &caption, QLineEdit *edit) {
        auto *label = new QLabel(caption, this);
        // The buddy makes the label's shortcut letter move the focus to the edit.
        label->setBuddy(edit);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
    };
    const QString findCaption = QStringLiteral("Fi&nd what:");
    findWhat = named(new QLineEdit(this), "findWhat", plain(findCaption));
    row(0, findCaption, findWhat);
    findNext = named(new QPushButton(QStringLiteral("&Find Next"), this), "findNext", QStringLiteral("Find Next"));
    findNext->setDefault(true);
    grid->addWidget(findNext, 0, 2);

    // r is the next free grid row. The options and Cancel land in row 1 of the find dialog and in
    // row 3 of the replace dialog, after its two extra button rows.
    int r = 1;
    if (withReplace) {
        const QString replaceCaption = QStringLiteral("Re&place with:");
        m_replaceWith = named(new QLineEdit(this), "replaceWith", plain(replaceCaption));
        row(r, replaceCaption, m_replaceWith);
        m_replace = named(new QPushButton(QStringLiteral("&Replace"), this), "replace", QStringLiteral("Replace"));
        grid->addWidget(m_replace, r++, 2);
        m_replaceAll = named(new QPushButton(QStringLiteral("Replace &All"), this), "replaceAll", QStringLiteral("Replace All"));
        grid->addWidget(m_replaceAll, r++, 2);
    }

    auto *checks = new QVBoxLayout;
    wholeWord = named(new QCheckBox(QStringLiteral("Match &whole word only"), this), "wholeWord",
                      QStringLiteral("Match whole word only"));
    matchCase = named(new QCheckBox(QStringLiteral("Match &case"), this), "matchCase", QStringLiteral("Match case"));
    checks->addWidget(wholeWord);
    checks->addWidget(matchCase);
    checks->addStretch();

    auto *direction = named(new QGroupBox(QStringLiteral("Direction"), this), "direction", QStringLiteral("Direction"));
    auto *dirRow = new QHBoxLayout(direction);
    // Both radio buttons have the group box as parent, which makes them exclude each other. One is
    // checked from the start, so fields() needs to read only directionDown.
    directionUp = named(new QRadioButton(QStringLiteral("&Up"), direction), "directionUp", QStringLiteral("Up"));
    directionDown = named(new QRadioButton(QStringLiteral("&Down"), direction), "directionDown", QStringLiteral("Down"));
    directionDown->setChecked(true);
    dirRow->addWidget(directionUp);
    dirRow->addWidget(directionDown);

    auto *options = new QHBoxLayout;
    options->addLayout(checks);
    options->addWidget(direction);
    grid->addLayout(options, r, 0, 1, 2);
    cancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cancel", QStringLiteral("Cancel"));
    // An auto-default button takes over the Enter key when it has the focus. Switching that off
    // here and for the replace buttons keeps Enter on Find Next.
    cancel->setAutoDefault(false);
    grid->addWidget(cancel, r, 2, Qt::AlignTop);
    for (QPushButton *b : {m_replace, m_replaceAll})
        if (b)
            b->setAutoDefault(false);

    // Tab goes through the fields and options first, then the buttons.
    QList<QWidget *> order{findWhat};
    if (m_replaceWith)
        order << m_replaceWith;
    order << wholeWord << matchCase << directionUp << directionDown << findNext;
    if (m_replace)
        order << m_replace << m_replaceAll;
    order << cancel;
    // Each call links one pair, so the pairs must be set from first to last for the chain to hold.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    connect(findNext, &QPushButton::clicked, this, &TFindDialog::findRequested);
    // reject() hides the dialog without deleting it, so its texts and options are there at the
    // next showing.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

FindFields TFindDialog::fields() const
{
    FindFields f;
    f.findText = findWhat->text();
    f.options.down = directionDown->isChecked();
    f.options.matchCase = matchCase->isChecked();
    f.options.wholeWord = wholeWord->isChecked();
    return f;
}

// Also serves a dialog that is already open: it is moved back to topLeft, and raise() and
// activateWindow() bring it to the front.
void TFindDialog::showAt(const QPoint &topLeft)
{
    move(topLeft);
    show();
    raise();
    activateWindow();
}

// The base constructor has to get true, because the connections below need the replace buttons to
// exist.
TReplaceDialog::TReplaceDialog(QWidget *parent) : TFindDialog(parent, true)
{
    connect(m_replace, &QPushButton::clicked, this, [this] { emit replaceRequested(false); });
    connect(m_replaceAll, &QPushButton::clicked, this, [this] { emit replaceRequested(true); });
}

// Being virtual, this also runs when Find reads a replace dialog through a TFindDialog pointer;
// the replacement text is then filled in but not used.
FindFields TReplaceDialog::fields() const
{
    FindFields f = TFindDialog::fields();
    f.replaceText = m_replaceWith->text();
    return f;
}

// ---- The editing window's handlers -------------------------------------------------------

namespace {

// Leaves c without a selection, right after the new text or at the gap left by the removed one.
// Going down, the search that follows therefore starts beyond the replacement.
void replaceSelection(QTextCursor &c, const QString &replacement)
{
    if (replacement.isEmpty())
        c.removeSelectedText();
    else
        c.insertText(replacement);
}

} // namespace

// The window is the parent of both dialogs and so deletes them. The replace dialog needs two
// connections: Find Next comes through the inherited signal, the replace buttons through its own.
void Tedicion::createFindDialogs()
{
    FindDialog1 = new TFindDialog(this);
    ReplaceDialog1 = new TReplaceDialog(this);
    connect(FindDialog1, &TFindDialog::findRequested, this, [this] { guarded([this] { Find(FindDialog1); }); });
    connect(ReplaceDialog1, &TFindDialog::findRequested, this, [this] { guarded([this] { Find(ReplaceDialog1); }); });
    connect(ReplaceDialog1, &TReplaceDialog::replaceRequested, this,
            [this](bool all) { guarded([this, all] { Replace(ReplaceDialog1, all); }); });
}

void Tedicion::showFindDialog(TFindDialog *dialog)
{
    const QScreen *s = screen();
    // Without a screen the size is the invalid QSize(), -1 by -1, which puts the dialog at about
    // the origin.
    dialog->showAt(findDialogPosition(s ? s->geometry().size() : QSize()));
}

void Tedicion::Buscar1Click()
{
    showFindDialog(FindDialog1);
    Buscarsiguiente1->setEnabled(true);
}

// Works while the find dialog is hidden, since the controls keep their values.
void Tedicion::FindNext1Click() { Find(FindDialog1); }

void Tedicion::Buscaryreemplazar1Click() { showFindDialog(ReplaceDialog1); }

void Tedicion::Find(TFindDialog *sender)
{
    // A page still coming in is searched whole: the rest goes in first.
    finishLoading();
    const FindFields f = sender->fields();
    // A hidden dialog cannot serve as the message's parent, so the window takes its place. The
    // cast gives both branches one pointer type.
    if (!memoSearch(Memo1, f.findText, f.options))
        Modal::message(cannotFindMessage(f.findText), Modal::Kind::Information, Modal::Buttons::Ok,
                       sender->isVisible() ? static_cast<QWidget *>(sender) : this);
}

// Replace changes the selection if it is a hit and then selects the next hit, so a first click
// with no hit selected only searches. Replace All works from the selection onwards in the chosen
// direction and does not wrap round.
void Tedicion::Replace(TReplaceDialog *sender, bool all)
{
    finishLoading();
    const FindFields f = sender->fields();
    const QString &find = f.findText;
    if (find.isEmpty()) {
        if (!all)
            Modal::message(cannotFindMessage(find), Modal::Kind::Information, Modal::Buttons::Ok, sender);
        return;
    }
    QTextDocument *doc = Memo1->document();
    // textCursor() returns a copy; moving it does not move the editor's cursor until setTextCursor
    // is called.
    QTextCursor sel = Memo1->textCursor();
    const int selStart = sel.selectionStart();
    const int selLength = sel.selectionEnd() - selStart;

    if (!all) {
        // The selection is replaced only when it is an occurrence under the dialog's options;
        // it is judged with the two characters on either side of it, not the whole page.
        if (selLength == find.size()) {
            // Two characters are enough to hold a surrogate pair, the longest neighbour the whole
            // word test looks at. A selection at 10 of length 3 gives the range 8 to 15, with the
            // selection at offset 2; one at 1 starts the range at 0, with offset 1. The upper
            // limit is the last valid cursor position.
            const int from = qMax(0, selStart - 2);
            QTextCursor around(doc);
            around.setPosition(from);
            around.setPosition(qMin(selStart + selLength + 2, int(doc->characterCount()) - 1), QTextCursor::KeepAnchor);
            if (selectionIsHit(around.selectedText(), selStart - from, selLength, find, f.options)) {
                replaceSelection(sel, f.replaceText);
                // memoSearch below starts from the editor's own cursor, so the new position must
                // be handed over first.
                Memo1->setTextCursor(sel);
            }
        }
        if (!memoSearch(Memo1, find, f.options))
            Modal::message(cannotFindMessage(find), Modal::Kind::Information, Modal::Buttons::Ok, sender);
        return;
    }

    // Replace All: every occurrence is found in the text as it stands, then all are replaced in
    // one edit block of the editor. The occurrences of one line are replaced together (one edit
    // per line), going from the last line to the first so that the offsets stay good.
    CommandScope scope(this);
    // The raw text has one character for each document position, so offsets in it serve directly
    // as cursor positions. It stays as it was while the document changes.
    const QString buffer = doc->toRawText();
    const QList<qsizetype> hits = replaceAllHits(buffer, selStart, selLength, find, f.options);
    if (hits.isEmpty())
        return;
    const qsizetype n = find.size();
    const qsizetype r = f.replaceText.size();
    QTextCursor c(doc);
    c.beginEditBlock();
    // Each pass takes the hits first to last that have no paragraph separator between them. With
    // hits at 2, 6 and 20, a find length of 3 and a break at 10, the first pass replaces 20 to 23
    // and the second 2 to 9.
    for (qsizetype last = hits.size() - 1; last >= 0;) {
        qsizetype first = last;
        while (first > 0 && !QStringView(buffer).mid(hits.at(first - 1) + n, hits.at(first) - hits.at(first - 1) - n)
                                 .contains(QChar::ParagraphSeparator))
            --first;
        const qsizetype from = hits.at(first), to = hits.at(last) + n;
        QList<qsizetype> inLine = hits.mid(first, last - first + 1);
        // applyReplacements gets only the slice that begins at from, so the offsets must count
        // from there: 2 and 6 become 0 and 4.
        for (qsizetype &h : inLine)
            h -= from;
        c.setPosition(int(from));
        c.setPosition(int(to), QTextCursor::KeepAnchor);
        replaceSelection(c, applyReplacements(QStringView(buffer).mid(from, to - from), inLine, n, f.replaceText));
        last = first - 1;
    }
    c.endEditBlock();
    // The caret stands after the replacement made last: the last one going down, the first one
    // going up.
    const qsizetype last = f.options.down ? hits.size() - 1 : 0;
    // Every hit before this one has shifted it by r - n. With hits 2, 6 and 20, n = 3 and r = 5,
    // the caret goes to 20 + 2 * 2 + 5 = 29 going down, and to 2 + 0 + 5 = 7 going up.
    c.setPosition(int(hits.at(last) + last * (r - n) + r));
    Memo1->setTextCursor(c);
}
