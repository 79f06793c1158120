#pragma once
// Emoji as pictures, for views that show them in greyscale (an award still locked): Qt Quick 6.4
// has no colour filter without the compatibility module, so the host draws the glyph of the
// colour emoji face once per emoji and size, takes its colour out and keeps the picture.
//   image://emoji/grey/<code points in hex, joined by "-">
// The picture's height in pixels is the Image's sourceSize height (the glyph's em), 32 if unset.

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>

namespace zv::host {

class EmojiImageProvider final : public QQuickImageProvider {
public:
    static constexpr const char* ID = "emoji";
    static constexpr int DEFAULT_SIZE = 32;
    static constexpr int MAX_SIZE = 256;

    EmojiImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The address of an emoji's greyscale picture.
    static QString greyAddress(const QString& emoji);
    // The emoji an address names, or an empty text for an address that names none.
    static QString emojiOf(const QString& codePoints);

private:
    QMutex mutex_;
    QHash<QString, QImage> made_;
};

}  // namespace zv::host
