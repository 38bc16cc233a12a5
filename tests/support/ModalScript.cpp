/*
 * Plays the user's part for modal windows: a test fills one queue per kind of window, and the
 * handler methods take from the front of the matching queue while the program runs. Each handler
 * logs the question in m_shown before it looks for an answer, so unanswered questions are logged
 * too. Order counts within a queue but not between queues. Missing answers raise m_unexpected, but
 * only message() also reports through fail(); for the other kinds a test has to check unexpected()
 * itself.
 */
#include "ModalScript.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QPrinter>

ModalScript::ModalScript() { m_previous = Modal::install(this); }
// Scripts that overlap must be destroyed in reverse order of creation, since each puts back the
// handler it found when it was built.
ModalScript::~ModalScript() { Modal::install(m_previous); }

ModalScript &ModalScript::answer(Modal::Answer a, const QString &boxText) { m_messages.push_back({a, boxText}); return *this; }
ModalScript &ModalScript::answer(Modal::Answer a) { m_messages.push_back({a, QString()}); return *this; }
ModalScript &ModalScript::answerInput(const QString &value) { m_inputs.push_back({true, value}); return *this; }
ModalScript &ModalScript::cancelInput() { m_inputs.push_back({false, {}}); return *this; }
ModalScript &ModalScript::answerFile(const QString &path, int filterIndex)
{
    Modal::FileAnswer a;
    a.accepted = true;
    a.path = path;
    a.paths = QStringList{path};
    a.filterIndex = filterIndex;
    m_files.push_back(a);
    return *this;
}
ModalScript &ModalScript::answerFiles(const QStringList &paths, int filterIndex)
{
    Modal::FileAnswer a;
    // An empty list queues a refusal rather than an accepted answer without files; value(0) then
    // gives an empty string instead of reading past the end.
    a.accepted = !paths.isEmpty();
    a.path = paths.value(0);
    a.paths = paths;
    a.filterIndex = filterIndex;
    m_files.push_back(a);
    return *this;
}
ModalScript &ModalScript::cancelFile() { m_files.push_back(Modal::FileAnswer{}); return *this; }
ModalScript &ModalScript::answerColor(const QColor &c) { m_colors.push_back({true, c}); return *this; }
ModalScript &ModalScript::cancelColor() { m_colors.push_back({false, {}}); return *this; }
ModalScript &ModalScript::answerFont(const QFont &f) { m_fonts.push_back(f); return *this; }
ModalScript &ModalScript::answerPrint(std::function<void(QPrinter &)> setup) { m_prints.push_back({true, std::move(setup)}); return *this; }
ModalScript &ModalScript::cancelPrint() { m_prints.push_back({false, {}}); return *this; }
ModalScript &ModalScript::answerDialog(std::function<bool(QDialog &)> fill) { m_dialogs.push_back(std::move(fill)); return *this; }

QStringList ModalScript::messages() const
{
    QStringList out;
    for (const Shown &s : m_shown)
        if (s.what == Shown::Message)
            out << s.text;
    return out;
}

QList<QColor> ModalScript::colorPresets() const
{
    QList<QColor> out;
    for (const Shown &s : m_shown)
        if (s.what == Shown::Color)
            out << s.color;
    return out;
}

// Tells only whether answers are left over; questions that found no answer show in unexpected()
// instead.
bool ModalScript::allUsed() const
{
    return m_messages.empty() && m_inputs.empty() && m_files.empty() && m_colors.empty()
        && m_fonts.empty() && m_prints.empty() && m_dialogs.empty();
}

namespace {

// Keeps an answer from being given to a box without that button: No fits YesNoCancel but not
// YesCancel, so there it stays queued.
bool offers(Modal::Buttons buttons, Modal::Answer a)
{
    using B = Modal::Buttons;
    using A = Modal::Answer;
    switch (buttons) {
    case B::Ok: return a == A::Ok;
    case B::OkCancel: return a == A::Ok || a == A::Cancel;
    case B::YesCancel: return a == A::Yes || a == A::Cancel;
    case B::YesNoCancel: return a == A::Yes || a == A::No || a == A::Cancel;
    }
    return false;
}

} // namespace

void ModalScript::fail(const QString &why)
{
    // Counted before the handler is chosen, so unexpected() also rises when a custom handler takes
    // the report.
    ++m_unexpected;
    if (m_fail) {
        m_fail(why);
        return;
    }
    // GoogleTest has a current test only while one of its tests runs; without one the failure goes
    // to Qt Test.
    if (::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << why.toStdString();
    else
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
}

Modal::Answer ModalScript::message(QWidget *, const QString &caption, const QString &text,
                                   Modal::Kind kind, Modal::Buttons buttons)
{
    Shown s{Shown::Message, caption, text, kind, buttons, {}, {}};
    m_shown << s;
    const bool asks = buttons != Modal::Buttons::Ok;
    if (!m_messages.empty()) {
        const MessageAnswer &next = m_messages.front();
        // Only the front answer is tried. With Yes queued for "Save", a YesNoCancel box reading
        // "Delete page?" fails and returns Cancel, and the Yes still waits for its own box.
        if ((next.boxText.isEmpty() || text.contains(next.boxText)) && offers(buttons, next.answer)) {
            // Copied first because next refers into the queue and dangles after pop_front().
            const Modal::Answer a = next.answer;
            m_messages.pop_front();
            return a;
        }
    }
    if (asks)
        fail(QStringLiteral("Unexpected message box: \"%1\"%2").arg(text,
             m_messages.empty() ? QString()
                                : QStringLiteral(" (the next answer is for \"%1\")").arg(m_messages.front().boxText)));
    return asks ? Modal::Answer::Cancel : Modal::Answer::Ok;
}

bool ModalScript::input(QWidget *, const QString &caption, const QString &prompt, QString &value)
{
    m_shown << Shown{Shown::Input, caption, prompt, {}, {}, {}, {}};
    if (m_inputs.empty()) {
        ++m_unexpected;
        return false;
    }
    const InputAnswer a = m_inputs.front();
    m_inputs.pop_front();
    // On Cancel the caller's value keeps what it held before.
    if (a.ok)
        value = a.value;
    return a.ok;
}

Modal::FileAnswer ModalScript::file(QWidget *, const Modal::FileRequest &request)
{
    Shown s{Shown::File, request.caption, request.filter, {}, {}, request, {}};
    m_shown << s;
    if (m_files.empty()) {
        ++m_unexpected;
        return {};
    }
    const Modal::FileAnswer a = m_files.front();
    m_files.pop_front();
    return a;
}

bool ModalScript::color(QWidget *, QColor &color)
{
    // Logged before the answer overwrites color, so the record holds the preset and not the
    // choice.
    m_shown << Shown{Shown::Color, {}, {}, {}, {}, {}, color};
    if (m_colors.empty()) {
        ++m_unexpected;
        return false;
    }
    const ColorAnswer a = m_colors.front();
    m_colors.pop_front();
    if (a.ok)
        color = a.color;
    return a.ok;
}

bool ModalScript::font(QWidget *, QFont &font)
{
    m_shown << Shown{Shown::Font, {}, {}, {}, {}, {}, {}};
    if (m_fonts.empty()) {
        ++m_unexpected;
        return false;
    }
    font = m_fonts.front();
    m_fonts.pop_front();
    return true;
}

bool ModalScript::print(QWidget *, QPrinter &printer)
{
    m_shown << Shown{Shown::Print, {}, {}, {}, {}, {}, {}};
    if (m_prints.empty()) {
        ++m_unexpected;
        return false;
    }
    PrintAnswer a = m_prints.front();
    m_prints.pop_front();
    // Calling an empty std::function throws, so an accepted answer without a setup leaves the
    // printer as it is.
    if (a.ok && a.setup)
        a.setup(printer);
    return a.ok;
}

bool ModalScript::dialog(QDialog &dialog)
{
    m_shown << Shown{Shown::Dialog, dialog.windowTitle(), dialog.objectName(), {}, {}, {}, {}};
    // The dialog is shown (not exec'd) so that its show and activate handling runs as for a user.
    dialog.setResult(0);
    dialog.show();
    QCoreApplication::processEvents();
    while (true) {
        if (m_dialogs.empty()) {
            ++m_unexpected;
            dialog.reject();
            break;
        }
        // Taken off the queue before it runs, because fill may open another dialog that re-enters
        // this method and needs the following answer at the front.
        auto fill = std::move(m_dialogs.front());
        m_dialogs.pop_front();
        const bool pressOk = fill(dialog);
        if (!pressOk) {
            dialog.reject();
            break;
        }
        dialog.accept();
        // accept() may be overridden and refuse, leaving the result at 0. With two answers queued,
        // the second then fills the same dialog; with none left, the next pass counts it as
        // unexpected and rejects.
        if (dialog.result() == QDialog::Accepted)
            break;
        // accept() refused: the dialog stays open for the next answer.
        QCoreApplication::processEvents();
    }
    dialog.hide();
    return dialog.result() == QDialog::Accepted;
}
