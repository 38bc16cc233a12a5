// The index page of a publication of 1,000 articles, beside reading the same 1,000 files
// whole in the same run. Prints the best of several rounds of each and their ratio.
//
//   indexpub_bench [rounds]
#include "editor/Edit.h"
#include "platform/TextFiles.h"
#include "frame/Mainf.h"
#include "frame/Compila.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// A page of a few kilobytes: the title in the head, then paragraphs with markup.
QByteArray makeArticle(int n)
{
    QByteArray page = "<HTML>\r\n<HEAD>\r\n<META NAME=\"keywords\" CONTENT=\"benchmark\">\r\n<TITLE>Article "
                      + QByteArray::number(n) + " &amp; notes</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n<H1>Article "
                      + QByteArray::number(n) + "</H1>\r\n";
    for (int p = 0; p < 24; ++p)
        page += "<P>Paragraph " + QByteArray::number(p) + " with <B>bold</B>, <I>italic</I> and a <A HREF=\"art"
                + QByteArray::number((n + p) % 1000) + ".htm\">link</A> to another article.</P>\r\n";
    page += "</BODY>\r\n</HTML>\r\n";
    return page;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;

    QTemporaryDir dir;
    QStringList entries;
    qint64 bytes = 0;
    for (int i = 0; i < 1000; ++i) {
        const QString name = QStringLiteral("art%1.htm").arg(i);
        QFile f(dir.filePath(name));
        const QByteArray page = makeArticle(i);
        if (!f.open(QIODevice::WriteOnly) || f.write(page) != page.size())
            return 1;
        bytes += page.size();
        entries << name;
    }

    initMainGlobals();
    initPublicationGlobals();
    auto *main = new TMain;
    main->resize(1000, 700);
    main->show();
    main->NewPub1Click();
    compilar->setArticleList(ArticleList(entries));
    publicationDir = dir.path() + QLatin1Char('/');
    QCoreApplication::processEvents();

    qint64 bestRead = -1, bestIndex = -1;
    qint64 readTotal = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        for (const QString &e : entries) {
            QByteArray b;
            if (!readWholeFile(publicationDir + e, b))
                return 1;
            readTotal += b.size();
        }
        const qint64 read = t.nsecsElapsed();
        bestRead = bestRead < 0 ? read : std::min(bestRead, read);

        t.restart();
        compilar->indexBtMouseUp();
        const qint64 index = t.nsecsElapsed();
        bestIndex = bestIndex < 0 ? index : std::min(bestIndex, index);

        Tedicion *ed = main->activeEditor();
        if (!ed || !ed->memoText().contains(QLatin1String(">Article 999 &amp; notes</A><P>")))
            return 2;
        ed->closeWithoutAsking();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("index of 1,000 articles (%.1f MB), best of %d rounds\n", bytes / 1048576.0, rounds);
    std::printf("%-34s %10.1f ms\n", "reading the files (readWholeFile)", bestRead / 1e6);
    std::printf("%-34s %10.1f ms\n", "indexPub", bestIndex / 1e6);
    std::printf("%-34s %10.2f\n", "ratio", bestRead > 0 ? double(bestIndex) / bestRead : 0.0);
    if (readTotal == 0)
        return 1;
    for (Tedicion *ed : main->editors())
        ed->closeWithoutAsking();
    delete main;
    return 0;
}
