#include "editor/Edit.h"

#include "frame/Mainf.h"
#include "platform/Application.h"
#include "platform/THTMLViewer.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>

Tedicion::Tedicion(TMain *owner) : QMdiSubWindow(nullptr)
{
    setObjectName(QStringLiteral("edicion"));
    setAttribute(Qt::WA_DeleteOnClose);
    Q_UNUSED(owner);

    auto *body = new QWidget(this);
    m_stack = new QStackedWidget(body);
    Memo1 = new QPlainTextEdit(m_stack);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(false);
    Viewer = new THTMLViewer(m_stack);
    Viewer->setObjectName(QStringLiteral("Viewer"));
    m_stack->addWidget(Memo1);
    m_stack->addWidget(Viewer);
    m_stack->setCurrentWidget(Memo1);
    nombre = new QLineEdit(QStringLiteral("nombre"), body);
    nombre->setObjectName(QStringLiteral("nombre"));
    nombre->hide();
    setWidget(m_stack);

    Archivo1 = new QMenu(QStringLiteral("&File"), this);
    Archivo1->setObjectName(QStringLiteral("Archivo1"));
    Edicin1 = new QMenu(QStringLiteral("&Edit"), this);
    Edicin1->setObjectName(QStringLiteral("Edicin1"));
    Style1 = new QMenu(QStringLiteral("&Style"), this);
    Style1->setObjectName(QStringLiteral("Style1"));
    Insert1 = new QMenu(QStringLiteral("&Insert"), this);
    Insert1->setObjectName(QStringLiteral("Insert1"));
    Table1 = new QMenu(QStringLiteral("&Table"), this);
    Table1->setObjectName(QStringLiteral("Table1"));
    Form1 = new QMenu(QStringLiteral("F&orm"), this);
    Form1->setObjectName(QStringLiteral("Form1"));

    applyEditorAppearance();

    Style1->addSeparator();
    Preferences1 = Style1->addAction(QStringLiteral("Preferences..."));
    Preferences1->setObjectName(QStringLiteral("Preferences1"));
    Preferences1->setStatusTip(QStringLiteral("Choose the preview browser, the HTML 3.0 options and the style"));
    connect(Preferences1, &QAction::triggered, this, [this] { guarded([this] { Preferences1Click(); }); });
}

void Tedicion::Preferences1Click()
{
    if (Main)
        Main->Preferences1Click();
}

Tedicion::~Tedicion() = default;

QList<QMenu *> Tedicion::groupMenus() const { return {Edicin1, Style1, Insert1, Table1, Form1}; }

bool Tedicion::showsSource() const { return m_stack->currentWidget() == Memo1; }

void Tedicion::applyEditorAppearance()
{
    QFont f(editorFontName);
    f.setPointSize(editorFontSize);
    f.setBold(editorFontStyle.bold);
    f.setItalic(editorFontStyle.italic);
    f.setUnderline(editorFontStyle.underline);
    f.setStrikeOut(editorFontStyle.strikeOut);
    Memo1->setFont(f);
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Text, editorFontColor);
    p.setColor(QPalette::Base, editorBackColor);
    Memo1->setPalette(p);
}

void Tedicion::Grabar1Click() {}

void Tedicion::activated() {}

bool Tedicion::mayClose() { return true; }

void Tedicion::closeWithoutAsking()
{
    m_closeWithoutAsking = true;
    close();
}

void Tedicion::FormClose()
{
    if (!Main)
        return;
    if (Main->editors().size() <= 1)
        Main->lastEditorClosed();
}

void Tedicion::closeEvent(QCloseEvent *e)
{
    if (!m_closeWithoutAsking && !mayClose()) {
        e->ignore();
        return;
    }
    FormClose();
    QMdiSubWindow::closeEvent(e);
}
