// Runs the tst_*.qml suites of this folder against the real views (the module `Zentavo`) and the
// test bridges (this folder's `Zentavo.Host`), both linked in.

#include <QtQml/qqmlextensionplugin.h>
#include <QQmlEngine>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(ZentavoPlugin)
Q_IMPORT_QML_PLUGIN(Zentavo_HostPlugin)
Q_IMPORT_QML_PLUGIN(Zentavo_TestingPlugin)

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

QUICK_TEST_MAIN_WITH_SETUP(zv_controls, Setup)

#include "main.moc"
