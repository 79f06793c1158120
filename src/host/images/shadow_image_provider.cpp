/*
 * Turns image addresses into shadows, glows and band patterns. requestImage looks the whole id up
 * in made_, and on a miss make parses it, calls the matching renderer and has toImage copy the
 * raster into a QImage. Every measure comes from the address or a constant, so the size the engine
 * requests is ignored. An address of no known form gives a null image.
 */
#include "host/images/shadow_image_provider.h"

#include <QMutexLocker>
#include <QStringList>

namespace zv::host {
namespace {

// Pixels are copied unchanged, so the raster's values are taken as premultiplied ARGB. Going
// through scanLine respects the image's own row stride.
QImage toImage(const Raster& raster) {
    QImage image(raster.width, raster.height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < raster.height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < raster.width; ++x) line[x] = raster.at(x, y);
    }
    return image;
}

}  // namespace

ShadowImageProvider::ShadowImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

// The colour is padded to six hex digits because parseColourKey insists on six; the opacity is
// decimal. Colour 0xff at 40 gives "0000ff-40".
QString ShadowImageProvider::colourKey(Rgba colour) {
    return QStringLiteral("%1-%2")
        .arg(colour.rgb, 6, 16, QLatin1Char('0'))
        .arg(static_cast<int>(colour.alpha));
}

// The opacity must lie in 0 to 100, so "0000ff-101" is refused. A minus sign before the opacity
// would make a third part and fails the count.
std::optional<Rgba> ShadowImageProvider::parseColourKey(const QString& key) {
    const QStringList parts = key.split(QLatin1Char('-'));
    if (parts.size() != 2 || parts[0].size() != 6) return std::nullopt;
    bool okRgb = false, okAlpha = false;
    const uint value = parts[0].toUInt(&okRgb, 16);
    const int alpha = parts[1].toInt(&okAlpha);
    if (!okRgb || !okAlpha || alpha < 0 || alpha > 100) return std::nullopt;
    return Rgba{value, static_cast<std::uint8_t>(alpha)};
}

QImage ShadowImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    // The engine asks from its loader thread and, for images it needs at once, from the
    // interface thread: the lock guards only the cache, so that neither waits while the other
    // makes an image (two threads may make the same one; the first kept wins).
    {
        QMutexLocker lock(&mutex_);
        const auto it = made_.constFind(id);
        if (it != made_.constEnd()) {
            if (size) *size = it->size();
            return *it;
        }
    }
    const QImage image = make(id);
    QMutexLocker lock(&mutex_);
    const auto it = made_.constFind(id);
    // The reference points into the hash and holds only under the lock; the return copies the
    // image before the lock is released.
    const QImage& kept = it != made_.constEnd() ? *it : *made_.insert(id, image);
    if (size) *size = kept.size();
    return kept;
}

QImage ShadowImageProvider::make(const QString& id) const {
    const QStringList p = id.split(QLatin1Char('/'));
    if (p.size() == 5 && p[0] == QLatin1String("shadow")) {
        const QStringList wh = p[1].split(QLatin1Char('x'));
        const auto colour = parseColourKey(p[4]);
        if (wh.size() != 2 || !colour) return {};
        // toInt gives 0 for text that is no number and the clamp lifts that to 1, so "abcx90"
        // makes a shadow for 1 by 90.
        const int w = std::clamp(wh[0].toInt(), 1, 4096), h = std::clamp(wh[1].toInt(), 1, 4096);
        const int radius = std::clamp(p[2].toInt(), 0, 512),
                  blur = std::clamp(p[3].toInt(), 0, 256);
        // The patch and the rendering must get the same clamped radius and blur, since the one is
        // laid out for the other.
        const ShadowPatch patch = shadowPatch(w, h, radius, blur);
        return toImage(renderShadow(patch, radius, blur, *colour));
    }
    if (p.size() == 2 && p[0] == QLatin1String("glow")) {
        const auto colour = parseColourKey(p[1]);
        return colour ? toImage(renderGlow(*colour, GLOW_DIAMETER)) : QImage();
    }
    if (p.size() == 4 && p[0] == QLatin1String("deco")) {
        const ThemeBlock& block = themeBlock(p[1].toStdString(), p[2].toStdString());
        // The clamp bounds the memory one address can take: a width of 9000 is drawn at 8192.
        const int width = std::clamp(p[3].toInt(), 1, DECO_MAX_WIDTH);
        return toImage(renderDecoPattern(block, width, DECO_HEIGHT));
    }
    return {};
}

}  // namespace zv::host
