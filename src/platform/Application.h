// The application object: title, program folder, and the box for an error that escapes a
// command (its message followed by ".", the application title as caption); the program goes on.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

class Application : public QApplication {
    Q_OBJECT
public:
    // The application title, "Velorin HTML 1.4".
    static inline const QString title = QStringLiteral("Velorin HTML 1.4");

    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// An error of the program's own kind: its text is what the user reads (without the final ".").
class ProgramError : public std::exception {
public:
    explicit ProgramError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const char *what() const noexcept override { return m_utf8.constData(); }
    const QString &message() const { return m_message; }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Shows the box for an escaped error: the message followed by ".".
void showEscapedError(const std::exception &e);

// Ends the process with the code once every window and the application are gone and every file
// is written, before the libraries unload: Qt Multimedia 6.4 takes its sound-server connection
// down while its library unloads, without the lock of the thread that serves that connection, so
// news from the sound server at that moment would crash a program that played a sound.
[[noreturn]] void endBeforeUnload(int rc);

// Runs a command; an error that escapes it is shown in the box and the program goes on.
// Returns false when an error escaped.
bool guarded(const std::function<void()> &command);
