// The Recent Files window: the recent-files list (newest first) with Open, Cancel and Clear.
// It is created at program start and lives until the end; closing it only hides it.
#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;
class QWidget;

// Puts path at the top of the list and removes every later copy of an entry (exact
// comparison) and every entry that is "#".
QStringList addRecentEntry(const QStringList &list, const QString &path);

class TrecFiles : public QWidget {
    Q_OBJECT
public:
    explicit TrecFiles(QWidget *owner);
    ~TrecFiles() override;

    QListWidget *recentFiles = nullptr;
    QWidget *panel = nullptr;
    QPushButton *OpenBtn = nullptr, *CancelBtn = nullptr, *ClearBtn = nullptr;

    QStringList entries() const;
    void setEntries(const QStringList &entries);
    void addEntry(const QString &path);

    void OpenBtnClick();
    void recentFilesDblClick();
    void CancelBtnClick();
    void ClearBtnClick();

protected:
    void closeEvent(QCloseEvent *e) override;   // FormCloseQuery: hides, refuses the close
    void resizeEvent(QResizeEvent *e) override; // FormResize

private:
    void FormResize();
};

extern TrecFiles *recFiles;
