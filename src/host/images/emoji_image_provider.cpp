/*
 * Serves grey emoji pictures whose addresses spell the emoji's code points in hex. greyAddress
 * writes such an address, emojiOf reads the code points back, and requestImage draws the glyph,
 * takes its colour out and keeps the result in made_ under the id and pixel size. The mutex is
 * held from lookup to insertion, so a second thread asking meanwhile waits and then finds the
 * picture made.
 */
#include "host/images/emoji_image_provider.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMutexLocker>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <span>

#include "host/qt_text.h"
#include "look/greyscale.h"
#include "look/themes.h"

namespace zv::host {
namespace {

// A handful of code points is all an emoji takes; anything longer is not one of ours.
constexpr qsizetype MAX_CODE_POINTS = 8;

QImage draw(const QString& emoji, int pixelSize) {
    QFont font(qs(EMOJI_FACE));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetricsF metrics(font);
    // At least one pixel each way: a QImage with a zero side is null and cannot be painted on.
    const int width = std::max(1, static_cast<int>(std::ceil(metrics.horizontalAdvance(emoji))));
    const int height = std::max(1, static_cast<int>(std::ceil(metrics.height())));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before the glyph is blended
    // in.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setFont(font);
        // drawText takes the baseline, so starting one ascent down puts the top of the line at the
        // image's top edge.
        painter.drawText(QPointF(0, metrics.ascent()), emoji);
    }
    return image;
}

}  // namespace

QString EmojiImageProvider::greyAddress(const QString& emoji) {
    QStringList points;
    for (const char32_t c : emoji.toUcs4()) points << QString::number(static_cast<uint>(c), 16);
    return QStringLiteral("image://%1/grey/%2")
        .arg(QLatin1String(ID), points.join(QLatin1Char('-')));
}

QString EmojiImageProvider::emojiOf(const QString& codePoints) {
    const QStringList parts = codePoints.split(QLatin1Char('-'));
    // Splitting an empty text gives one empty part, which passes here and is refused by toUInt
    // below.
    if (parts.isEmpty() || parts.size() > MAX_CODE_POINTS) return {};
    QList<char32_t> points;
    for (const QString& part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        // Pictographs and their modifiers only: no controls, no surrogates, nothing past Unicode.
        if (!ok || part.size() > 6 || value < 0x20 || value > 0x10FFFF ||
            (value >= 0xD800 && value <= 0xDFFF)) {
            return {};
        }
        points << static_cast<char32_t>(value);
    }
    return QString::fromUcs4(points.constData(), points.size());
}

QImage EmojiImageProvider::requestImage(const QString& id, QSize* size,
                                        const QSize& requestedSize) {
    // Only the height counts: 0 or unset gives 32, and 1000 is cut to 256.
    const int pixelSize =
        std::clamp(requestedSize.height() > 0 ? requestedSize.height() : DEFAULT_SIZE, 1, MAX_SIZE);
    const QString key = QStringLiteral("%1@%2").arg(id).arg(pixelSize);
    QMutexLocker lock(&mutex_);
    auto it = made_.constFind(key);
    if (it == made_.constEnd()) {
        QImage image;
        // For "grey/2764-fe0f" the slash is at 4 and the code points start at 5. Without a slash
        // the emoji stays empty and nothing is drawn.
        const qsizetype slash = id.indexOf(QLatin1Char('/'));
        const QString emoji = slash > 0 ? emojiOf(id.mid(slash + 1)) : QString();
        if (id.left(slash) == QLatin1String("grey") && !emoji.isEmpty()) {
            image = draw(emoji, pixelSize);
            auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
            // At four bytes a pixel the rows have no padding, so the whole buffer can be handled
            // as one run of pixels.
            greyscale(
                std::span<std::uint32_t>(bits, static_cast<std::size_t>(image.sizeInBytes() / 4)));
        }
        // A null image for an address that names no emoji is kept too, so asking again does not
        // parse it again.
        it = made_.insert(key, image);
    }
    if (size) *size = it->size();
    return *it;
}

}  // namespace zv::host
