// The Preferences dialog and the "config.ini" file it writes: the preview browser, the three
// external browser paths, what the Ctrl key means for the HTML 3.0 variants, and the style.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The settings the dialog edits, as values.
struct PrefSettings {
    QString previewBrowser = QStringLiteral("I");   // "I", "A", "B" or "C"
    QString browserPathA, browserPathB, browserPathC;
    bool ctrlShowsHtml3 = true;
    QString styleMode = QStringLiteral("quarvel");  // "standard" or "quarvel"
    bool operator==(const PrefSettings &) const = default;
};

// The six lines of "config.ini", each ended by CR LF, UTF-8.
QByteArray composeConfigIni(const PrefSettings &s);

// What a "config.ini" gives back: each value the file holds in a usable form; a missing line or
// an unusable code leaves its value unset, so the caller keeps what it has.
struct ConfigIniValues {
    std::optional<QString> previewBrowser;
    std::optional<QString> browserPathA, browserPathB, browserPathC;
    std::optional<bool> ctrlShowsHtml3;
    std::optional<QString> styleMode;
    bool operator==(const ConfigIniValues &) const = default;
};

// Reads the lines in order (CR LF, LF or CR ends a line). Line 1 counts when it is "I", "A", "B"
// or "C"; lines 2 to 4 are taken as they stand; line 5 is "H3" for false and anything else for
// true; line 6 counts when it is "standard" or "quarvel".
ConfigIniValues parseConfigIni(const QByteArray &bytes);

// The status text the tag commands show when they give the plain variant.
QString html3HintFor(bool ctrlShowsHtml3);

// Writes "config.ini" at path, replacing it atomically. On failure returns false and sets
// *error to a message naming the file and the reason.
bool writeConfigIni(const QString &path, const PrefSettings &s, QString *error);
// Reads "config.ini" at path; a missing or unreadable file gives no values.
ConfigIniValues readConfigIni(const QString &path);

// The filter of the browse buttons: programs only (executable files, whatever their name).
extern const QString programFilter;

class Tpreferencias : public QDialog {
    Q_OBJECT
public:
    explicit Tpreferencias(QWidget *parent = nullptr);

    QGroupBox *caracteres = nullptr, *GroupBox1 = nullptr, *GroupBox2 = nullptr,
              *GroupBox3 = nullptr;
    QRadioButton *RInt = nullptr, *RExa = nullptr, *RExb = nullptr, *RExc = nullptr;
    QPushButton *A = nullptr, *B = nullptr, *C = nullptr;
    QLineEdit *browserA = nullptr, *browserB = nullptr, *browserC = nullptr;
    QRadioButton *RS3 = nullptr, *RH3 = nullptr;
    QRadioButton *standard = nullptr, *quarvel = nullptr;
    QPushButton *OK = nullptr, *Cancel = nullptr;

    // Shows the settings in the controls.
    void setFields(const PrefSettings &s);
    // Reads the controls, nothing more.
    PrefSettings fields() const;

    void FormCreate();
    void AClick();
    void BClick();
    void CClick();
    void standardClick();
    void quarvelClick();

private:
    void browse(QLineEdit *edit);
    QString m_fileName;   // the chooser's file name, kept from one browse to the next
};

// The dialog while it is shown; null otherwise.
extern Tpreferencias *preferencias;
