// The toolkit's own memory floor: a Qt Quick window of the program's size under the software
// renderer, with one line of text and nothing else, or (with the argument "controls") also one
// Qt Quick Controls button and tooltip. bench/ui reads its memory beside the program's; a second
// argument is the window's title (bench/ui keeps one running, under another title, while it reads
// memory).
#include <malloc.h>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <cstring>

int main(int argc, char* argv[]) {
    mallopt(M_ARENA_MAX, 2);  // as the program does
    const bool controls = argc > 1 && std::strcmp(argv[1], "controls") == 0;
    QGuiApplication app(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(
        QStringLiteral("windowTitle"),
        QString::fromLocal8Bit(argc > 2 ? argv[2] : "zv-uibench-quick-floor"));
    engine.loadData(controls ? R"(
import QtQuick
import QtQuick.Controls.Basic
Window {
    width: 1100; height: 760; visible: true; title: windowTitle; color: "#101828"
    Column {
        Text { text: "The quick brown fox"; font.pixelSize: 30; color: "white" }
        Button { text: "OK" }
        ToolTip { text: "tip"; visible: true }
    }
})"
                             : R"(
import QtQuick
Window {
    width: 1100; height: 760; visible: true; title: windowTitle; color: "#101828"
    Text { text: "The quick brown fox"; font.pixelSize: 30; color: "white" }
})");
    return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
