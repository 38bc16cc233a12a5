/*
 * Converts between playing position, percentage and thumb position, with results rounded to whole
 * numbers.
 */
#include "editor/VideoSlider.h"

#include "platform/Utiles.h"

int progressPercent(qint64 position, qint64 length)
{
    if (position == 0 || length == 0)
        return 0;
    const int p = nearestInt(100.0 * double(position) / double(length));
    return p < 0 || p > 100 ? 0 : p;
}

int thumbLeftFor(int percent, int sliderWidth, int thumbWidth)
{
    return nearestInt(double(sliderWidth - thumbWidth) / 100.0 * percent);
}

SeekValues seekValues(int thumbLeft, int sliderWidth, int thumbWidth, qint64 length)
{
    SeekValues v;
    const int track = sliderWidth - thumbWidth;
    // A track no wider than the thumb has nowhere to seek: the start.
    const double q = track > 0 ? 100.0 * thumbLeft / track : 0.0;
    // Positions move in steps of 10; rounding up can pass the end, so length caps it: 12346 at q =
    // 100 gives 1235, then 12350, then 12346.
    v.position = qMin<qint64>(length, 10 * qint64(nearestInt(q * double(length) / 1000.0)));
    if (q == 1.0)
        v.position = 0;
    v.percent = q < 0 ? 0 : nearestInt(q);
    return v;
}
