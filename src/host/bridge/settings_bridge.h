#pragma once
// The settings panel for QML: the stored settings as the controls show them, the erase button's
// state, and one operation per control that hands the learner's choice to the core's `Settings`.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "host/bridge/bridge.h"

namespace zv::host {

class SettingsBridge final : public Bridge, public SingletonInstance<SettingsBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON
    Q_PROPERTY(QString lang READ lang NOTIFY valuesChanged)
    Q_PROPERTY(QString theme READ theme NOTIFY valuesChanged)
    Q_PROPERTY(QString mode READ mode NOTIFY valuesChanged)
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY valuesChanged)
    Q_PROPERTY(QString soundType READ soundType NOTIFY valuesChanged)
    Q_PROPERTY(double volume READ volume NOTIFY valuesChanged)
    Q_PROPERTY(QString fontSize READ fontSize NOTIFY valuesChanged)
    // The whole interface's size in per cent, and its bounds.
    Q_PROPERTY(int interfaceScale READ interfaceScale NOTIFY valuesChanged)
    // The same as the interface language writes a percentage ("120%", "%120", "120٪").
    Q_PROPERTY(QString interfaceScaleText READ interfaceScaleText NOTIFY valuesChanged)
    Q_PROPERTY(int interfaceScaleMin READ interfaceScaleMin CONSTANT)
    Q_PROPERTY(int interfaceScaleMax READ interfaceScaleMax CONSTANT)
    Q_PROPERTY(bool showKeyboard READ showKeyboard NOTIFY valuesChanged)
    Q_PROPERTY(bool showLatinHints READ showLatinHints NOTIFY valuesChanged)
    Q_PROPERTY(bool showFingers READ showFingers NOTIFY valuesChanged)
    // The slider's position, and the stored value as goal-val writes it (unchanged).
    Q_PROPERTY(double dailyGoal READ dailyGoal NOTIFY valuesChanged)
    Q_PROPERTY(QString dailyGoalText READ dailyGoalText NOTIFY valuesChanged)
    // The target speed in WPM as held (10 … 120 in steps of 5), and as target-val writes it.
    Q_PROPERTY(int targetWpm READ targetWpm NOTIFY valuesChanged)
    Q_PROPERTY(QString targetWpmText READ targetWpmText NOTIFY valuesChanged)
    // The voice: on, its rate in words a minute (held to voiceRateMin..voiceRateMax), the next
    // word.
    Q_PROPERTY(bool voice READ voice NOTIFY valuesChanged)
    Q_PROPERTY(double voiceRate READ voiceRate NOTIFY valuesChanged)
    Q_PROPERTY(QString voiceRateText READ voiceRateText NOTIFY valuesChanged)
    Q_PROPERTY(bool voiceWords READ voiceWords NOTIFY valuesChanged)
    Q_PROPERTY(double voiceRateMin READ voiceRateMin CONSTANT)
    Q_PROPERTY(double voiceRateMax READ voiceRateMax CONSTANT)
    Q_PROPERTY(double voiceRateStep READ voiceRateStep CONSTANT)
    Q_PROPERTY(bool resetArmed READ resetArmed NOTIFY resetChanged)
    Q_PROPERTY(QString resetLabelKey READ resetLabelKey NOTIFY resetChanged)
    // The theme swatches: [{value, a, b, titleKey}], in the order of the row.
    Q_PROPERTY(QVariantList themes READ themes CONSTANT)
    // The choices of the segmented controls: [{value, labelKey, icon?}], in the order of the row.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(QVariantList modes READ modes CONSTANT)
    Q_PROPERTY(QVariantList soundTypes READ soundTypes CONSTANT)
    Q_PROPERTY(QVariantList textSizes READ textSizes CONSTANT)

public:
    explicit SettingsBridge(QObject* parent);

    QString lang() const;
    QString theme() const;
    QString mode() const;
    bool soundOn() const;
    QString soundType() const;
    double volume() const;
    QString fontSize() const;
    int interfaceScale() const;
    QString interfaceScaleText() const;
    static int interfaceScaleMin();
    static int interfaceScaleMax();
    bool showKeyboard() const;
    bool showLatinHints() const;
    bool showFingers() const;
    double dailyGoal() const;
    QString dailyGoalText() const;
    int targetWpm() const;
    QString targetWpmText() const;
    bool voice() const;
    double voiceRate() const;
    QString voiceRateText() const;
    bool voiceWords() const;
    double voiceRateMin() const;
    double voiceRateMax() const;
    double voiceRateStep() const;
    bool resetArmed() const;
    QString resetLabelKey() const;
    QVariantList themes() const;

    // The segmented controls' choices.
    QVariantList languages() const;
    QVariantList modes() const;
    QVariantList soundTypes() const;
    QVariantList textSizes() const;

    Q_INVOKABLE void chooseLang(const QString& code);
    Q_INVOKABLE void chooseTheme(const QString& theme);
    Q_INVOKABLE void chooseMode(const QString& mode);
    Q_INVOKABLE void setSoundOn(bool on);
    Q_INVOKABLE void chooseSoundType(const QString& type);
    Q_INVOKABLE void setVolume(double volume);
    Q_INVOKABLE void chooseFontSize(const QString& size);
    // One step larger (+1) or smaller (-1), or back to 100 % (the zoom shortcuts).
    Q_INVOKABLE void stepInterfaceScale(int steps);
    Q_INVOKABLE void resetInterfaceScale();
    Q_INVOKABLE void setShowKeyboard(bool on);
    Q_INVOKABLE void setShowLatinHints(bool on);
    Q_INVOKABLE void setShowFingers(bool on);
    Q_INVOKABLE void setDailyGoal(double minutes);
    Q_INVOKABLE void setTargetWpm(double wpm);
    Q_INVOKABLE void setVoice(bool on);
    Q_INVOKABLE void setVoiceRate(double rate);
    Q_INVOKABLE void setVoiceWords(bool on);
    Q_INVOKABLE void pressReset();

Q_SIGNALS:
    void valuesChanged();
    void resetChanged();

private:
    void attach(App& app) override;
    void sync() override;
};

}  // namespace zv::host
