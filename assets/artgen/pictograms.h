#pragma once

// Small symbols as filled outlines fitted to a square `box`, so that every
// icon can shade them the same way (shadow away from the light, then fill).

#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace pictogram {

QPainterPath gear(const QRectF& box);
QPainterPath folder_up(const QRectF& box);  // an open folder with an arrow out of it
QPainterPath power(const QRectF& box);
QPainterPath globe(const QRectF& box);
QPainterPath drive(const QRectF& box);
QPainterPath letter_i(const QRectF& box);

// A whole face for a mood from 0 (worst) to 3 (best), drawn in its colours.
void face(QPainter& p, const QRectF& box, int mood);

}  // namespace pictogram
