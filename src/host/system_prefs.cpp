#include "host/system_prefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#if defined(Q_OS_WIN)
#include <windows.h>
#include <QSettings>
#include <QWinEventNotifier>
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

// What tells of a change: each settings file that exists and its nearest existing folder.
QStringList pathsToWatch() {
    QStringList paths;
    for (const QString& file : gtkSettingsFiles()) {
        if (QFile::exists(file)) paths << file;
        // The folder tells of the file's creation or replacement; a missing folder, its parent.
        QString dir = QFileInfo(file).absolutePath();
        while (!QFileInfo(dir).isDir()) {
            const QString up = QFileInfo(dir).absolutePath();
            if (up == dir) break;
            dir = up;
        }
        if (QFileInfo(dir).isDir()) paths << dir;
    }
    paths.removeDuplicates();
    return paths;
}

}  // namespace

SystemPrefs::SystemPrefs(QObject* parent) : QObject(parent) {
    read();
#if defined(Q_OS_WIN)
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER,
                      L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", 0,
                      KEY_NOTIFY | KEY_READ, &key) == ERROR_SUCCESS) {
        personalizeKey_ = key;
        // An auto-reset event: it clears itself once a wait has seen it, so the handler need not
        // reset it.
        keyEvent_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        auto* notifier = new QWinEventNotifier(static_cast<HANDLE>(keyEvent_), this);
        connect(notifier, &QWinEventNotifier::activated, this, [this] {
            // Armed before the read, so a change made during the read signals again instead of
            // being missed.
            armRegistryWatch();  // a notification is good for one change only
            reread();
        });
        armRegistryWatch();
    }
#else
    watch();
    // Editors replace the file, and a desktop may create it (or its folder) only when the learner
    // first changes a preference: any change on the way re-reads and re-watches.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        // A replaced file drops out of the watcher, so it is added again before the read.
        watch();
        reread();
    });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        watch();
        reread();
    });
#endif
}

SystemPrefs::~SystemPrefs() {
#if defined(Q_OS_WIN)
    if (personalizeKey_) RegCloseKey(static_cast<HKEY>(personalizeKey_));
    if (keyEvent_) CloseHandle(static_cast<HANDLE>(keyEvent_));
#endif
}

#if defined(Q_OS_WIN)
void SystemPrefs::armRegistryWatch() {
    // FALSE leaves subkeys out; the closing TRUE makes the call return at once and signal
    // keyEvent_ later.
    RegNotifyChangeKeyValue(static_cast<HKEY>(personalizeKey_), FALSE, REG_NOTIFY_CHANGE_LAST_SET,
                            static_cast<HANDLE>(keyEvent_), TRUE);
}
#endif

void SystemPrefs::watch() {
    // A file or folder made while the watches were being placed sends its event to no one: look
    // again until what should be watched stops changing, so the last look covers every later event.
    QStringList paths = pathsToWatch();
    for (int round = 0; round < 8; ++round) {
        const QStringList watched = watcher_.files() + watcher_.directories();
        for (const QString& path : paths) {
            if (!watched.contains(path)) watcher_.addPath(path);
        }
        for (const QString& path : watched) {
            if (!paths.contains(path)) watcher_.removePath(path);
        }
        const QStringList again = pathsToWatch();
        if (again == paths) break;
        paths = again;
    }
}

void SystemPrefs::reread() {
    const bool dark = dark_, reduced = reducedMotion_;
    read();
    if (dark != dark_ || reduced != reducedMotion_) Q_EMIT changed();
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
    // Both flags return to their defaults before the files are read, so a removed file or key
    // stops counting.
    reducedMotion_ = false;
    // gtk-4.0 comes last and wins key by key; a key it lacks keeps the value from gtk-3.0.
    for (const QString& path : gtkSettingsFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // Section headers such as [Settings] and blank lines end here.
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
