#pragma once
// Every QML singleton over the core, made before QML starts and handed out by the singletons'
// create(). The order of the members is the order in which each one hooks its handlers on the
// host and on the core's observers: handlers run in that order.

#include <type_traits>

#include "host/bridge/adaptive_bridge.h"
#include "host/bridge/appearance_bridge.h"
#include "host/bridge/awards_bridge.h"
#include "host/bridge/custom_texts_bridge.h"
#include "host/bridge/data_files_bridge.h"
#include "host/bridge/finger_guide_bridge.h"
#include "host/bridge/heatmap_bridge.h"
#include "host/bridge/i18n_bridge.h"
#include "host/bridge/keyboard_bridge.h"
#include "host/bridge/lessons_bridge.h"
#include "host/bridge/practice_bridge.h"
#include "host/bridge/result_bridge.h"
#include "host/bridge/settings_bridge.h"
#include "host/bridge/shell_bridge.h"
#include "host/bridge/stats_bridge.h"
#include "host/bridge/timed_test_bridge.h"

namespace zv::host {

struct Bridges {
    Bridges();
    Bridges(const Bridges&) = delete;
    Bridges& operator=(const Bridges&) = delete;

    // Every bridge follows `host`'s boots.
    void setHost(CoreHost& host);

    PracticeBridge practice{nullptr};
    ShellBridge shell{nullptr};
    ResultBridge result{nullptr};
    I18nBridge i18n{nullptr};
    AppearanceBridge appearance{nullptr};
    KeyboardBridge keyboard{nullptr};
    FingerGuideBridge fingerGuide{nullptr};
    LessonsBridge lessons{nullptr};
    TimedTestBridge timedTest{nullptr};
    StatsBridge stats{nullptr};
    HeatmapBridge heatmap{nullptr};
    AdaptiveBridge adaptive{nullptr};
    AwardsBridge awards{nullptr};
    SettingsBridge settings{nullptr};
    CustomTextsBridge customTexts{nullptr};
    DataFilesBridge dataFiles{nullptr};

private:
    // `f` on every bridge, in member order.
    template <typename F>
    void forEach(F f) {
        f(practice);
        f(shell);
        f(result);
        f(i18n);
        f(appearance);
        f(keyboard);
        f(fingerGuide);
        f(lessons);
        f(timedTest);
        f(stats);
        f(heatmap);
        f(adaptive);
        f(awards);
        f(settings);
        f(customTexts);
        f(dataFiles);
    }
};

}  // namespace zv::host
