// Tiny media files made by the tests themselves (written with TestFiles::writeBytes): a WAV
// tone, a MIDI note and an uncompressed AVI clip.
#pragma once

#include "TestFiles.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cmath>

namespace MediaFiles {

inline void le32(QByteArray &b, quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); }
inline void le16(QByteArray &b, quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); }
inline void be32(QByteArray &b, quint32 v) { char c[4]; qToBigEndian(v, c); b.append(c, 4); }
inline void be16(QByteArray &b, quint16 v) { char c[2]; qToBigEndian(v, c); b.append(c, 2); }

// 16-bit mono PCM at 8000 Hz, a 440 Hz tone.
inline QByteArray wav(int milliseconds)
{
    const int rate = 8000, samples = rate * milliseconds / 1000;
    QByteArray data;
    for (int i = 0; i < samples; ++i)
        le16(data, quint16(qint16(8000 * std::sin(2 * M_PI * 440 * i / rate))));
    QByteArray b("RIFF");
    le32(b, 36 + quint32(data.size()));
    b += "WAVEfmt ";
    le32(b, 16);
    le16(b, 1);
    le16(b, 1);
    le32(b, rate);
    le32(b, rate * 2);
    le16(b, 2);
    le16(b, 16);
    b += "data";
    le32(b, quint32(data.size()));
    return b + data;
}

// One note of half a second (format 0, 96 ticks a quarter at 120 beats a minute).
inline QByteArray midi()
{
    QByteArray track;
    track += QByteArray::fromHex("00FF510307A120");   // tempo: 500000 us a quarter
    track += QByteArray::fromHex("00C000");           // piano
    track += QByteArray::fromHex("00903C64");         // note on
    track += QByteArray::fromHex("60803C40");         // note off after 96 ticks
    track += QByteArray::fromHex("00FF2F00");
    QByteArray b("MThd");
    be32(b, 6);
    be16(b, 0);
    be16(b, 1);
    be16(b, 96);
    b += "MTrk";
    be32(b, quint32(track.size()));
    return b + track;
}

// Uncompressed 24-bit frames at 10 frames a second.
inline QByteArray avi(int width, int height, int frames)
{
    const int rowBytes = (width * 3 + 3) & ~3;
    const int frameSize = rowBytes * height;
    QByteArray movi("movi");
    QByteArray index;
    for (int f = 0; f < frames; ++f) {
        QByteArray pixels(frameSize, '\0');
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                char *p = pixels.data() + y * rowBytes + x * 3;
                p[0] = char((x * 255) / width);          // blue
                p[1] = char((f * 255) / qMax(1, frames)); // green changes from frame to frame
                p[2] = char((y * 255) / height);          // red
            }
        index += "00db";
        le32(index, 0x10);
        le32(index, quint32(movi.size()));
        le32(index, quint32(frameSize));
        movi += "00db";
        le32(movi, quint32(frameSize));
        movi += pixels;
        if (frameSize % 2)
            movi += '\0';
    }
    QByteArray avih;
    le32(avih, 100000);                 // microseconds a frame
    le32(avih, quint32(frameSize * 10));
    le32(avih, 0);
    le32(avih, 0x10);                   // has an index
    le32(avih, quint32(frames));
    le32(avih, 0);
    le32(avih, 1);
    le32(avih, quint32(frameSize));
    le32(avih, quint32(width));
    le32(avih, quint32(height));
    for (int i = 0; i < 4; ++i)
        le32(avih, 0);
    QByteArray strh("vidsDIB ");
    le32(strh, 0);
    le16(strh, 0);
    le16(strh, 0);
    le32(strh, 0);
    le32(strh, 1);                      // scale
    le32(strh, 10);                     // rate
    le32(strh, 0);
    le32(strh, quint32(frames));
    le32(strh, quint32(frameSize));
    le32(strh, 0xFFFFFFFF);
    le32(strh, 0);
    le16(strh, 0);
    le16(strh, 0);
    le16(strh, quint16(width));
    le16(strh, quint16(height));
    QByteArray strf;
    le32(strf, 40);
    le32(strf, quint32(width));
    le32(strf, quint32(height));
    le16(strf, 1);
    le16(strf, 24);
    le32(strf, 0);
    le32(strf, quint32(frameSize));
    for (int i = 0; i < 4; ++i)
        le32(strf, 0);
    auto chunk = [](const char *id, const QByteArray &data) {
        QByteArray c(id);
        le32(c, quint32(data.size()));
        return c + data;
    };
    const QByteArray strl = QByteArray("strl") + chunk("strh", strh) + chunk("strf", strf);
    const QByteArray hdrl = QByteArray("hdrl") + chunk("avih", avih) + chunk("LIST", strl);
    const QByteArray body = QByteArray("AVI ") + chunk("LIST", hdrl) + chunk("LIST", movi) + chunk("idx1", index);
    return chunk("RIFF", body);
}

} // namespace MediaFiles
