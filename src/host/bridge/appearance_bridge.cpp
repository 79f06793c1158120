/*
 * Turns the core's appearance settings into colours, font lists, image sources and numbers for
 * QML. `refresh` runs in the constructor and again on each appearance change; it rebuilds the
 * colours, glows and shadows through `setBlock` only when the theme block is a different one, but
 * renews the font lists each time. Scales and keyboard flags are not stored: their getters read
 * the current appearance, or the defaults while there is no host.
 */
#include "host/bridge/appearance_bridge.h"

#include <QFont>

#include "core/shell.h"
#include "host/core_host.h"
#include "host/images/shadow_image_provider.h"
#include "host/qt_text.h"
#include "look/contrast.h"
#include "look/themes.h"

namespace zv::host {
namespace {

QColor qcolor(Rgba c) {
    QColor q(c.r(), c.g(), c.b());
    // The opacity is a fraction, while the constructor's channels run from 0 to 255, so it is set
    // separately.
    q.setAlphaF(static_cast<float>(c.opacity()));
    return q;
}

QStringList list(const std::vector<std::string_view>& names) {
    QStringList out;
    for (auto n : names) out << qs(n);
    return out;
}

// The family name that stands for one face stack of one interface language. Substitutes are
// registered once per name and never change, so no cached font goes stale.
QString stackFace(const char* role, Lang lang, const QStringList& stack) {
    // Role `ui` with the language code `ug` gives `zv-ui-ug`.
    const QString name = QStringLiteral("zv-%1-%2").arg(QLatin1String(role), qs(langCode(lang)));
    if (QFont::substitutes(name).isEmpty()) QFont::insertSubstitutions(name, stack);
    return name;
}

QString image(const QString& path) {
    // Qt picks the provider by the ID and hands it the rest of the path.
    return QStringLiteral("image://%1/%2").arg(QLatin1String(ShadowImageProvider::ID), path);
}

// Before the core is attached the look is the default one: atlas, dark, Uyghur.
const Appearance& defaults() {
    static const Appearance a;
    return a;
}

}  // namespace

AppearanceBridge::AppearanceBridge(QObject* parent) : Bridge(parent) {
    refresh();
}

void AppearanceBridge::attach(App& app) {
    app.shell.changed.add([this](Shell::Change change) {
        if (change == Shell::Change::appearance) refresh();
    });
}

void AppearanceBridge::refresh() {
    const Appearance& a = host() ? app().shell.appearance() : defaults();
    const ThemeBlock& block = activeThemeBlock(a);
    // Blocks are compared by address, not by content. `block_` is read again later by
    // `decoSource`, so a block must stay in place after this call.
    if (&block != block_) setBlock(block);
    // A language code that does not parse falls back to Uyghur.
    const Lang lang = parseLang(a.lang).value_or(Lang::ug);
    const FaceStacks faces = faceStacks(lang);
    latin_ = list(faces.latin);
    arabic_ = list(faces.arabic);
    ui_ = list(faces.ui);
    practice_ = list(faces.practice);
    figures_ = list(faces.figures);
    latinFace_ = stackFace("latin", lang, latin_);
    arabicFace_ = stackFace("arabic", lang, arabic_);
    uiFace_ = stackFace("ui", lang, ui_);
    practiceFace_ = stackFace("practice", lang, practice_);
    figuresFace_ = stackFace("figures", lang, figures_);
    Q_EMIT attributesChanged();
}

QString AppearanceBridge::emojiFace() {
    return qs(EMOJI_FACE);
}

void AppearanceBridge::setBlock(const ThemeBlock& block) {
    block_ = &block;
    colors_.clear();
    for (std::size_t k = 0; k < TOKEN_COUNT; ++k) {
        // The cast relies on tokens being numbered from 0 to TOKEN_COUNT - 1 without gaps.
        const auto token = static_cast<Token>(k);
        colors_.insert(qs(tokenViewName(token)), qcolor(block[token]));
    }
    glows_.clear();
    // Centres are stored in percent and handed on as fractions: 25 becomes 0.25. The colour is
    // also part of the image path, so glows of different colours have different sources.
    for (const Glow& g : block.glows) {
        glows_.append(QVariantMap{
            {QStringLiteral("rx"), g.rx},
            {QStringLiteral("ry"), g.ry},
            {QStringLiteral("cx"), g.cxPercent / 100.0},
            {QStringLiteral("cy"), g.cyPercent / 100.0},
            {QStringLiteral("reach"), GLOW_REACH},
            {QStringLiteral("color"), qcolor(g.color)},
            {QStringLiteral("source"),
             image(QStringLiteral("glow/") + ShadowImageProvider::colourKey(g.color))},
        });
    }
    shadows_.clear();
    for (const DropShadow& s : block.shadows) {
        shadows_.append(QVariantMap{
            {QStringLiteral("dy"), s.dy},
            {QStringLiteral("blur"), s.blur},
            {QStringLiteral("color"), qcolor(s.color)},
            {QStringLiteral("key"), ShadowImageProvider::colourKey(s.color)},
        });
    }
    decoBase_ = qcolor(block.deco.base);
    heatTint_ = zv::heatTintShare(block);
    // Emitted last, so that handlers reading the properties find colours, glows, shadows and
    // decoration of one block. The fonts follow in `refresh`, which then emits its own signal.
    Q_EMIT blockChanged();
}

QString AppearanceBridge::decoSource() const {
    // The constructor's `refresh` has already set `block_`, so this works before a core is
    // attached.
    return image(QStringLiteral("deco/%1/%2").arg(qs(block_->theme), qs(block_->mode)));
}
QString AppearanceBridge::decoImage(const QString& source, int width) const {
    const int step = ShadowImageProvider::DECO_WIDTH_STEP;
    // Rounds the width up to a whole step, then keeps it between one step and the maximum. With a
    // step of 100, widths from 201 to 300 would all ask for 300, so resizing by a few pixels
    // mostly reuses the same source.
    const int w = std::clamp((std::max(1, width) + step - 1) / step * step, step,
                             ShadowImageProvider::DECO_MAX_WIDTH);
    return source + QLatin1Char('/') + QString::number(w);
}

double AppearanceBridge::textScale() const {
    return zv::textScale((host() ? app().shell.appearance() : defaults()).fontsize);
}
double AppearanceBridge::interfaceScale() const {
    // The setting is a percentage: 125 gives 1.25.
    return (host() ? app().shell.appearance() : defaults()).interfaceScale / 100.0;
}
bool AppearanceBridge::showKeyboard() const {
    return (host() ? app().shell.appearance() : defaults()).kb;
}
bool AppearanceBridge::showLatinHints() const {
    return (host() ? app().shell.appearance() : defaults()).latin;
}
bool AppearanceBridge::showFingers() const {
    return (host() ? app().shell.appearance() : defaults()).fingers;
}

QStringList AppearanceBridge::themes() const {
    QStringList out;
    for (auto t : THEMES) out << qs(t);
    return out;
}

QVariantList AppearanceBridge::swatch(const QString& theme) const {
    const auto s = swatchFor(theme.toStdString());
    // An unknown theme gives an empty list, so a caller must check the length before taking the
    // two colours.
    if (!s) return {};
    return {qcolor(s->a), qcolor(s->b)};
}

QVariantMap AppearanceBridge::shadowPatch(int width, int height, int radius, int blur,
                                          const QString& key) const {
    // A size of zero or less becomes 1 before the patch is worked out.
    width = std::max(1, width);
    height = std::max(1, height);
    const ShadowPatch p = zv::shadowPatch(width, height, radius, blur);
    // The full image is the shape plus a margin on both sides: a shape 40 wide with a margin of 10
    // makes 60. A left border of 29 then gives a right one of 60 - 29 - 1 = 30, which leaves a
    // single column between them to stretch; top and bottom work the same way. The path carries
    // the patch's shape size, not the requested size.
    const int w = p.shapeW + 2 * p.margin, h = p.shapeH + 2 * p.margin;
    return {
        {QStringLiteral("source"), image(QStringLiteral("shadow/%1x%2/%3/%4/%5")
                                             .arg(p.shapeW)
                                             .arg(p.shapeH)
                                             .arg(radius)
                                             .arg(blur)
                                             .arg(key))},
        {QStringLiteral("margin"), p.margin},
        {QStringLiteral("left"), p.borderX},
        {QStringLiteral("right"), w - p.borderX - 1},
        {QStringLiteral("top"), p.borderY},
        {QStringLiteral("bottom"), h - p.borderY - 1},
    };
}

}  // namespace zv::host
