#include "host/brand_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zv::host {
namespace {

// The mark's outline in its 24 × 24 box.
QPainterPath starPath() {
    const QPointF points[] = {{12, 1.5},  {14.2, 9.8}, {22.5, 12}, {14.2, 14.2},
                              {12, 22.5}, {9.8, 14.2}, {1.5, 12},  {9.8, 9.8}};
    QPainterPath path;
    path.moveTo(points[0]);
    for (const QPointF& p : points) path.lineTo(p);
    path.closeSubpath();
    return path;
}

QPixmap drawMark(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A rounded tile in the default theme's page colour, the star stroked in its accent.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0C, 0x12, 0x22));
    p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.2, size * 0.2);
    p.scale(size / 24.0, size / 24.0);
    QPen pen(QColor(0xE8, 0xB4, 0x4C), size <= 24 ? 2.0 : 1.5);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(starPath());
    return pixmap;
}

}  // namespace

QIcon brandIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(drawMark(size));
    return icon;
}

}  // namespace zv::host
