// The tags palette window Testilos and its outlines.
#pragma once

#include "markup/CommandTable.h"

#include <QTreeWidget>
#include <QWidget>

class QTabBar;

// The client height of a palette while rolled up.
extern int paletteHeight;

// An outline of the palette. A release runs the row under the pointer with the modifiers of
// that release; Ctrl+click keeps the row selected instead of deselecting it.
class PaletteOutline : public QTreeWidget {
    Q_OBJECT
public:
    explicit PaletteOutline(QWidget *parent = nullptr);

signals:
    void released(QTreeWidgetItem *item, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

class Testilos : public QWidget {
    Q_OBJECT
public:
    explicit Testilos(QWidget *owner);

    PaletteOutline *Ou1 = nullptr;
    PaletteOutline *Ou2 = nullptr;
    QTabBar *TabSet1 = nullptr;

    // Builds both outlines and refills the command lists for the current mode.
    void cargarOut();
    // The minimise button: rolls the palette up to its caption bar, or restores it.
    void toggleRollUp();
    bool rolledUp() const { return m_rolledUp; }
    int clientHeight() const;

    void TabSet1Click(int index);
    void ExpandOutline(QTreeWidgetItem *item);
    void Ou3Click();
    void OuMouseUp(PaletteOutline *outline, QTreeWidgetItem *item, const ShiftState &shift);

protected:
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void fill(PaletteOutline *outline, PaletteTab tab);
    QWidget *m_body = nullptr;
    bool m_rolledUp = false;
};
