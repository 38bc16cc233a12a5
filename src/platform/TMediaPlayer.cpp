/*
 * Checks a media file's chunk lengths before Qt sees it, then drives one QMediaPlayer with its
 * audio output. Open waits in a local event loop for the asynchronous load and sets m_open only on
 * success; playback, position and state calls do nothing or give zero or false until then. An open
 * that times out swaps in a fresh player, so pointers to the player may change across Open.
 */
#include "platform/TMediaPlayer.h"

#include "platform/Utiles.h"

#include <QAudioOutput>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>
#include <QtEndian>
#include <cstring>

namespace {

struct ChunkHeader {
    char id[4];
    quint32 size;
};

// The chunk header at the device's position; false when fewer than 8 bytes are left.
bool readChunk(QIODevice &file, ChunkHeader &chunk, bool bigEndian)
{
    char raw[8];
    if (file.read(raw, 8) != 8)
        return false;
    std::memcpy(chunk.id, raw, 4);
    chunk.size = bigEndian ? qFromBigEndian<quint32>(raw + 4) : qFromLittleEndian<quint32>(raw + 4);
    return true;
}

// Walks the file chunk by chunk. With a 6-byte header the first chunk after it is at 14, and a
// track of 20 bytes puts the next at 42. Other chunk kinds are stepped over uncounted, more tracks
// than announced are accepted, and fewer than 8 trailing bytes are ignored.
bool midiFits(QIODevice &file, qint64 size)
{
    ChunkHeader header;
    char data[6];
    if (!file.seek(0) || !readChunk(file, header, true) || header.size < 6 || 8 + qint64(header.size) > size
        || file.read(data, 6) != 6)
        return false;
    const int tracks = qFromBigEndian<quint16>(data + 2);
    qint64 at = 8 + qint64(header.size);
    int found = 0;
    ChunkHeader chunk;
    while (at + 8 <= size) {
        if (!file.seek(at) || !readChunk(file, chunk, true))
            return false;
        // The sum is made in 64 bits: in 32, a size of 0xFFFFFFFF plus 8 would wrap to 7 and pass.
        if (8 + qint64(chunk.size) > size - at)
            return false;   // a chunk longer than what is left of the file
        found += std::memcmp(chunk.id, "MTrk", 4) == 0;
        at += 8 + qint64(chunk.size);
    }
    return tracks > 0 && found >= tracks;
}

// The walk ends at the length the RIFF header gives, so bytes after it are not looked at. The size
// must be at least 4 because it counts the form type.
bool riffFits(QIODevice &file, qint64 size)
{
    ChunkHeader riff;
    if (!file.seek(0) || !readChunk(file, riff, false) || riff.size < 4 || 8 + qint64(riff.size) > size)
        return false;
    const qint64 end = 8 + qint64(riff.size);
    qint64 at = 12;   // after the form type ("WAVE", "AVI ")
    ChunkHeader chunk;
    while (at + 8 <= end) {
        if (!file.seek(at) || !readChunk(file, chunk, false))
            return false;
        if (8 + qint64(chunk.size) > end - at)
            return false;   // a chunk longer than what is left of the RIFF
        // A chunk of 5 bytes takes 8 + 5 + 1 = 14. The check above leaves the pad byte out, so an
        // odd last chunk without one still passes.
        at += 8 + qint64(chunk.size) + (chunk.size & 1);   // chunks are padded to an even size
    }
    return true;
}

QList<QMediaPlayer *> &abandoned()
{
    // Kept, never destroyed: their back end may still be busy with them.
    static QList<QMediaPlayer *> players;
    return players;
}

} // namespace

bool mediaFileFits(QIODevice &file)
{
    const qint64 size = file.size();
    char magic[4];
    if (!file.seek(0) || file.read(magic, 4) != 4)
        return false;   // too short for any kind of media
    if (std::memcmp(magic, "MThd", 4) == 0)
        return midiFits(file, size);
    if (std::memcmp(magic, "RIFF", 4) == 0)
        return riffFits(file, size);
    return true;
}

TMediaPlayer::TMediaPlayer(QObject *parent) : QObject(parent) { makePlayer(); }

// Also runs when a player is replaced, so the loop setting is taken from m_looping again. The
// m_open test keeps finished() from being sent while a file is being opened or after Close.
void TMediaPlayer::makePlayer()
{
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_player->setAudioOutput(m_audio);
    m_player->setLoops(m_looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia && m_open)
            emit finished();
    });
}

void TMediaPlayer::abandonPlayer()
{
    // Nothing more is asked of this player: stopping it or changing its source waits for a back
    // end that has not answered, maybe for ever. It keeps its audio output and stays alive.
    disconnect(m_player, nullptr, this, nullptr);
    // Without a parent the old player outlives this object. Both pointers must be dealt with
    // before makePlayer overwrites them.
    m_player->setParent(nullptr);
    m_audio->setParent(m_player);
    abandoned().append(m_player);
    makePlayer();
    if (m_display)
        m_player->setVideoOutput(m_display.data());
}

int TMediaPlayer::abandonedPlayers() { return int(abandoned().size()); }

// Playback ends and the display is let go before QObject's destructor deletes the player and audio
// output as children.
TMediaPlayer::~TMediaPlayer()
{
    m_player->stop();
    m_player->setVideoOutput(nullptr);
}

void TMediaPlayer::setLooping(bool on)
{
    m_looping = on;
    m_player->setLoops(on ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

void TMediaPlayer::setDisplay(QVideoWidget *display)
{
    m_display = display;
    m_player->setVideoOutput(display);
}

bool TMediaPlayer::Open(int timeoutMs)
{
    Close();
    if (m_fileName.isEmpty() || !fileReadable(m_fileName))
        return false;
    {
        // The inner scope closes the file before the back end is given its name.
        QFile file(m_fileName);
        if (!file.open(QIODevice::ReadOnly) || !mediaFileFits(file))
            return false;
    }
    QEventLoop loop;
    bool failed = false;
    bool timedOut = false;
    // Connected before setSource, which may already report a status while it runs.
    auto statusConn = connect(m_player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::InvalidMedia)
            failed = true;
        if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia)
            loop.quit();
    });
    auto errorConn = connect(m_player, &QMediaPlayer::errorOccurred, &loop, [&](QMediaPlayer::Error e) {
        if (e != QMediaPlayer::NoError) {
            failed = true;
            loop.quit();
        }
    });
    // The loop is the timer's context, so a timer still pending when Open returns dies with it and
    // never touches these locals.
    QTimer::singleShot(timeoutMs, &loop, [&] {
        failed = timedOut = true;
        loop.quit();
    });
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(m_fileName).absoluteFilePath()));
    // A quit() sent before exec() has no effect, so a load already settled must be seen here or
    // the loop would wait for the timeout.
    const QMediaPlayer::MediaStatus now = m_player->mediaStatus();
    if (now != QMediaPlayer::LoadedMedia && now != QMediaPlayer::InvalidMedia)
        loop.exec();
    else if (now == QMediaPlayer::InvalidMedia)
        failed = true;
    disconnect(statusConn);
    disconnect(errorConn);
    // Tested before anything else is asked of the player, since clearing the source below could
    // block on a back end that never answered.
    if (timedOut) {
        abandonPlayer();
        return false;
    }
    if (failed || m_player->error() != QMediaPlayer::NoError) {
        m_player->setSource(QUrl());
        return false;
    }
    m_open = true;
    return true;
}

void TMediaPlayer::Play()
{
    if (!m_open)
        return;
    if (m_autoRewind && m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player->setPosition(0);
    m_player->play();
}

// Pauses rather than stops, so the position is kept and Play goes on from there.
void TMediaPlayer::Stop()
{
    if (m_open)
        m_player->pause();
}

void TMediaPlayer::Close()
{
    m_open = false;
    m_player->stop();
    m_player->setSource(QUrl());
}

qint64 TMediaPlayer::Position() const { return m_open ? m_player->position() : 0; }

void TMediaPlayer::setPosition(qint64 ms)
{
    if (m_open)
        m_player->setPosition(ms);
}

qint64 TMediaPlayer::Length() const { return m_open ? m_player->duration() : 0; }

bool TMediaPlayer::isPlaying() const { return m_open && m_player->playbackState() == QMediaPlayer::PlayingState; }

bool TMediaPlayer::atEnd() const { return m_open && m_player->mediaStatus() == QMediaPlayer::EndOfMedia; }
