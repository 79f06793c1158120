#include "host/brand_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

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

constexpr int SIZES[] = {16, 24, 32, 48, 64, 128, 256};

// Draws each size when asked and keeps none: the window system copies the pixels it is given,
// and an icon of pixmaps would hold all seven (about 360 KiB) for the life of the program.
class MarkEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return drawMark(std::min(size.width(), size.height()));
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : SIZES) sizes.append(QSize(size, size));
        return sizes;
    }
    QIconEngine* clone() const override { return new MarkEngine; }
    QString key() const override { return QStringLiteral("zentavo-mark"); }
};

}  // namespace

QIcon brandIcon() {
    return QIcon(new MarkEngine);
}

}  // namespace zv::host
