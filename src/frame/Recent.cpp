/*
 * Keeps the recent-files list and shows it in a tool window. The list widget is the only store:
 * addEntry reads the rows back, passes them through addRecentEntry and puts the result in their
 * place. Opening a row goes to the main window through the global Main, and the handlers that open
 * files run inside guarded. Cancel, Clear and the close button hide the window, so the rows and
 * recFiles outlast it.
 */
#include "frame/Recent.h"

#include "frame/Mainf.h"
#include "platform/Utiles.h"
#include "platform/Application.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSet>

TrecFiles *recFiles = nullptr;

QStringList addRecentEntry(const QStringList &list, const QString &path)
{
    QStringList out;
    out.reserve(list.size() + 1);
    out << path;
    for (const QString &entry : list)
        out << entry;
    // With b, a, # in the list and a as the new path, out is a, b, a, # and kept is a, b. The
    // length has no upper limit here.
    QStringList kept;
    kept.reserve(out.size());
    // An entry survives when it is not "#" and no earlier entry equals it.
    QSet<QString> seen;
    for (const QString &entry : out) {
        if (entry == QLatin1String("#") || seen.contains(entry))
            continue;
        seen.insert(entry);
        kept << entry;
    }
    return kept;
}

TrecFiles::TrecFiles(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("recFiles"));
    setWindowTitle(QStringLiteral("Recent Files"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    f.setBold(true);
    setFont(f);
    setMinimumSize(300, 150);
    resize(300, 178);

    recentFiles = new QListWidget(this);
    recentFiles->setObjectName(QStringLiteral("recentFiles"));
    recentFiles->setAccessibleName(QStringLiteral("Recent files"));
    recentFiles->setUniformItemSizes(true);
    panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto button = [this](const char *name, const QString &caption, const QString &hint) {
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(QString::fromLatin1(name));
        b->resize(77, 27);
        b->setToolTip(hint);
        b->setAccessibleName(caption);
        return b;
    };
    OpenBtn = button("OpenBtn", QStringLiteral("Open"), QStringLiteral("Open selecte file"));
    CancelBtn = button("CancelBtn", QStringLiteral("Cancel"), QString());
    ClearBtn = button("ClearBtn", QStringLiteral("Clear"), QStringLiteral("Clear list"));
    connect(OpenBtn, &QPushButton::clicked, this, [this] { guarded([this] { OpenBtnClick(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { ClearBtnClick(); });
    connect(recentFiles, &QListWidget::itemDoubleClicked, this,
            [this] { guarded([this] { recentFilesDblClick(); }); });

    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    // Qt holds back resize events until a window is shown, so the children are placed here once by
    // hand.
    FormResize();
}

TrecFiles::~TrecFiles()
{
    // Another instance may be the registered one; its pointer must survive this destructor.
    if (recFiles == this)
        recFiles = nullptr;
}

QStringList TrecFiles::entries() const
{
    QStringList out;
    out.reserve(recentFiles->count());
    for (int i = 0; i < recentFiles->count(); ++i)
        out << recentFiles->item(i)->text();
    return out;
}

void TrecFiles::setEntries(const QStringList &list)
{
    recentFiles->clear();
    recentFiles->addItems(list);
}

void TrecFiles::addEntry(const QString &path) { setEntries(addRecentEntry(entries(), path)); }

void TrecFiles::OpenBtnClick()
{
    // A row can be current without being selected, so both are checked. text() returns a copy,
    // which stays valid even if the list is rebuilt during the call.
    QListWidgetItem *it = recentFiles->currentItem();
    if (!it || !it->isSelected() || !Main)
        return;
    Main->OpenHTM(it->text());
}

void TrecFiles::recentFilesDblClick()
{
    // Hiding comes second, so an exception from opening leaves the window up.
    OpenBtnClick();
    hide();
}

void TrecFiles::CancelBtnClick() { hide(); }

void TrecFiles::ClearBtnClick()
{
    recentFiles->clear();
    hide();
}

void TrecFiles::closeEvent(QCloseEvent *e)
{
    hide();
    e->ignore();
}

void TrecFiles::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    FormResize();
}

void TrecFiles::FormResize()
{
    // This resize sends a nested resize event; the lines below then read the corrected size.
    if (width() < 300 || height() < 150)
        resize(qMax(width(), 300), qMax(height(), 150));
    const int w = width(), h = height();
    recentFiles->setGeometry(0, 0, w, h - 40);
    panel->setGeometry(0, h - 40, w, 40);
    // At width 300, (300 - 77) / 2.0 is 111.5, rounded to 112, so Open stands at 22 and Clear at
    // 202. Steps of 90 leave 13 pixels between buttons.
    const int left = nearestInt((w - CancelBtn->width()) / 2.0);
    const int top = (40 - 27) / 2;
    CancelBtn->move(left, top);
    OpenBtn->move(left - 90, top);
    ClearBtn->move(left + 90, top);
}
