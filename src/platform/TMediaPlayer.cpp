#include "platform/TMediaPlayer.h"

#include <QAudioOutput>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

TMediaPlayer::TMediaPlayer(QObject *parent) : QObject(parent)
{
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_player->setAudioOutput(m_audio);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia && m_open)
            emit finished();
    });
}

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
    const QFileInfo info(m_fileName);
    if (m_fileName.isEmpty() || !info.isFile() || !info.isReadable())
        return false;
    QEventLoop loop;
    bool failed = false;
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
    QTimer::singleShot(timeoutMs, &loop, [&] { failed = true; loop.quit(); });
    m_player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    const QMediaPlayer::MediaStatus now = m_player->mediaStatus();
    if (now != QMediaPlayer::LoadedMedia && now != QMediaPlayer::InvalidMedia)
        loop.exec();
    else if (now == QMediaPlayer::InvalidMedia)
        failed = true;
    disconnect(statusConn);
    disconnect(errorConn);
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
