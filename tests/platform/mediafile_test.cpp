// Which media files may be handed to the back end: those whose header's lengths fit the file.
#include "MediaFiles.h"

#include "platform/TMediaPlayer.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Opens bytes in memory as a read-only device and asks mediaFileFits() for its verdict, so no file
// is written. The test builds one sound sample of each kind, then overwrites single length fields
// or cuts the end off to get the damaged ones. The helpers below return a changed copy and leave
// the sample as it was.
bool fits(QByteArray bytes)
{
    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    return mediaFileFits(b);
}

// The caller has to keep at + 4 within the array, since the number is written straight into its
// bytes. RIFF files hold their lengths in this byte order, MIDI files in the opposite one.
QByteArray withLe32(QByteArray b, int at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
    return b;
}

QByteArray withBe32(QByteArray b, int at, quint32 v)
{
    qToBigEndian(v, b.data() + at);
    return b;
}

QByteArray withBe16(QByteArray b, int at, quint16 v)
{
    qToBigEndian(v, b.data() + at);
    return b;
}

} // namespace

TEST(MediaFile, HeaderLengthsWithinTheFile)
{
    const QByteArray mid = MediaFiles::midi();        // "MThd" 6 ..., "MTrk" at 14
    const QByteArray wav = MediaFiles::wav(100);      // "RIFF" size, "WAVE", "fmt " at 12, "data" at 36
    const QByteArray avi = MediaFiles::avi(8, 6, 2);
    QByteArray oddChunk = MediaFiles::wav(0) + QByteArray("LIST", 4) + QByteArray::fromHex("03000000") + "abc";
    // The RIFF size counts what follows the first 8 bytes, so it has to be set again after the
    // chunk of 3 bytes was added.
    oddChunk = withLe32(oddChunk, 4, quint32(oddChunk.size() - 8));   // its pad byte is missing at the end
    // Offsets used in the rows: 4 is the MIDI header length or the RIFF size, 10 the number of
    // MIDI tracks, 18 the track's length, and 40 the length of the WAV data chunk that starts at
    // 36.
    struct Case {
        const char *what;
        QByteArray bytes;
        bool fits;
    } cases[] = {
        {"MIDI", mid, true},
        {"MIDI with something after its track", mid + QByteArray("XYZW\0\0\0\0", 8), true},
        {"MIDI track length 0xFFFFFFFF", withBe32(mid, 18, 0xFFFFFFFF), false},
        {"MIDI track longer than the file", withBe32(mid, 18, quint32(mid.size())), false},
        {"MIDI cut inside its track", mid.left(mid.size() - 3), false},
        {"MIDI header length 0xFFFFFFFF", withBe32(mid, 4, 0xFFFFFFFF), false},
        {"MIDI header shorter than 6", withBe32(mid, 4, 2), false},
        {"MIDI announcing two tracks, holding one", withBe16(mid, 10, 2), false},
        {"MIDI announcing no track", withBe16(mid, 10, 0), false},
        {"WAV", wav, true},
        {"WAV with an odd last chunk", oddChunk, true},
        {"WAV cut in half", wav.left(wav.size() / 2), false},
        {"WAV RIFF size 0xFFFFFFF0", withLe32(wav, 4, 0xFFFFFFF0), false},
        {"WAV data chunk longer than the RIFF", withLe32(wav, 40, quint32(wav.size())), false},
        {"AVI", avi, true},
        {"AVI RIFF size 0xFFFFFFF0", withLe32(avi, 4, 0xFFFFFFF0), false},
        {"AVI header list longer than the file", withLe32(avi, 16, 0x7FFFFFFF), false},
        {"another kind of file", QByteArray("ID3\x03\0\0\0\0\0\0 frames", 17), true},
        {"three bytes", QByteArray("RIF"), false},
    };
    // EXPECT_EQ lets the loop go on after a failure, and the text tells which row failed.
    for (const Case &c : cases)
        EXPECT_EQ(fits(c.bytes), c.fits) << c.what;
}
