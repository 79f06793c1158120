// Runs the tst_*.qml suites of this folder against the controls and the QML stand-ins of the
// shell's singletons, all compiled into this program's `Zentavo` module.

#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(zv_controls, Setup)

#include "main.moc"
