#include "host/system_prefs.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#if defined(Q_OS_WIN)
#include <QSettings>
#include <windows.h>
#endif

namespace zv::host {
namespace {

QStringList gtkSettingsFiles() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {QDir(config).filePath(QStringLiteral("gtk-3.0/settings.ini")),
            QDir(config).filePath(QStringLiteral("gtk-4.0/settings.ini"))};
}

bool truthy(const QString& value) {
    const QString v = value.trimmed().toLower();
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("yes");
}

}  // namespace

SystemPrefs::SystemPrefs(QObject* parent) : QObject(parent) {
    read();
#if !defined(Q_OS_WIN)
    for (const QString& file : gtkSettingsFiles()) {
        if (QFile::exists(file)) watcher_.addPath(file);
    }
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        // Editors replace the file; watch the new one.
        if (!watcher_.files().contains(path) && QFile::exists(path)) watcher_.addPath(path);
        const bool dark = dark_, reduced = reducedMotion_;
        read();
        if (dark != dark_ || reduced != reducedMotion_) Q_EMIT changed();
    });
#endif
}

void SystemPrefs::read() {
#if defined(Q_OS_WIN)
    QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\"
                       "Personalize"),
        QSettings::NativeFormat);
    dark_ = personalize.value(QStringLiteral("AppsUseLightTheme"), 1).toInt() == 0;
    BOOL animations = TRUE;
    SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animations, 0);
    reducedMotion_ = !animations;
#else
    // Without a desktop preference the look stays dark, the default mode.
    dark_ = true;
    reducedMotion_ = false;
    for (const QString& path : gtkSettingsFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 0) continue;
            const QString key = line.left(eq).trimmed();
            const QString value = line.mid(eq + 1);
            if (key == QLatin1String("gtk-application-prefer-dark-theme")) dark_ = truthy(value);
            if (key == QLatin1String("gtk-enable-animations")) reducedMotion_ = !truthy(value);
        }
    }
#endif
}

}  // namespace zv::host
