#pragma once
// The operating system's dark colour-scheme and reduced-motion preferences.
//
// Linux: the desktop's GTK settings file, $XDG_CONFIG_HOME/gtk-3.0/settings.ini (or gtk-4.0),
// keys gtk-application-prefer-dark-theme and gtk-enable-animations, watched for changes.
// Windows: the personalisation registry value AppsUseLightTheme and the client-area animation
// setting.

#include <QFileSystemWatcher>
#include <QObject>

namespace zv::host {

class SystemPrefs final : public QObject {
    Q_OBJECT
public:
    explicit SystemPrefs(QObject* parent = nullptr);
    bool prefersDark() const { return dark_; }
    bool reducedMotion() const { return reducedMotion_; }

Q_SIGNALS:
    void changed();

private:
    void read();
    QFileSystemWatcher watcher_;
    bool dark_ = true;
    bool reducedMotion_ = false;
};

}  // namespace zv::host
