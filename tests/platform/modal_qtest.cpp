// The modal seam: real message boxes and dialogs answered from a timer, a script answering a
// real element dialog, and the box for an error that escapes a command.
#include "ModalScript.h"
#include "platform/Application.h"
#include "platform/Modal.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <stdexcept>

namespace {

// Tests modal calls, which do not return until somebody answers, so the answer is always arranged
// before the call. whenModal() works the real window from a timer; a ModalScript takes its answers
// from a queue and records what was shown. The error tests let exceptions escape from a command
// and from event handling and read the box that results. main() sets this title as the
// application's name, and the captions of the boxes are compared with it.
const QString title = QStringLiteral("Velorin HTML 1.4");

// A small element dialog of the usual shape: OK refuses while the name is empty.
class NameDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit *nombre;
    // Counts the times OK was refused, so a test can tell a refusal from a cancel.
    int refusals = 0;
    explicit NameDialog(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("NameDialog"));
        setWindowTitle(QStringLiteral("Name"));
        auto *l = new QVBoxLayout(this);
        nombre = new QLineEdit(this);
        nombre->setObjectName(QStringLiteral("nombre"));
        l->addWidget(nombre);
        auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        // accept() is virtual, so OK reaches the override below and its check.
        connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
        l->addWidget(box);
    }
    void accept() override
    {
        // Returning without QDialog::accept() is what keeps the dialog open: its modal loop ends
        // when the base method is called.
        if (nombre->text().isEmpty()) {
            ++refusals;
            // The warning is modal too and returns once it is answered; the focus goes back to the
            // field after that.
            Modal::message(QStringLiteral("Enter a name"), Modal::Kind::Warning, Modal::Buttons::Ok, this);
            nombre->setFocus();
            return;
        }
        QDialog::accept();
    }
};

// An object whose event handling throws, as a command would.
class Thrower : public QObject {
public:
    // Chooses the exception: false throws the program's own ProgramError, true a standard one.
    bool standard = false;
    bool event(QEvent *e) override
    {
        // Only the User event throws. Others go on to QObject, which needs them for its own work,
        // such as deferred deletion.
        if (e->type() == QEvent::User) {
            if (standard)
                throw std::runtime_error("Out of paper");
            throw ProgramError(QStringLiteral("Disk full"));
        }
        return QObject::event(e);
    }
};

// Runs f on the modal widget once it is shown (polled from a timer, so nothing blocks).
void whenModal(std::function<void(QWidget *)> f)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    // The timer and f are captured by value because whenModal() returns before the first tick.
    // With the timer as context object, the connection ends when the timer is deleted.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, f] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            // Stopped before f runs, since f may start event handling of its own and a further
            // tick would call it again.
            timer->stop();
            timer->deleteLater();
            f(w);
        }
    });
    timer->start();
}

} // namespace

// Qt Test pairs the functions by name: the one ending in _data supplies the rows, and the other
// runs once for each row.
class ModalTest : public QObject {
    Q_OBJECT
private slots:
    void realMessageBoxes_data();
    void realMessageBoxes();
    void realMessageBoxEscape_data();
    void realMessageBoxEscape();
    void realDialogThroughRunModal();
    void scriptAnswersARealDialog();
    void scriptCancelsARealDialog();
    void scriptFailsOnAnUnexpectedQuestion();
    void escapedErrorFromACommand();
    void escapedErrorFromAnEvent();
    void filters();
};

void ModalTest::realMessageBoxes_data()
{
    // The enums travel as int, so their types need not be made known to Qt's meta-type system; the
    // test casts them back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("expectedSet");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("answer");
    using K = Modal::Kind;
    using B = Modal::Buttons;
    using A = Modal::Answer;
    QTest::newRow("warning ok") << int(K::Warning) << int(B::Ok) << int(QMessageBox::Ok)
                                << int(QMessageBox::Warning) << int(QMessageBox::Ok) << int(A::Ok);
    QTest::newRow("error ok") << int(K::Error) << int(B::Ok) << int(QMessageBox::Ok)
                              << int(QMessageBox::Critical) << int(QMessageBox::Ok) << int(A::Ok);
    QTest::newRow("information ok") << int(K::Information) << int(B::Ok) << int(QMessageBox::Ok)
                                    << int(QMessageBox::Information) << int(QMessageBox::Ok) << int(A::Ok);
    QTest::newRow("confirm yes/cancel: yes") << int(K::Confirmation) << int(B::YesCancel)
        << int(QMessageBox::Yes | QMessageBox::Cancel) << int(QMessageBox::Question)
        << int(QMessageBox::Yes) << int(A::Yes);
    QTest::newRow("confirm yes/no/cancel: no") << int(K::Confirmation) << int(B::YesNoCancel)
        << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << int(QMessageBox::Question)
        << int(QMessageBox::No) << int(A::No);
    QTest::newRow("confirm yes/no/cancel: cancel") << int(K::Confirmation) << int(B::YesNoCancel)
        << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << int(QMessageBox::Question)
        << int(QMessageBox::Cancel) << int(A::Cancel);
    QTest::newRow("warning ok/cancel: cancel") << int(K::Warning) << int(B::OkCancel)
        << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Warning)
        << int(QMessageBox::Cancel) << int(A::Cancel);
}

void ModalTest::realMessageBoxes()
{
    QFETCH(int, kind);
    QFETCH(int, buttons);
    QFETCH(int, expectedSet);
    QFETCH(int, icon);
    QFETCH(int, press);
    QFETCH(int, answer);
    QString seenTitle, seenText;
    // No box has the value -1, so the comparisons below fail if the callback never ran.
    int seenSet = -1, seenIcon = -1;
    whenModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        // The properties are read before the click, because the click closes the box.
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenSet = int(box->standardButtons());
        seenIcon = int(box->icon());
        box->button(QMessageBox::StandardButton(press))->click();
    });
    // Blocks here until the timer has clicked the button. The locals that the callback captured by
    // reference are therefore still alive when it runs.
    const Modal::Answer a = Modal::message(QStringLiteral("File changed. Save?"), Modal::Kind(kind),
                                           Modal::Buttons(buttons));
    QCOMPARE(int(a), answer);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, QStringLiteral("File changed. Save?"));
    QCOMPARE(seenSet, expectedSet);
    QCOMPARE(seenIcon, icon);
}

void ModalTest::realMessageBoxEscape_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");
    // With OK as its one button, the box takes Escape as OK. The other sets offer Cancel, and
    // Escape chooses that.
    QTest::newRow("ok") << int(Modal::Buttons::Ok) << int(Modal::Answer::Ok);
    QTest::newRow("yes/cancel") << int(Modal::Buttons::YesCancel) << int(Modal::Answer::Cancel);
    QTest::newRow("yes/no/cancel") << int(Modal::Buttons::YesNoCancel) << int(Modal::Answer::Cancel);
    QTest::newRow("ok/cancel") << int(Modal::Buttons::OkCancel) << int(Modal::Answer::Cancel);
}

void ModalTest::realMessageBoxEscape()
{
    QFETCH(int, buttons);
    QFETCH(int, answer);
    whenModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    QCOMPARE(int(Modal::message(QStringLiteral("Sure?"), Modal::Kind::Confirmation,
                                Modal::Buttons(buttons))),
             answer);
}

void ModalTest::realDialogThroughRunModal()
{
    NameDialog d;
    whenModal([](QWidget *w) {
        auto *dlg = qobject_cast<NameDialog *>(w);
        QVERIFY(dlg);
        dlg->nombre->setText(QStringLiteral("index.htm"));
        dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    // runModal() gives true for OK. The dialog belongs to this function, so its field can still be
    // read after closing.
    QVERIFY(runModal(d));
    QCOMPARE(d.nombre->text(), QStringLiteral("index.htm"));
}

void ModalTest::scriptAnswersARealDialog()
{
    ModalScript script;
    NameDialog d;
    // First OK with the field empty: the dialog refuses, warns and stays open; the second
    // answer fills the field and OK goes through.
    script.answerDialog([](QDialog &) { return true; })
          .answerDialog([](QDialog &dlg) {
              auto *field = dlg.findChild<QLineEdit *>(QStringLiteral("nombre"));
              // Returning false cancels the dialog, so a missing field ends in a failed runModal()
              // and not in a null pointer being used.
              if (!field)
                  return false;
              field->setText(QStringLiteral("page.htm"));
              return true;
          });
    QVERIFY(runModal(d));
    // The first OK met the empty field and was refused; the second went through and did not add to
    // the count.
    QCOMPARE(d.refusals, 1);
    QCOMPARE(d.nombre->text(), QStringLiteral("page.htm"));
    QCOMPARE(script.messages(), QStringList{QStringLiteral("Enter a name")});
    // The dialog comes first in the record, under its object name, and the warning it raised
    // stands at index 1.
    QCOMPARE(script.shown().first().what, ModalScript::Shown::Dialog);
    QCOMPARE(script.shown().first().text, QStringLiteral("NameDialog"));
    QCOMPARE(script.shown().at(1).caption, title);
    QVERIFY(script.allUsed());
    QCOMPARE(script.unexpected(), 0);
    QVERIFY(!d.isVisible());
}

void ModalTest::scriptCancelsARealDialog()
{
    ModalScript script;
    NameDialog d;
    script.answerDialog([](QDialog &dlg) {
        dlg.findChild<QLineEdit *>(QStringLiteral("nombre"))->setText(QStringLiteral("typed"));
        return false; // Cancel
    });
    QVERIFY(!runModal(d));
    // Cancel does not pass through accept(), so the check for an empty name plays no part.
    QCOMPARE(d.refusals, 0);
    // A dialog nobody scripted is cancelled and counted, never left waiting.
    NameDialog d2;
    QVERIFY(!runModal(d2));
    QCOMPARE(script.unexpected(), 1);
}

void ModalTest::scriptFailsOnAnUnexpectedQuestion()
{
    using A = Modal::Answer;
    using B = Modal::Buttons;
    using K = Modal::Kind;
    ModalScript script;
    QStringList failures;
    // With this handler the script reports to the list, so an unexpected question can be examined
    // here without failing the test itself.
    script.setFailureHandler([&](const QString &why) { failures << why; });
    // Each answer is tied to a piece of the question's text, so it waits for its own box and is
    // not simply given to the next one.
    script.answer(A::Yes, QStringLiteral("Overwrite?")).answer(A::No, QStringLiteral("Save the changes"));
    // A question nobody expected fails and is cancelled; the queued answers stay for their boxes.
    QCOMPARE(Modal::message(QStringLiteral("Missing file: a.gif in a.htm"), K::Error, B::OkCancel), A::Cancel);
    QCOMPARE(failures.size(), 1);
    QVERIFY(failures.at(0).contains(QStringLiteral("Missing file: a.gif")));
    // A box with only OK passes without taking an answer.
    QCOMPARE(Modal::message(QStringLiteral("Done"), K::Information, B::Ok), A::Ok);
    QCOMPARE(Modal::message(QStringLiteral("File exists. Overwrite?"), K::Warning, B::YesCancel), A::Yes);
    // An answer a box does not offer is not taken either.
    QCOMPARE(Modal::message(QStringLiteral("Save the changes to a.htm?"), K::Confirmation, B::YesCancel), A::Cancel);
    QCOMPARE(failures.size(), 2);
    // The same question now offers No, so the answer that was waiting is taken.
    QCOMPARE(Modal::message(QStringLiteral("Save the changes to a.htm?"), K::Confirmation, B::YesNoCancel), A::No);
    QVERIFY(script.allUsed());
    // The missing file and the box without No are the two questions counted so far.
    QCOMPARE(script.unexpected(), 2);
    // With nothing queued, a question fails too.
    QCOMPARE(Modal::message(QStringLiteral("Continue?"), K::Warning, B::YesCancel), A::Cancel);
    QCOMPARE(failures.size(), 3);
}

void ModalTest::escapedErrorFromACommand()
{
    ModalScript script;
    bool after = false;
    // guarded() catches what the command throws, shows it in a box and gives false; a command that
    // ends normally gives true.
    QVERIFY(!guarded([] { throw ProgramError(QStringLiteral("'G' is not a valid integer value")); }));
    QVERIFY(!guarded([] { throw std::runtime_error("Out of memory"); }));
    QVERIFY(guarded([&] { after = true; }));
    QVERIFY(after);
    // The box adds a full stop to the text of the exception.
    QCOMPARE(script.messages(), (QStringList{QStringLiteral("'G' is not a valid integer value."),
                                             QStringLiteral("Out of memory.")}));
    for (const ModalScript::Shown &s : script.shown()) {
        QCOMPARE(s.caption, title);
        QCOMPARE(s.kind, Modal::Kind::Error);
        QCOMPARE(s.buttons, Modal::Buttons::Ok);
    }
}

void ModalTest::escapedErrorFromAnEvent()
{
    ModalScript script;
    Thrower t;
    QEvent e(QEvent::User);
    // Sent directly, the event is handled before this call returns. The exception has to be caught
    // on the way, or it would leave the test here.
    QCoreApplication::sendEvent(&t, &e);
    t.standard = true;
    // The second event goes through the queue. postEvent() takes ownership and deletes the event
    // later, so this one is made with new, while the one sent directly can live on the stack.
    QCoreApplication::postEvent(&t, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    // The program goes on: the event loop still runs.
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    // Runs the event loop until the timer has fired, or fails after its time limit.
    QTRY_VERIFY(fired);
    QCOMPARE(script.messages(), (QStringList{QStringLiteral("Disk full."), QStringLiteral("Out of paper.")}));
    QCOMPARE(script.shown().first().caption, title);
}

void ModalTest::filters()
{
    // Descriptions and patterns alternate between the bars. Letters become pairs such as [hH], so
    // INDEX.HTM matches too, while *.* has no letters to change.
    QCOMPARE(Modal::qtFilters(QStringLiteral("HTML files|*.htm;*.html|All files|*.*")),
             (QStringList{QStringLiteral("HTML files (*.[hH][tT][mM] *.[hH][tT][mM][lL])"),
                          QStringLiteral("All files (*.*)")}));
    QCOMPARE(Modal::qtFilters(QString()), QStringList{});
    // A save chooser writes its type's extension into the proposed name: "notes.txt", never
    // "notes.[tT][xX][tT]".
    QCOMPARE(Modal::qtFilters(QStringLiteral("Html files|*.htm | Ascii files|*.txt"), false),
             (QStringList{QStringLiteral("Html files (*.htm)"), QStringLiteral("Ascii files (*.txt)")}));
    // The chooser hides the patterns and reports the description alone.
    const QStringList saveFilters{QStringLiteral("Html files (*.htm)"), QStringLiteral("Ascii files (*.txt)")};
    // The numbers start at 1. The bare description and the full entry must both lead to the same
    // one.
    QCOMPARE(Modal::filterNumber(saveFilters, QStringLiteral("Ascii files")), 2);
    QCOMPARE(Modal::filterNumber(saveFilters, QStringLiteral("Ascii files (*.txt)")), 2);
    QCOMPARE(Modal::filterNumber(saveFilters, QStringLiteral("Html files")), 1);
    // A mere beginning of a description does not count as a match, and without a match the result
    // is 1, not the 2 of "Ascii files".
    QCOMPARE(Modal::filterNumber(saveFilters, QStringLiteral("Ascii")), 1);
}

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin when the application object is created, so the variable has
    // to be set before that. A value given from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    // The names are set before the tests run, because the boxes take their caption from the
    // application.
    Application::setApplicationName(title);
    Application::setApplicationDisplayName(title);
    ModalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "modal_qtest.moc"
