// The editing window: one per page, a child window of the main window holding the page source
// in Memo1 and the rendered page in Viewer (one of the two visible at a time).
#pragma once

#include <QMdiSubWindow>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStackedWidget;
class THTMLViewer;
class TMain;

class Tedicion : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit Tedicion(TMain *owner);
    ~Tedicion() override;

    QPlainTextEdit *Memo1 = nullptr;
    QLineEdit *nombre = nullptr;      // the document's path; "nombre" means untitled
    THTMLViewer *Viewer = nullptr;

    bool modified = false;

    // The window's menus: File (replaces the frame's File menu while active) and the group of
    // Edit, Style, Insert, Table and Form (between the frame's Publication and View menus).
    QMenu *Archivo1 = nullptr, *Edicin1 = nullptr, *Style1 = nullptr, *Insert1 = nullptr,
          *Table1 = nullptr, *Form1 = nullptr;
    QList<QMenu *> groupMenus() const;

    // Whether the source (not the rendered page) is shown.
    bool showsSource() const;

    // Applies the editor appearance globals to Memo1.
    void applyEditorAppearance();

    void Grabar1Click();

    // The window became the active one (makes the page's folder current).
    void activated();
    // The close question: true when the window may close.
    virtual bool mayClose();
    // Closes the window without asking (the program is ending).
    void closeWithoutAsking();
    // The frame updates when the window closes.
    void FormClose();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QStackedWidget *m_stack = nullptr;
    bool m_closeWithoutAsking = false;
};
