// The character-set window: the table of character entities (built in, or "tabla.txt" from the
// program folder), a click or Enter inserting an entity's syntax into the active editing
// window, a letter jumping to the first entity of that name. The table itself and its file are
// CharsetTable's.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

class EditTarget;
class MarkupHost;

// The client height the window returns to when it is unrolled.
extern int charsetHeight;

// Rows of the grid, the header row 0 included; the table fills rows 0 to 65.
inline constexpr int charsetGridRows = 199;

// The character a released key stands for in the letter jump: its virtual-key code as a
// character (letter keys the capital letter whatever the Shift state, digit keys the digit,
// keypad keys the small letters "`" to "o"). Null for keys that do not jump.
QChar charsetJumpChar(int key, Qt::KeyboardModifiers modifiers);
// The first grid row from 1 on whose name begins with c (case-sensitive); -1 when none does.
int charsetJumpRow(const QStringList &rowNames, QChar c);
// Collapses the selection to its start and inserts the text there; the caret after it.
void insertEntity(EditTarget &t, const QString &syntax);
// The tags palette and the character-set window open at the same place: the one shown second
// goes to the left of the shown windows it would cover.
void placeBeside(QWidget *window, const QList<QWidget *> &shown);

// The grid: a release of the left button over a row, and released keys, are reported; a typed
// letter does not search the rows on its own.
class CharsetGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit CharsetGrid(QWidget *parent = nullptr);
    // The width the texts of a column need, as the cells draw them.
    int contentsWidth(int column) const { return sizeHintForColumn(column); }

signals:
    // Row of the grid (1 to 198) under the released left button.
    void rowReleased(int gridRow);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void keyboardSearch(const QString &) override {}
};

class Tmetacaracteres : public QWidget {
    Q_OBJECT
public:
    // The entities go into the host's active page; the host's program folder holds
    // "tabla.txt". Without a host the window shows the built-in table and inserts nothing.
    Tmetacaracteres(QWidget *owner, MarkupHost *host);

    CharsetGrid *tabla = nullptr;
    // The table as lines (the hidden list), reloaded every time the window is shown.
    QStringList Memo1;

    // Field j of line i of the hidden list.
    QString carga(int i, int j) const;
    // Fills the grid from the hidden list.
    void cargarTabla();
    // The text of the cell (Name 0, Syntax 1, ...) of grid row r (0 the header).
    QString cell(int gridRow, int column) const;
    // The grid row that is current (1 to 198), 0 when none is.
    int currentGridRow() const;

    // Inserts the Syntax of the grid row into the active editing window.
    void insertRow(int gridRow);
    void tablaMouseUp(int gridRow);
    void tablaKeyUp(int key, Qt::KeyboardModifiers modifiers);
    // The minimise button: rolls the window up to its caption bar, or down again.
    void rollUp();
    // The client height, 0 while rolled up.
    int clientHeight() const;

protected:
    void showEvent(QShowEvent *e) override;      // FormShow
    void resizeEvent(QResizeEvent *e) override;  // FormResize
    void changeEvent(QEvent *e) override;

private:
    void FormCreate(QWidget *owner);
    // Widens the columns to the texts they hold.
    void fitColumns();
    int m_descriptionWidth = 0;   // what the description column's texts need
    MarkupHost *m_host = nullptr;
};
