#include "frame/Prefs.h"

#include "markup/ElementDialog.h"
#include "platform/Modal.h"
#include "platform/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QValidator>
#include <QVBoxLayout>
#include <limits>

Tpreferencias *preferencias = nullptr;

const QString programFilter = QStringLiteral("Programas|*");

// ---- config.ini --------------------------------------------------------------------------

QByteArray composeConfigIni(const PrefSettings &s)
{
    const QStringList lines{s.previewBrowser,
                            s.browserPathA,
                            s.browserPathB,
                            s.browserPathC,
                            s.ctrlShowsHtml3 ? QStringLiteral("S3") : QStringLiteral("H3"),
                            s.styleMode};
    return joinTextLines(lines);
}

ConfigIniValues parseConfigIni(const QByteArray &bytes)
{
    ConfigIniValues v;
    const QStringList lines = splitTextLines(bytes);
    const auto n = lines.size();
    if (n >= 1) {
        const QString &b = lines.at(0);
        if (b == QLatin1String("I") || b == QLatin1String("A") || b == QLatin1String("B")
            || b == QLatin1String("C"))
            v.previewBrowser = b;
    }
    if (n >= 2)
        v.browserPathA = lines.at(1);
    if (n >= 3)
        v.browserPathB = lines.at(2);
    if (n >= 4)
        v.browserPathC = lines.at(3);
    if (n >= 5)
        v.ctrlShowsHtml3 = lines.at(4) != QLatin1String("H3");
    if (n >= 6) {
        const QString &m = lines.at(5);
        if (m == QLatin1String("standard") || m == QLatin1String("quarvel"))
            v.styleMode = m;
    }
    return v;
}

QString html3HintFor(bool ctrlShowsHtml3)
{
    return ctrlShowsHtml3 ? QStringLiteral("Press control for show HTML 3 options")
                          : QStringLiteral("Press control for hide HTML 3 options");
}

bool writeConfigIni(const QString &path, const PrefSettings &s, QString *error)
{
    QString reason;
    if (writeFileAtomically(path, composeConfigIni(s), &reason))
        return true;
    if (error)
        *error = QStringLiteral("The file \"%1\" could not be written: %2")
                     .arg(QDir::toNativeSeparators(path), reason);
    return false;
}

ConfigIniValues readConfigIni(const QString &path)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes))
        return {};
    return parseConfigIni(bytes);
}

// ---- The dialog --------------------------------------------------------------------------

namespace {

// The look of the dialog: the old system's sans serif font, navy group titles.
QFont prefsFont(int pixels, bool bold)
{
    return dialogFont(QStringLiteral("MS Sans Serif"), pixels, bold);
}

void setTextColor(QWidget *w, const QColor &c)
{
    // Active and inactive only: a disabled control keeps the style's disabled colour.
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, c);
        p.setColor(g, QPalette::ButtonText, c);
        p.setColor(g, QPalette::Text, c);
    }
    w->setPalette(p);
}

// A browser path is one line of config.ini: line breaks that come in with a paste are dropped
// (a copied command line often ends with one), so the lines after it keep their places.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (input.at(i) == QLatin1Char('\r') || input.at(i) == QLatin1Char('\n')) {
                input.remove(i, 1);
                if (pos > i)
                    --pos;
            }
        }
        return Acceptable;
    }
};

// A group of the dialog: its rows packed tight, so that every row keeps its height in the
// stated window size.
QGroupBox *group(QWidget *parent, const QString &name, const QString &title)
{
    QGroupBox *g = rowGroup(parent, name, title, false);
    g->setFont(prefsFont(11, true));
    setTextColor(g, QColor(0, 0, 128));
    rowsOf(g)->setContentsMargins(8, 2, 8, 4);
    rowsOf(g)->setSpacing(2);
    return g;
}

} // namespace

Tpreferencias::Tpreferencias(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("preferencias"));
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(401, 348);

    // The window keeps its stated size; tight spacing lets every row keep its height.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);

    caracteres = group(this, QStringLiteral("caracteres"), QStringLiteral("Current browser:"));
    const QList<QRadioButton *> browsers = radioGrid(
        caracteres, rowsOf(caracteres),
        {{&RInt, "RInt", QStringLiteral("&Internal"), QStringLiteral("It's only a viewer, not a browser")},
         {&RExa, "RExa", QStringLiteral("<A> External")},
         {&RExb, "RExb", QStringLiteral("<B> External")},
         {&RExc, "RExc", QStringLiteral("<C> External")}},
        2);
    RInt->setChecked(true);
    layout->addWidget(caracteres);

    // Each path with the button that browses for it in front.
    GroupBox1 = group(this, QStringLiteral("GroupBox1"), QStringLiteral("External Browsers:"));
    auto path = [this](int row, const char *buttonName, const QString &caption, const char *editName,
                       QPushButton *&button, QLineEdit *&edit) {
        button = new QPushButton(caption, GroupBox1);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setFont(prefsFont(11, true));
        setTextColor(button, Qt::black);
        button->setFixedSize(25, 21);
        button->setAutoDefault(false);
        button->setToolTip(QStringLiteral("Browse"));
        button->setStatusTip(QStringLiteral("Browse"));
        button->setAccessibleName(spokenName(caption));
        button->setAccessibleDescription(QStringLiteral("Browse"));
        edit = new QLineEdit(GroupBox1);
        edit->setObjectName(QString::fromLatin1(editName));
        // A path read from config.ini is held whole (a line edit cuts at 32767 otherwise).
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setValidator(new SingleLineValidator(edit));
        edit->setFont(prefsFont(11, true));
        setTextColor(edit, Qt::black);
        edit->setAccessibleName(QStringLiteral("External browser ") + spokenName(caption));
        rowsOf(GroupBox1)->addWidget(button, row, 0);
        rowsOf(GroupBox1)->addWidget(edit, row, 1);
    };
    path(0, "A", QStringLiteral("&A"), "browserA", A, browserA);
    path(1, "B", QStringLiteral("&B"), "browserB", B, browserB);
    path(2, "C", QStringLiteral("&C"), "browserC", C, browserC);
    layout->addWidget(GroupBox1);

    GroupBox2 = group(this, QStringLiteral("GroupBox2"), QStringLiteral("Use control Key for:"));
    const QList<QRadioButton *> ctrl = radioGrid(
        GroupBox2, rowsOf(GroupBox2),
        {{&RS3, "RS3", QStringLiteral(" &Enable HTML 3 options"),
          QStringLiteral("Press Ctrl key while click in the tag palette, for display HTML 3.0 options")},
         {&RH3, "RH3", QStringLiteral(" &Disable HTML 3.0 options"),
          QStringLiteral("Press Ctrl key while click in the tag palette, for hide HTML 3.0 options")}},
        1);
    RS3->setChecked(true);
    layout->addWidget(GroupBox2);

    GroupBox3 = group(this, QStringLiteral("GroupBox3"), QStringLiteral("Style:"));
    const QList<QRadioButton *> styles = radioGrid(
        GroupBox3, rowsOf(GroupBox3),
        {{&standard, "standard", QStringLiteral("Standard"), QStringLiteral("Show standard HTML tags")},
         {&quarvel, "quarvel", QStringLiteral("Quarvel HTML Viewer"), QStringLiteral("Show only HTML tags used by QHTMLV")}},
        2);
    quarvel->setChecked(true);
    layout->addWidget(GroupBox3);

    // The choices in the plain font and in black; a hint shows in the status bar too.
    for (QRadioButton *r : browsers + ctrl + styles) {
        r->setFont(prefsFont(13, false));
        setTextColor(r, Qt::black);
        r->setStatusTip(r->toolTip());
        r->setAccessibleDescription(r->toolTip());
    }

    auto *buttons = new QHBoxLayout;
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setAccessibleName(QStringLiteral("OK"));
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setAccessibleName(QStringLiteral("Cancel"));
    buttons->addStretch(1);
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(A, &QPushButton::clicked, this, [this] { AClick(); });
    connect(B, &QPushButton::clicked, this, [this] { BClick(); });
    connect(C, &QPushButton::clicked, this, [this] { CClick(); });
    connect(standard, &QRadioButton::toggled, this, [this] { standardClick(); });
    connect(quarvel, &QRadioButton::toggled, this, [this] { quarvelClick(); });
    quarvelClick();

    if (QScreen *s = screen()) {
        const QRect g = s->availableGeometry();
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
    FormCreate();
}

void Tpreferencias::FormCreate() { m_fileName.clear(); }

void Tpreferencias::setFields(const PrefSettings &s)
{
    if (s.previewBrowser == QLatin1String("A"))
        RExa->setChecked(true);
    else if (s.previewBrowser == QLatin1String("B"))
        RExb->setChecked(true);
    else if (s.previewBrowser == QLatin1String("C"))
        RExc->setChecked(true);
    else
        RInt->setChecked(true);
    if (s.styleMode == QLatin1String("quarvel"))
        quarvel->setChecked(true);
    else
        standard->setChecked(true);
    RS3->setEnabled(!quarvel->isChecked());
    RH3->setEnabled(!quarvel->isChecked());
    if (s.ctrlShowsHtml3)
        RS3->setChecked(true);
    else
        RH3->setChecked(true);
    browserA->setText(s.browserPathA);
    browserB->setText(s.browserPathB);
    browserC->setText(s.browserPathC);
}

PrefSettings Tpreferencias::fields() const
{
    PrefSettings s;
    s.browserPathA = browserA->text();
    s.browserPathB = browserB->text();
    s.browserPathC = browserC->text();
    s.previewBrowser = RExa->isChecked()   ? QStringLiteral("A")
                       : RExb->isChecked() ? QStringLiteral("B")
                       : RExc->isChecked() ? QStringLiteral("C")
                                           : QStringLiteral("I");
    s.ctrlShowsHtml3 = RS3->isChecked();
    s.styleMode = quarvel->isChecked() ? QStringLiteral("quarvel") : QStringLiteral("standard");
    return s;
}

void Tpreferencias::browse(QLineEdit *edit)
{
    Modal::FileRequest r;
    r.mode = Modal::FileRequest::Open;
    r.caption = QStringLiteral("Open");
    r.directory = QDir::currentPath();
    r.filter = programFilter;
    r.executablesOnly = true;
    r.fileName = m_fileName;
    const Modal::FileAnswer a = Modal::file(r, this);
    if (!a.accepted || a.path.isEmpty())
        return;
    m_fileName = QDir(r.directory).absoluteFilePath(a.path);
    edit->setText(m_fileName);
}

void Tpreferencias::AClick() { browse(browserA); }
void Tpreferencias::BClick() { browse(browserB); }
void Tpreferencias::CClick() { browse(browserC); }

// The HTML 3.0 variants exist only in the standard style.
void Tpreferencias::standardClick()
{
    RS3->setEnabled(!quarvel->isChecked());
    RH3->setEnabled(!quarvel->isChecked());
}

void Tpreferencias::quarvelClick() { standardClick(); }
