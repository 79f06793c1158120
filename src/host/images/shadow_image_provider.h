#pragma once
// Images the look draws from instead of shader effects, so that every scene-graph backend (the
// software one too) shows them alike. Each is made once and kept:
//   image://zv/shadow/<w>x<h>/<radius>/<blur>/<colour>   a blurred nine-patch drop shadow
//   image://zv/glow/<colour>                            a round glow, stretched by the view
//   image://zv/deco/<theme>/<mode>/<width>              the woven band's pattern, without base
// <colour> is RRGGBB-AA: hex colour and opacity in hundredths, as AppearanceBridge writes it.

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>

#include "look/themes.h"

namespace zv::host {

class ShadowImageProvider final : public QQuickImageProvider {
public:
    static constexpr const char* ID = "zv";
    // The ramp is stretched several times over by the view, and smoothly: 128 pixels across show
    // the same to within one level of colour as 256, in a quarter of the memory.
    static constexpr int GLOW_DIAMETER = 128;
    // Band images come in widths of whole steps, so that a resize makes few of them.
    static constexpr int DECO_WIDTH_STEP = 512;
    static constexpr int DECO_MAX_WIDTH = 8192;

    ShadowImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The colour key used in image addresses.
    static QString colourKey(Rgba colour);
    static std::optional<Rgba> parseColourKey(const QString& key);

private:
    QImage make(const QString& id) const;

    QMutex mutex_;
    QHash<QString, QImage> made_;
};

}  // namespace zv::host
