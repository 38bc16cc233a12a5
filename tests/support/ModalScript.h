// A scripted stand-in for every modal window, for tests. Answers are queued in the order the
// program will ask; each question is recorded so a test can check what the user was shown.
// A question with no queued answer is recorded as unexpected and answered with Cancel (or the
// only button), so a test never blocks.
//
// Message boxes: a queued answer names the box it is for (a part of its text) and is taken only
// by that box, and only when the box offers that answer. A box that asks (more than an OK
// button) and that the next queued answer is not for fails the running test (GoogleTest or Qt
// Test) and is answered Cancel, leaving the queue as it was, so no later answer shifts onto the
// wrong box. A box with only OK that no answer is for is answered OK and recorded.
#pragma once

#include "platform/Modal.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>
#include <deque>
#include <functional>

class ModalScript : public Modal::Handler {
public:
    struct Shown {
        enum What { Message, Input, File, Color, Font, Print, Dialog } what;
        QString caption;   // message caption, input caption, dialog window title
        QString text;      // message text, input prompt, file request filter, dialog object name
        Modal::Kind kind = Modal::Kind::Information;
        Modal::Buttons buttons = Modal::Buttons::Ok;
        Modal::FileRequest request;
        QColor color;      // the colour a colour dialog opened with
    };

    ModalScript();            // installs itself
    ~ModalScript() override;  // restores the previous handler

    // Queue answers.
    ModalScript &answer(Modal::Answer a, const QString &boxText); // next box, whose text holds boxText
    ModalScript &answer(Modal::Answer a);                       // next box that offers a
    ModalScript &answerInput(const QString &value);             // next input box, OK with value
    ModalScript &cancelInput();
    ModalScript &answerFile(const QString &path, int filterIndex = 1);
    ModalScript &answerFiles(const QStringList &paths, int filterIndex = 1); // several chosen
    ModalScript &cancelFile();
    ModalScript &answerColor(const QColor &c);
    ModalScript &cancelColor();
    ModalScript &answerFont(const QFont &f);
    ModalScript &answerPrint(std::function<void(QPrinter &)> setup); // e.g. set a PDF output file
    ModalScript &cancelPrint();
    // Next element dialog: the function fills the real dialog's controls and returns what to
    // press: true presses OK (the dialog's accept() runs and may refuse), false presses Cancel.
    // When OK is refused the dialog stays open and the next queued dialog answer is used for it.
    ModalScript &answerDialog(std::function<bool(QDialog &)> fill);

    // What a failure does (the default fails the running test); a test of the script itself
    // may record them instead.
    void setFailureHandler(std::function<void(const QString &)> handler) { m_fail = std::move(handler); }

    const QList<Shown> &shown() const { return m_shown; }
    QStringList messages() const;       // texts of the message boxes shown, in order
    QList<QColor> colorPresets() const; // the colours the colour dialogs opened with, in order
    int unexpected() const { return m_unexpected; }
    bool allUsed() const;

    // Modal::Handler
    Modal::Answer message(QWidget *, const QString &caption, const QString &text, Modal::Kind kind,
                          Modal::Buttons buttons) override;
    bool input(QWidget *, const QString &caption, const QString &prompt, QString &value) override;
    Modal::FileAnswer file(QWidget *, const Modal::FileRequest &request) override;
    bool color(QWidget *, QColor &color) override;
    bool font(QWidget *, QFont &font) override;
    bool print(QWidget *, QPrinter &printer) override;
    bool dialog(QDialog &dialog) override;

private:
    struct InputAnswer { bool ok; QString value; };
    struct ColorAnswer { bool ok; QColor color; };
    struct PrintAnswer { bool ok; std::function<void(QPrinter &)> setup; };

    struct MessageAnswer { Modal::Answer answer; QString boxText; };
    void fail(const QString &why);
    std::function<void(const QString &)> m_fail;
    std::deque<MessageAnswer> m_messages;
    std::deque<InputAnswer> m_inputs;
    std::deque<Modal::FileAnswer> m_files;
    std::deque<ColorAnswer> m_colors;
    std::deque<QFont> m_fonts;
    std::deque<PrintAnswer> m_prints;
    std::deque<std::function<bool(QDialog &)>> m_dialogs;
    QList<Shown> m_shown;
    int m_unexpected = 0;
    Modal::Handler *m_previous = nullptr;
};
