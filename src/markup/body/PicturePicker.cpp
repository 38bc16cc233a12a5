#include "markup/body/PicturePicker.h"

#include "markup/ElementDialog.h"
#include "markup/MarkupHost.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>

namespace {

// Where a picker was last left: the next one for an untitled page opens there.
QString lastFolder;

} // namespace

QString pickerStartFolder(const QString &pageFolder, const QString &programFolder)
{
    if (!pageFolder.isEmpty())
        return pageFolder;
    return lastFolder.isEmpty() ? programFolder : lastFolder;
}

void startPictureDialog(ElementDialog &dialog, PicturePicker &picker, const MarkupHost &host)
{
    dialog.takeFrom(host);
    picker.setFolder(pickerStartFolder(dialog.pageFolder, host.programFolder()));
}

QStringList maskPatterns(const QString &mask)
{
    QStringList out;
    for (const QString &p : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        out << p.trimmed();
    return out;
}

PicturePicker::PicturePicker(QWidget *parent, const QString &folder) : QWidget(parent)
{
    setObjectName(QStringLiteral("abrir"));
    setAutoFillBackground(true);
    auto *grid = new QGridLayout(this);

    Viewer = new QLabel(this);
    Viewer->setObjectName(QStringLiteral("Viewer"));
    Viewer->setAccessibleName(QStringLiteral("Picture preview"));
    Viewer->setFixedSize(225, 239);
    Viewer->setAlignment(Qt::AlignCenter);
    Viewer->setBackgroundRole(QPalette::Base);
    Viewer->setAutoFillBackground(true);
    grid->addWidget(Viewer, 0, 0, 3, 1);

    // Folders: every folder from the root, the shown one expanded and current.
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QDir::rootPath());
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setAccessibleName(QStringLiteral("Folders"));
    DirectoryListBox1->setModel(m_folders);
    for (int c = 1; c < m_folders->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->header()->hide();
    // The column is as wide as the names it shows, and the list scrolls sideways: a folder
    // name deep down reads whole instead of ending in "...".
    DirectoryListBox1->header()->setStretchLastSection(false);
    DirectoryListBox1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    DirectoryListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DirectoryListBox1->setFixedWidth(157);
    DirectoryListBox1->setMinimumHeight(97);

    // The pictures of the shown folder.
    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files);   // no QDir::CaseSensitive: the patterns match any case
    m_files->setNameFilters(maskPatterns(QString::fromLatin1(pictureMask)));
    m_files->setNameFilterDisables(false);
    FileListBox1 = new QListView(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setAccessibleName(QStringLiteral("Pictures"));
    FileListBox1->setModel(m_files);
    FileListBox1->setFixedWidth(157);
    FileListBox1->setMinimumHeight(113);

    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setAccessibleName(QStringLiteral("Drives"));
    DriveComboBox1->setFixedWidth(157);
    for (const QFileInfo &d : QDir::drives())
        DriveComboBox1->addItem(QDir::toNativeSeparators(d.absoluteFilePath()), d.absoluteFilePath());

    grid->addWidget(FileListBox1, 0, 1);
    grid->addWidget(DirectoryListBox1, 1, 1);
    grid->addWidget(DriveComboBox1, 2, 1);
    m_buttons = new QWidget(this);
    auto *row = new QHBoxLayout(m_buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addStretch(1);
    grid->addWidget(m_buttons, 3, 0, 1, 2);

    connect(DriveComboBox1, &QComboBox::activated, this, &PicturePicker::DriveComboBox1Change);
    // The folder that becomes current, by a click or by the keyboard, is the one the file
    // list shows.
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &i) {
                if (i.isValid())
                    showFolder(m_folders->filePath(i));
            });
    connect(DirectoryListBox1, &QTreeView::clicked, this, [this](const QModelIndex &i) {
        showFolder(m_folders->filePath(i));
    });
    // The folders are read and sorted on a thread of their own, and rows come in above the
    // shown folder for a while: until the user takes the list in hand, each change brings the
    // shown folder back into view.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_folders, signal, this, [this] { revealLater(); });
    connect(m_folders, &QAbstractItemModel::layoutChanged, this, [this] { revealLater(); });
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this] { revealLater(); });
    for (QScrollBar *bar : {DirectoryListBox1->horizontalScrollBar(), DirectoryListBox1->verticalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { m_revealPending = false; });
    DirectoryListBox1->viewport()->installEventFilter(this);
    // Enter in the lists is meant for the picker, never for the dialog's default button.
    DirectoryListBox1->installEventFilter(this);
    FileListBox1->installEventFilter(this);
    // A click or the arrow keys: the file becomes the picture. A file that is only current (the
    // list makes its first file current when it takes the focus) is not chosen.
    connect(FileListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList chosen = FileListBox1->selectionModel()->selectedIndexes();
        if (!chosen.isEmpty())
            pickFile(m_files->fileName(chosen.constFirst()));
    });
    // A click on the file already chosen takes it again (the field may have been edited since).
    connect(FileListBox1, &QListView::clicked, this, [this](const QModelIndex &i) {
        if (FileListBox1->selectionModel()->isSelected(i))
            pickFile(m_files->fileName(i));
    });
    connect(FileListBox1, &QListView::doubleClicked, this, &PicturePicker::takeFile);

    if (!folder.isEmpty())
        setFolder(folder);
}

bool PicturePicker::eventFilter(QObject *watched, QEvent *e)
{
    if ((watched == DirectoryListBox1 && e->type() == QEvent::KeyPress)
        || (watched == DirectoryListBox1->viewport()
            && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Wheel)))
        m_revealPending = false;   // the user moves through the folders now
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    const auto *k = static_cast<QKeyEvent *>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return QWidget::eventFilter(watched, e);
    if (watched == DirectoryListBox1) {
        // Enter opens the current folder.
        const QModelIndex i = DirectoryListBox1->currentIndex();
        if (i.isValid()) {
            DirectoryListBox1->expand(i);
            showFolder(m_folders->filePath(i));
        }
        return true;
    }
    if (watched == FileListBox1) {
        // Enter takes the current picture, as a double-click does.
        const QModelIndex i = FileListBox1->currentIndex();
        if (i.isValid())
            takeFile(i);
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

QPushButton *PicturePicker::addButton(const QString &objectName, const QString &caption)
{
    auto *b = new QPushButton(caption, m_buttons);
    b->setObjectName(objectName);
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    b->setFixedSize(79, 27);
    auto *row = static_cast<QHBoxLayout *>(m_buttons->layout());
    row->insertWidget(row->count() - 1, b);
    return b;
}

void PicturePicker::setFolder(const QString &folder)
{
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    if (!QFileInfo(absolute).isDir())
        return;
    const QModelIndex dir = m_folders->index(absolute);
    // The folder and everything above it open, as a directory list shows them.
    for (QModelIndex i = dir; i.isValid(); i = i.parent())
        DirectoryListBox1->expand(i);
    DirectoryListBox1->setCurrentIndex(dir);
    m_revealPending = true;
    revealCurrentFolder();
    showFolder(absolute);
}

void PicturePicker::revealLater()
{
    if (!m_revealPending || m_revealQueued)
        return;
    m_revealQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_revealQueued = false;
        if (m_revealPending)
            revealCurrentFolder();
    });
}

void PicturePicker::revealCurrentFolder()
{
    // The folder's row in the middle, its name from the left edge on (the list is scrolled
    // sideways as far as its depth asks).
    const QModelIndex current = DirectoryListBox1->currentIndex();
    DirectoryListBox1->scrollTo(current, QAbstractItemView::PositionAtCenter);
    const QRect row = DirectoryListBox1->visualRect(current);
    if (!row.isValid())
        return;
    QScrollBar *sideways = DirectoryListBox1->horizontalScrollBar();
    sideways->setValue(sideways->value() + row.left() - DirectoryListBox1->indentation());
}

void PicturePicker::showFolder(const QString &folder)
{
    if (folder.isEmpty() || folder == m_folder)
        return;
    m_folder = folder;
    lastFolder = folder;
    // The model shows the folders on the way to a folder it was shown before, whatever its
    // filter: the list lets go of the old folder and the filter is applied afresh, so that
    // only pictures are listed.
    FileListBox1->selectionModel()->clear();
    FileListBox1->setRootIndex(m_files->setRootPath(m_folder));
    m_files->setNameFilters(m_files->nameFilters());
}

void PicturePicker::DriveComboBox1Change(int index)
{
    setFolder(DriveComboBox1->itemData(index).toString());
}

void PicturePicker::takeFile(const QModelIndex &file)
{
    pickFile(m_files->fileName(file));
    emit doubleClicked(QDir(m_folder).filePath(m_files->fileName(file)));
}

void PicturePicker::pickFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    const QString path = QDir(m_folder).filePath(fileName);
    emit picked(path);
    preview(path);
}

bool PicturePicker::preview(const QString &path)
{
    Viewer->clear();
    // Judged before anything reads it: only a regular file is read, and only as a picture.
    if (!QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    QImage shown = image;
    if (image.width() > Viewer->width() || image.height() > Viewer->height())
        shown = image.scaled(Viewer->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Viewer->setPixmap(QPixmap::fromImage(shown));
    return true;
}
