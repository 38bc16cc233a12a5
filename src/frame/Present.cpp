/*
 * Builds the about box, a frameless black dialog of fixed size with a yellow title and a Close
 * button, and centres it on its screen. With no title bar, Close or Escape ends it.
 */
#include "frame/Present.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

Tpresenta *presenta = nullptr;

Tpresenta::Tpresenta(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("presenta"));
    setFixedSize(321, 182);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Velorin HTML Editor 1.4"), this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(19);
    f.setBold(true);
    title->setFont(f);
    QPalette tp = title->palette();
    tp.setColor(QPalette::WindowText, Qt::yellow);
    title->setPalette(tp);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(title);
    layout->addStretch(1);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    close->setDefault(true);
    close->setAccessibleName(QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignHCenter);

    if (QScreen *s = screen()) {
        // The geometry carries the screen's own origin, so this also works on a second monitor. On
        // a 1920 x 1080 screen at 0,0 the centre is 959,539, and taking off 160,91 puts the corner
        // at 799,448.
        const QRect g = s->geometry();
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
}
