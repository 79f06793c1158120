// The process: one window titled "Zentavo — Orvanta", the interface in it, the core behind it.

#include <QtQml/qqmlextensionplugin.h>
#include <malloc.h>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QResource>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "host/audio/espeak_speech.h"
#include "host/audio/sdl_audio_device.h"
#include "host/brand_icon.h"
#include "host/bridge/bridges.h"
#include "host/core_host.h"
#include "host/diag_server.h"
#include "host/images/emoji_image_provider.h"
#include "host/images/shadow_image_provider.h"
#include "host/items/keystroke_frame.h"
#include "host/key_input.h"
#include "host/quit_signals.h"
#include "host/session_bus.h"
#include "host/single_instance.h"
#include "host/system_prefs.h"
#include "sound/sound.h"

namespace {

void loadFonts() {
    for (const char* file :
         {":/fonts/SpaceGrotesk_400Regular.ttf", ":/fonts/SpaceGrotesk_500Medium.ttf",
          ":/fonts/SpaceGrotesk_700Bold.ttf", ":/fonts/ZentavoFigures-Regular.ttf",
          ":/fonts/ZentavoFigures-Medium.ttf", ":/fonts/ZentavoFigures-Bold.ttf",
          ":/fonts/ZentavoNaskh-Regular.ttf", ":/fonts/ZentavoNaskh-Bold.ttf",
          ":/fonts/ZentavoEkran-Regular.ttf"}) {
        // Stored uncompressed: the face reads its tables straight from the program's own pages,
        // with no copy on the heap (about 1.4 MB for the nine files).
        const QResource resource(QString::fromLatin1(file));
        const QByteArray data =
            resource.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                          resource.size())
                : resource.uncompressedData();
        if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0) {
            std::fprintf(stderr, "fonts: cannot load %s\n", file);
        }
    }
}

}  // namespace

// The two QML modules are static libraries: the views and the host's types under them.
Q_IMPORT_QML_PLUGIN(ZentavoPlugin)
Q_IMPORT_QML_PLUGIN(Zentavo_HostPlugin)

int main(int argc, char* argv[]) {
    // Before any thread starts: glibc gives every thread that allocates an arena of its own
    // (the scene graph's, the QML loader's, the image reader's, the sound output's), each
    // keeping freed pages resident. Two arenas serve a program this size.
    mallopt(M_ARENA_MAX, 2);
    zv::host::pinSessionBus();
    // Qt holds every update request back by 5 ms to gather events; a keystroke would wait for it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication::setApplicationName(QStringLiteral("example.orvanta.zentavo"));
    // No display name: the X11 platform would append it to the window title.
    QGuiApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvanta.zentavo"));
    // Qt Quick's own software renderer: on machines without a GPU driver (Mesa's llvmpipe) it
    // paints a keystroke in about half the time of OpenGL, starts faster and needs less than half
    // the memory; every view is built to look the same on both. QT_QUICK_BACKEND or
    // QSG_RHI_BACKEND still choose another.
    const bool software = qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") &&
                          qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
    // It draws without OpenGL, so the X11 platform need not load and probe the GL libraries
    // (about 12 ms of every start).
    if (software && !qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QGuiApplication app(argc, argv);
    if (software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    using namespace zv::host;
    // Per-user data folder, from the application identifier: ~/.local/share/example.orvanta.zentavo
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // One copy per data folder: a second one shows the first and leaves the document alone.
    SingleInstance instance(dataFolder);
    if (!instance.claim()) return instance.handOver();

    Bridges bridges;

    // Declared before the host, so that it outlives every App the host makes.
    zv::Sound sound(std::make_unique<zv::SdlAudioDevice>());
    // The voice speaks into the sound output's speech stream, at the output's rate.
    zv::EspeakSpeech speech(sound.speech(), zv::Sound::SAMPLE_RATE);
    CoreHost host(dataFolder, zv::ViewPorts{nullptr, nullptr, &sound, &bridges.practice, &speech});
    QObject::connect(&host, &CoreHost::attach, &host, [&] { sound.init(host.app().store); });
    bridges.setHost(host);

    SystemPrefs prefs;
    bridges.shell.setReducedMotion(prefs.reducedMotion());
    QObject::connect(&host, &CoreHost::attach, &host,
                     [&] { host.app().shell.setSystemPrefersDark(prefs.prefersDark()); });
    QObject::connect(&prefs, &SystemPrefs::changed, &host, [&] {
        bridges.shell.setReducedMotion(prefs.reducedMotion());
        host.app().shell.setSystemPrefersDark(prefs.prefersDark());
    });

    host.start();

    // A document that a failed save left only in memory is saved on every way out: the window
    // closed (the last window ends the event loop), SIGTERM, SIGINT or SIGHUP (through the loop
    // as well), and the desktop session ending, which may not wait for the loop to end.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &host, [&host] { host.flush(); });
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(
        &app, &QGuiApplication::commitDataRequest, &host,
        [&host](QSessionManager&) { host.flush(); }, Qt::DirectConnection);
#endif

    DiagServer diag(host);
    const QByteArray diagPath = qgetenv("ZENTAVO_DIAG_SOCKET");
    if (!diagPath.isEmpty() && !diag.listen(QString::fromLocal8Bit(diagPath))) return 1;

    // Before the window exists: every face added tells each window that the font database
    // changed, and a window told so after its content is built drops the font cache and lays out
    // and matches every text again in its next frame (about 15 ms of the home screen's build).
    // Reading the nine faces in place takes about 2 ms.
    loadFonts();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QLatin1String(ShadowImageProvider::ID), new ShadowImageProvider);
    engine.addImageProvider(QLatin1String(EmojiImageProvider::ID), new EmojiImageProvider);
    engine.load(QUrl(QStringLiteral("qrc:/Zentavo/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) return 1;
    instance.setWindow(window);
    KeystrokeFrame::instance().attach(window);
    KeyInput keys(host, [&sound] { sound.userGesture(); });
    window->installEventFilter(&keys);
    // Installed after the key input, so it sees Escape first (the last filter installed runs
    // first).
    window->installEventFilter(&bridges.dataFiles);
    // Once the first frame (the page alone) is on screen, the icon is set and the views are built;
    // a second later, when they are drawn, the sound output opens (on a thread of its own). Neither
    // the window nor the first keystroke waits for them.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &host,
        [&sound, &host, window] {
            window->setProperty("firstFrameShown", true);
            // Drawn at several sizes: not worth holding the window back for.
            QGuiApplication::setWindowIcon(zv::host::brandIcon());
            QTimer::singleShot(std::chrono::seconds(1), &host, [&sound] { sound.prepare(); });
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    return QGuiApplication::exec();
}
