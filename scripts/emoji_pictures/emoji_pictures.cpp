// Draws an emoji with the colour emoji face into one PNG per pixel size, as Qt draws it on
// screen: the views that show these pictures on the home screen then open no emoji face at start.
// Each picture holds the glyph's line box (the advance, rounded up, by the line height) with a
// margin of MARGIN pixels on every side, since a glyph may reach past its box.
//   emoji_pictures <emoji> <folder> <pixel size>...   (run by scripts/emoji_pictures.sh)
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace {
constexpr int MARGIN = 2;
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: emoji_pictures <emoji> <folder> <pixel size>...\n");
        return 2;
    }
    const QString emoji = QString::fromUtf8(argv[1]);
    const QString folder = QString::fromUtf8(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int pixelSize = std::atoi(argv[i]);
        QFont font(QStringLiteral("Noto Color Emoji"));
        font.setPixelSize(pixelSize);
        font.setStyleStrategy(QFont::PreferAntialias);
        if (QFontInfo(font).family() != font.family()) {
            std::fprintf(stderr, "emoji_pictures: the colour emoji face is not installed\n");
            return 1;
        }
        const QFontMetricsF metrics(font);
        const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(emoji)));
        const int height = static_cast<int>(std::ceil(metrics.height()));
        QImage image(width + 2 * MARGIN, height + 2 * MARGIN, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(font);
            painter.drawText(QPointF(MARGIN, MARGIN + metrics.ascent()), emoji);
        }
        const QString path = QStringLiteral("%1/%2.png").arg(folder).arg(pixelSize);
        if (!image.save(path)) {
            std::fprintf(stderr, "emoji_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s: advance %.3f, line %.3f\n", qPrintable(path),
                    metrics.horizontalAdvance(emoji), metrics.height());
    }
    return 0;
}
