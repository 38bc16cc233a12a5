// The media player for videos and sounds: Qt Multimedia (the GStreamer backend) with its video
// drawn in a display widget the caller gives. Positions and lengths are in milliseconds. Opening
// waits until the file is loaded or refused, so that a file that cannot be played is an open
// failure the caller reports.
//
// A file reaches the back end only when it is a regular file whose header's lengths fit in it
// (mediaFileFits). An open the back end does not finish in time is given up without asking the
// back end anything more (it may never answer): that player is left alone and a new one takes
// its place.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAudioOutput;
class QIODevice;
class QMediaPlayer;
#include <QVideoWidget>

// Whether a media file's header fits the file, so that the back end can be given it: for MIDI
// ("MThd") the header chunk, the tracks it announces and every chunk after it lie within the
// file; for WAV and AVI ("RIFF") the RIFF size lies within the file, and so does every chunk
// inside it. Files of other kinds are left to the back end to judge.
bool mediaFileFits(QIODevice &file);

class TMediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit TMediaPlayer(QObject *parent = nullptr);
    ~TMediaPlayer() override;

    QString FileName() const { return m_fileName; }
    void setFileName(const QString &name) { m_fileName = name; }
    // When set, playing from the end starts from the beginning.
    bool AutoRewind() const { return m_autoRewind; }
    void setAutoRewind(bool on) { m_autoRewind = on; }
    // Plays over and over until stopped or closed.
    bool Looping() const { return m_looping; }
    void setLooping(bool on);
    // Where a video is drawn (null: nowhere).
    void setDisplay(QVideoWidget *display);
    QVideoWidget *display() const { return m_display; }

    // Opens the file named by FileName. False when it cannot be played; the player is closed then.
    bool Open(int timeoutMs = 10000);
    bool isOpen() const { return m_open; }
    void Play();
    void Stop();
    void Close();
    qint64 Position() const;
    void setPosition(qint64 ms);
    qint64 Length() const;
    bool isPlaying() const;
    bool atEnd() const;

    // The window the player plays for: only that window's commands act on it.
    QObject *owner() const { return m_owner; }
    void setOwner(QObject *owner) { m_owner = owner; }

    QMediaPlayer *player() const { return m_player; }
    // Players whose open was given up on, in this process.
    static int abandonedPlayers();

signals:
    // The file played to its end (not sent while looping).
    void finished();

private:
    void makePlayer();
    void abandonPlayer();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QPointer<QVideoWidget> m_display;
    QPointer<QObject> m_owner;
    QString m_fileName;
    bool m_autoRewind = false;
    bool m_looping = false;
    bool m_open = false;
};
