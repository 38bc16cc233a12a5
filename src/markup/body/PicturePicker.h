// The picture picker of the image and body dialogs: a drive list, a folder view and a file
// list of the pictures in that folder (GIF, BMP and JPG whatever the case of their names),
// beside a preview of the clicked picture. Browsing never changes the working directory.
// Enter in the folder view opens the folder, in the file list takes the picture.
#pragma once

#include <QString>
#include <QWidget>

class ElementDialog;
class MarkupHost;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QModelIndex;
class QPushButton;
class QTreeView;
class PicturePicker;

// The file list's mask.
inline constexpr const char *pictureMask = "*.GIF;*.BMP;*.JPG";

// Where a picker opens: the page's folder (documentDir) when there is one; otherwise where a
// picker was last left, the first time the program's folder.
QString pickerStartFolder(const QString &pageFolder, const QString &programFolder);
// The start of a picture dialog (Body Properties, Inline Image): the dialog takes the editing
// mode and the page's folder, where a picture from elsewhere is copied to, from the host, and
// its picker opens at pickerStartFolder().
void startPictureDialog(ElementDialog &dialog, PicturePicker &picker, const MarkupHost &host);

// The name patterns of a mask ("*.GIF;*.BMP;*.JPG"); the file list matches them whatever the
// case of a name.
QStringList maskPatterns(const QString &mask);

class PicturePicker : public QWidget {
    Q_OBJECT
public:
    // Starts in the given folder; with none, the lists show nothing until setFolder().
    explicit PicturePicker(QWidget *parent, const QString &folder = {});

    QLabel *Viewer = nullptr;              // the preview
    QListView *FileListBox1 = nullptr;
    QTreeView *DirectoryListBox1 = nullptr;
    QComboBox *DriveComboBox1 = nullptr;

    // A push button in the picker's button row.
    QPushButton *addButton(const QString &objectName, const QString &caption);

    // The folder the lists show.
    QString folder() const { return m_folder; }
    // Shows a folder in the directory and file lists (DirectoryListBox1Change).
    void setFolder(const QString &folder);
    // A click on a file of the list: the field gets its path and the preview shows it
    // (FileListBox1Click). The path is the folder and the name as the list shows it.
    void pickFile(const QString &fileName);
    // The preview shows the picture at the path, read as an image only when it is a regular
    // file; anything else clears it. True when a picture is shown.
    bool preview(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

signals:
    // A file was clicked: its full path.
    void picked(const QString &path);
    // A file was double-clicked: the picker is to be hidden.
    void doubleClicked(const QString &path);

private:
    void DriveComboBox1Change(int index);
    // A double-click or Enter on a file of the list: the file is picked, and the picker is
    // told to hide (doubleClicked).
    void takeFile(const QModelIndex &file);
    // The file list shows the folder (DirectoryListBox1Change).
    void showFolder(const QString &folder);
    // Scrolls the folder view to the current folder; revealLater() does it once the model's
    // pending changes are in, until the user moves through the folders.
    void revealCurrentFolder();
    void revealLater();
    bool m_revealPending = false;
    bool m_revealQueued = false;
    QFileSystemModel *m_folders = nullptr;
    QFileSystemModel *m_files = nullptr;
    QString m_folder;
    QWidget *m_buttons = nullptr;
};
