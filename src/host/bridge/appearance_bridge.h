#pragma once
// The active look for QML: the token block that the appearance attributes select (colours,
// glows, shadows, the band), the text scale and face stacks, and the three keyboard aids the
// views show or hide. The Theme singleton in QML reads its colours from here.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "host/bridge/bridge.h"

namespace zv {
struct ThemeBlock;
}

namespace zv::host {

class AppearanceBridge final : public Bridge, public SingletonInstance<AppearanceBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Appearance)
    QML_SINGLETON
    // The block's tokens (a stored choice naming no block reads as atlas / dark).
    // Every plain token by its view name (bg, surface2, onAccent, keyNextBg ...).
    Q_PROPERTY(QVariantMap colors READ colors NOTIFY blockChanged)
    // Two glows: {rx, ry, cx, cy (fractions of the window), color, source (image)}.
    Q_PROPERTY(QVariantList glows READ glows NOTIFY blockChanged)
    // Near and far shadow: {dy, blur, color, key (for shadowPatch)}.
    Q_PROPERTY(QVariantList shadows READ shadows NOTIFY blockChanged)
    Q_PROPERTY(QColor decoBase READ decoBase NOTIFY blockChanged)
    Q_PROPERTY(QString decoSource READ decoSource NOTIFY blockChanged)
    // The heat board's hottest fill: this share of `error` over `keyBg`, as far as the key's
    // label stays legible (look/contrast.h).
    Q_PROPERTY(double heatTintShare READ heatTintShare NOTIFY blockChanged)

    Q_PROPERTY(double textScale READ textScale NOTIFY attributesChanged)
    // The whole interface's size as a factor (1 at 100 %): the Theme singleton's sizes follow it.
    Q_PROPERTY(double interfaceScale READ interfaceScale NOTIFY attributesChanged)
    Q_PROPERTY(bool showKeyboard READ showKeyboard NOTIFY attributesChanged)
    Q_PROPERTY(bool showLatinHints READ showLatinHints NOTIFY attributesChanged)
    Q_PROPERTY(bool showFingers READ showFingers NOTIFY attributesChanged)

    Q_PROPERTY(QStringList latinFamilies READ latinFamilies NOTIFY attributesChanged)
    Q_PROPERTY(QStringList arabicFamilies READ arabicFamilies NOTIFY attributesChanged)
    Q_PROPERTY(QStringList uiFamilies READ uiFamilies NOTIFY attributesChanged)
    Q_PROPERTY(QStringList practiceFamilies READ practiceFamilies NOTIFY attributesChanged)
    // One family name per face stack, for a view's font.family (which takes a single name): Qt
    // resolves a name it does not know through its substitutes, which hold the whole stack in
    // order, so each character is drawn in the first face of the stack that has it.
    Q_PROPERTY(QString latinFace READ latinFace NOTIFY attributesChanged)
    Q_PROPERTY(QString arabicFace READ arabicFace NOTIFY attributesChanged)
    Q_PROPERTY(QString uiFace READ uiFace NOTIFY attributesChanged)
    Q_PROPERTY(QString practiceFace READ practiceFace NOTIFY attributesChanged)
    Q_PROPERTY(QString figuresFace READ figuresFace NOTIFY attributesChanged)
    // The colour emoji face alone, for icon-only texts.
    Q_PROPERTY(QString emojiFace READ emojiFace CONSTANT)

    Q_PROPERTY(QStringList themes READ themes CONSTANT)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit AppearanceBridge(QObject* parent);

    QVariantMap colors() const { return colors_; }
    QVariantList glows() const { return glows_; }
    QVariantList shadows() const { return shadows_; }
    QColor decoBase() const { return decoBase_; }
    double heatTintShare() const { return heatTint_; }
    QString decoSource() const;
    // The band's pattern image for a band `width` wide (it may be wider).
    Q_INVOKABLE QString decoImage(const QString& source, int width) const;

    double textScale() const;
    double interfaceScale() const;
    bool showKeyboard() const;
    bool showLatinHints() const;
    bool showFingers() const;

    QStringList latinFamilies() const { return latin_; }
    QStringList arabicFamilies() const { return arabic_; }
    QStringList uiFamilies() const { return ui_; }
    QStringList practiceFamilies() const { return practice_; }
    QString latinFace() const { return latinFace_; }
    QString arabicFace() const { return arabicFace_; }
    QString uiFace() const { return uiFace_; }
    QString practiceFace() const { return practiceFace_; }
    QString figuresFace() const { return figuresFace_; }
    static QString emojiFace();

    QStringList themes() const;
    // A theme's swatch colours [sw-a, sw-b], the same in both modes; empty for unknown themes.
    Q_INVOKABLE QVariantList swatch(const QString& theme) const;
    // The nine-patch of one shadow layer under a w × h shape with the given corner radius:
    // {source, margin, left, right, top, bottom}; `key` comes from `shadows`.
    Q_INVOKABLE QVariantMap shadowPatch(int width, int height, int radius, int blur,
                                        const QString& key) const;

Q_SIGNALS:
    void blockChanged();
    void attributesChanged();

private:
    void attach(App& app) override;
    void sync() override { refresh(); }
    void refresh();
    void setBlock(const ThemeBlock& block);

    const ThemeBlock* block_ = nullptr;
    QVariantMap colors_;
    QVariantList glows_;
    QVariantList shadows_;
    QColor decoBase_;
    double heatTint_ = 0.85;
    QStringList latin_, arabic_, ui_, practice_, figures_;
    QString latinFace_, arabicFace_, uiFace_, practiceFace_, figuresFace_;
};

}  // namespace zv::host
