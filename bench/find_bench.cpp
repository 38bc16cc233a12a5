// Find and replace on a 10 MB page in an editing window, side by side with the same work done
// by QString on the page's text, in one run:
//   Replace All of a frequent word   vs  QString::replace
//   Find Next of the page's last word vs QString::indexOf
// Both with the dialogs' default options (down, any case, not whole words). For scale it also
// times the floor the editor itself sets: the same replacements made on a bare QPlainTextEdit
// as one edit block of cursor edits, one per occurrence.
//
//   find_bench [rounds]
#include "editor/Edit.h"
#include "editor/Finddlg.h"
#include "frame/Mainf.h"
#include "frame/Recent.h"
#include "platform/Modal.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Answers the size information box that a page this large brings up.
class OkToEverything : public Modal::Handler {
public:
    Modal::Answer message(QWidget *, const QString &, const QString &, Modal::Kind, Modal::Buttons) override
    {
        ++messages;
        return Modal::Answer::Ok;
    }
    bool input(QWidget *, const QString &, const QString &, QString &) override { return false; }
    Modal::FileAnswer file(QWidget *, const Modal::FileRequest &) override { return {}; }
    bool color(QWidget *, QColor &) override { return false; }
    bool font(QWidget *, QFont &) override { return false; }
    bool print(QWidget *, QPrinter &) override { return false; }
    bool dialog(QDialog &) override { return false; }
    int messages = 0;
};

const QString frequent = QStringLiteral("bold");
const QString replacement = QStringLiteral("strong");
const QString lastWord = QStringLiteral("Zanzibar");

QByteArray makePage(qint64 size)
{
    QByteArray page = "<HTML>\r\n<HEAD>\r\n<TITLE>Benchmark page</TITLE>\r\n</HEAD>\r\n<BODY>\r\n";
    int n = 0;
    while (page.size() < size - 40) {
        page += "<P>Paragraph " + QByteArray::number(n++) +
                " with <B>bold</B>, <I>italic</I> and a <A HREF=\"page.htm\">link</A>.</P>\r\n";
        if (n % 7 == 0)
            page += "\r\n";
    }
    page += "<P>" + lastWord.toUtf8() + "</P>\r\n</BODY>\r\n</HTML>\r\n";
    return page;
}

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

void caretAtStart(Tedicion *ed)
{
    QTextCursor c = ed->Memo1->textCursor();
    c.setPosition(0);
    ed->Memo1->setTextCursor(c);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.htm"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(makePage(10 * 1024 * 1024));
    }
    OkToEverything answers;
    Modal::install(&answers);
    initMainGlobals();
    auto *main = new TMain;
    recFiles = new TrecFiles(main);
    main->resize(800, 600);
    main->show();
    QCoreApplication::processEvents();
    main->OpenHTM(file);
    QCoreApplication::processEvents();
    Tedicion *ed = main->activeEditor();
    if (!ed)
        return 1;
    const QString original = ed->memoText();
    QString expected = original;
    expected.replace(frequent, replacement, Qt::CaseInsensitive);
    const qsizetype hits = original.count(frequent, Qt::CaseInsensitive);
    const qsizetype lastAt = original.indexOf(lastWord, 0, Qt::CaseInsensitive);

    ed->FindDialog1->findWhat->setText(lastWord);
    ed->ReplaceDialog1->findWhat->setText(frequent);
    ed->ReplaceDialog1->replaceWith()->setText(replacement);
    const int messagesBefore = answers.messages;

    QPlainTextEdit bare;
    bare.setUndoRedoEnabled(false);
    bare.resize(800, 600);
    bare.show();
    QList<qsizetype> bareHits;
    for (qsizetype at = original.indexOf(frequent, 0, Qt::CaseInsensitive); at >= 0;
         at = original.indexOf(frequent, at + frequent.size(), Qt::CaseInsensitive))
        bareHits << at;

    QList<double> replaceMs, qreplaceMs, bareMs, findMs, indexOfMs;
    for (int i = 0; i < rounds; ++i) {
        // Replace All, then Undo (not timed) to bring the page back for the next round.
        caretAtStart(ed);
        QElapsedTimer t;
        t.start();
        ed->Replace(ed->ReplaceDialog1, true);
        QCoreApplication::processEvents();
        replaceMs << ms(t);
        if (ed->memoText() != expected) {
            std::fprintf(stderr, "Replace All gave a different text\n");
            return 1;
        }
        ed->Deshacer1Click();
        QCoreApplication::processEvents();
        if (ed->memoText() != original) {
            std::fprintf(stderr, "Undo did not bring the page back\n");
            return 1;
        }

        QString s = original;
        s.detach();
        t.start();
        s.replace(frequent, replacement, Qt::CaseInsensitive);
        qreplaceMs << ms(t);

        bare.setPlainText(original);
        QCoreApplication::processEvents();
        t.start();
        QTextCursor c(bare.document());
        c.beginEditBlock();
        for (qsizetype k = bareHits.size() - 1; k >= 0; --k) {
            c.setPosition(int(bareHits.at(k)));
            c.setPosition(int(bareHits.at(k) + frequent.size()), QTextCursor::KeepAnchor);
            c.insertText(replacement);
        }
        c.endEditBlock();
        QCoreApplication::processEvents();
        bareMs << ms(t);

        // Find Next of the last word from the start of the page.
        caretAtStart(ed);
        t.start();
        ed->FindNext1Click();
        QCoreApplication::processEvents();
        findMs << ms(t);
        if (ed->Memo1->textCursor().selectionStart() != lastAt) {
            std::fprintf(stderr, "Find Next did not select the last word\n");
            return 1;
        }

        t.start();
        const qsizetype at = original.indexOf(lastWord, 0, Qt::CaseInsensitive);
        indexOfMs << ms(t);
        if (at != lastAt)
            return 1;
    }
    if (answers.messages != messagesBefore) {
        std::fprintf(stderr, "a message box came up while measuring\n");
        return 1;
    }

    const double bm = median(bareMs);
    const double rm = median(replaceMs), qm = median(qreplaceMs), fm = median(findMs), im = median(indexOfMs);
    std::printf("10 MB page (%lld characters), median of %d rounds\n", (long long)original.size(), rounds);
    std::printf("%-44s %10s\n", "", "time (ms)");
    std::printf("%-44s %10.1f\n", qPrintable(QStringLiteral("Replace All \"%1\" by \"%2\" (%3 hits)").arg(frequent, replacement).arg(hits)), rm);
    std::printf("%-44s %10.1f\n", "QString::replace", qm);
    std::printf("%-44s %10.2f\n", "ratio", qm > 0 ? rm / qm : 0.0);
    std::printf("%-44s %10.1f\n", "  bare QPlainTextEdit, one edit per hit", bm);
    std::printf("%-44s %10.2f\n", "  its ratio to QString::replace", qm > 0 ? bm / qm : 0.0);
    std::printf("%-44s %10.1f\n", qPrintable(QStringLiteral("Find Next \"%1\" (the last word)").arg(lastWord)), fm);
    std::printf("%-44s %10.1f\n", "QString::indexOf", im);
    std::printf("%-44s %10.2f\n", "ratio", im > 0 ? fm / im : 0.0);

    for (Tedicion *e : main->editors())
        e->closeWithoutAsking();
    delete main;
    Modal::install(nullptr);
    return 0;
}
