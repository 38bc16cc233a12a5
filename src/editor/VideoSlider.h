// The figures of the editing window's video panel: the progress caption, where the thumb
// stands and where a dragged thumb seeks to. Plain functions, no widget.
#pragma once

#include <QtGlobal>

// The progress caption's percentage: 0 without a position or a length, and outside 0..100.
int progressPercent(qint64 position, qint64 length);
// The thumb's left edge for a percentage.
int thumbLeftFor(int percent, int sliderWidth, int thumbWidth);

// Where a thumb at thumbLeft seeks to, and the percentage the caption shows. A slider no wider
// than its thumb seeks to the start.
struct SeekValues {
    qint64 position = 0;
    int percent = 0;
};
SeekValues seekValues(int thumbLeft, int sliderWidth, int thumbWidth, qint64 length);
