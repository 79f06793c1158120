/*
 * Changes GTK settings files in a temporary config folder and waits for SystemPrefs to follow. The
 * steps share one SystemPrefs object and one folder, so they depend on their order: each starts
 * from the files and preferences the one before left behind. XDG_CONFIG_HOME is set before the
 * object is built, and a counter fed by changed() shows that a step was also announced.
 */
#include "host/system_prefs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

namespace zv::host {
namespace {

// The file is flushed and closed when it goes out of scope, so the content is on disk once this
// returns. A failed open ends this helper, not the calling test.
void write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text);
}

// The desktop's settings file is followed from a start without even the config folder: made
// later with its folder in one go, replaced as editors do, removed, and the other toolkit
// version's file. Each step waits (bounded) for the preferences it should lead to.
TEST(SystemPrefs, FollowsTheSettingsFileThroughEveryChangeOfItsFolder) {
    int argc = 1;
    char name[] = "system_prefs_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config = home.filePath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    const QString gtk3 = config + QStringLiteral("/gtk-3.0");
    const QString gtk4 = config + QStringLiteral("/gtk-4.0");

    SystemPrefs prefs;
    EXPECT_TRUE(prefs.prefersDark()) << "dark without a desktop preference";
    EXPECT_FALSE(prefs.reducedMotion());
    int told = 0;
    QObject::connect(&prefs, &SystemPrefs::changed, [&] { ++told; });

    struct Step {
        std::string what;
        std::function<void()> act;
        bool dark, reduced;
    };
    // Dark and reduced go from true, false at the start through false, false; true, true; true,
    // false; to false, false. Neighbouring steps differ, so the wait cannot be satisfied by the
    // state before the step.
    const std::vector<Step> steps{
        {"the config folder, its gtk-3.0 folder and the file made at once",
         [&] {
             ASSERT_TRUE(QDir().mkpath(gtk3));
             write(gtk3 + "/settings.ini", "[Settings]\ngtk-application-prefer-dark-theme=0\n");
         },
         false, false},
        {"a new file renamed over the old one",
         [&] {
             write(
                 gtk3 + "/new.ini",
                 "[Settings]\ngtk-application-prefer-dark-theme=1\ngtk-enable-animations=false\n");
             // QFile::rename() does not replace an existing file, so the old one has to go first.
             ASSERT_TRUE(QFile::remove(gtk3 + "/settings.ini"));
             ASSERT_TRUE(QFile::rename(gtk3 + "/new.ini", gtk3 + "/settings.ini"));
         },
         true, true},
        {"the file removed", [&] { ASSERT_TRUE(QFile::remove(gtk3 + "/settings.ini")); }, true,
         false},
        {"the gtk-4.0 file made",
         [&] {
             ASSERT_TRUE(QDir().mkpath(gtk4));
             write(gtk4 + "/settings.ini", "[Settings]\ngtk-application-prefer-dark-theme=no\n");
         },
         false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int before = told;
        step.act();
        const QDeadlineTimer deadline(5000);
        while ((prefs.prefersDark() != step.dark || prefs.reducedMotion() != step.reduced) &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(prefs.prefersDark(), step.dark);
        EXPECT_EQ(prefs.reducedMotion(), step.reduced);
        EXPECT_GT(told, before) << "changed() told of it";
    }
    qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace zv::host
