#pragma once
// The operating system's dark colour-scheme and reduced-motion preferences.
//
// Linux: the desktop's GTK settings file, $XDG_CONFIG_HOME/gtk-3.0/settings.ini (or gtk-4.0),
// keys gtk-application-prefer-dark-theme and gtk-enable-animations. The files and the folders
// that hold them are watched, so a file created, replaced or removed after start counts too.
// Windows: the personalisation registry value AppsUseLightTheme (its key watched for changes)
// and the client-area animation setting.

#include <QFileSystemWatcher>
#include <QObject>

namespace zv::host {

class SystemPrefs final : public QObject {
    Q_OBJECT
public:
    explicit SystemPrefs(QObject* parent = nullptr);
    ~SystemPrefs() override;
    bool prefersDark() const { return dark_; }
    bool reducedMotion() const { return reducedMotion_; }

Q_SIGNALS:
    void changed();

private:
    void read();
    // Reads again and tells when either preference moved.
    void reread();
    // Watches every settings file that exists, and the nearest existing folder on each one's way.
    void watch();
    QFileSystemWatcher watcher_;
#if defined(Q_OS_WIN)
    void armRegistryWatch();
    void* personalizeKey_ = nullptr;  // HKEY
    void* keyEvent_ = nullptr;        // HANDLE
#endif
    bool dark_ = true;
    bool reducedMotion_ = false;
};

}  // namespace zv::host
