// Checks the test bridges of the QML tests against the real ones: every type, property, method
// and signal that a stand-in of the module `Zentavo.Host` declares must exist in the host's
// module, with the same kind of type, the same singleton-ness and the same number of
// parameters; and every member that a view reads of a host singleton must exist in the host.
// The real interface comes from the host's generated .qmltypes; the stand-ins are the ones
// linked into this program, loaded into an engine and read from their meta-objects.
//
// usage: zv_stand_in_check <zv_host.qmltypes> [<views folder>]

#include <QtQml/qqmlextensionplugin.h>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cstdio>

#include "qmltypes.h"

Q_IMPORT_QML_PLUGIN(Zentavo_HostPlugin)

using namespace zv::check;

namespace {

struct StandIn {
    QString name;
    bool singleton;
};

// The types of the stand-in module, from its qmldir.
QList<StandIn> standIns(const QString& qmldirPath) {
    QFile file(qmldirPath);
    QList<StandIn> found;
    if (!file.open(QIODevice::ReadOnly)) return found;
    // Matches only lines where a capitalised type name is followed by a version: `singleton Shell
    // 1.0 Shell.qml` gives Shell with the flag set, `Row 1.0 Row.qml` gives Row without it, and a
    // directive such as `module Zentavo.Host` does not match.
    static const QRegularExpression entry(QStringLiteral("^(singleton\\s+)?([A-Z]\\w*)\\s+\\d"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch m = entry.match(line.trimmed());
        if (m.hasMatch()) found.append({m.captured(2), m.capturedLength(1) > 0});
    }
    return found;
}

// The kinds of type that a QML declaration and a C++ property can both name.
enum class Kind {
    Bool,
    Integer,
    Real,
    String,
    Color,
    Url,
    Rect,
    Point,
    Size,
    Date,
    Var,
    Object,
    List,
    Other
};

Kind kindOf(QString type, bool pointer) {
    if (pointer || type.endsWith(u'*')) return Kind::Object;
    if (type.startsWith(QLatin1String("QQmlListProperty<"))) return Kind::List;
    static const QHash<QString, Kind> kinds{
        {"bool", Kind::Bool},
        {"int", Kind::Integer},
        {"uint", Kind::Integer},
        {"qlonglong", Kind::Integer},
        {"qulonglong", Kind::Integer},
        {"qint64", Kind::Integer},
        {"quint64", Kind::Integer},
        {"short", Kind::Integer},
        {"ushort", Kind::Integer},
        {"double", Kind::Real},
        {"float", Kind::Real},
        {"qreal", Kind::Real},
        {"QString", Kind::String},
        {"QColor", Kind::Color},
        {"QUrl", Kind::Url},
        {"QRectF", Kind::Rect},
        {"QRect", Kind::Rect},
        {"QPointF", Kind::Point},
        {"QPoint", Kind::Point},
        {"QSizeF", Kind::Size},
        {"QSize", Kind::Size},
        {"QDateTime", Kind::Date},
        {"QDate", Kind::Date},
        // What QML declares as `var`: containers it has no declaration for.
        {"QVariant", Kind::Var},
        {"QVariantList", Kind::Var},
        {"QVariantMap", Kind::Var},
        {"QVariantHash", Kind::Var},
        {"QStringList", Kind::Var},
        {"QJSValue", Kind::Var},
    };
    if (type.startsWith(QLatin1String("QList<"))) return Kind::Var;
    return kinds.value(type, Kind::Other);
}

// "zv::host::KeyListModel" -> "KeyListModel"; "KeyListModel_QMLTYPE_3" -> "KeyListModel".
QString plainName(QString name) {
    static const QRegularExpression qmlSuffix(QStringLiteral("_QML(TYPE)?_\\d+$"));
    name.remove(qmlSuffix);
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

// The names of an object property's type and its bases, QML-declared ones first.
QStringList objectTypeNames(const QMetaProperty& p) {
    QStringList names;
    for (const QMetaObject* mo = p.metaType().metaObject(); mo; mo = mo->superClass())
        names.append(plainName(QString::fromLatin1(mo->className())));
    // A type without a meta-object leaves the list empty; the declared name then fills it, so that
    // checkProperty can take names.first().
    if (names.isEmpty()) names.append(plainName(QString::fromLatin1(p.typeName()).remove(u'*')));
    return names;
}

// The article is part of the word because complaints put it straight into a sentence: "a property
// here, a method in Zentavo.Host".
const char* kindWord(Member::Kind k) {
    switch (k) {
        case Member::Kind::Property:
            return "a property";
        case Member::Kind::Method:
            return "a method";
        case Member::Kind::Signal:
            return "a signal";
    }
    return "";
}

// Gathers complaints over the calls to check and checkViews, so report has to come last. It keeps
// a reference to the module and a bare pointer to the engine; both must outlive it.
class Checker {
public:
    Checker(const Module& real, QQmlEngine* engine) : real_(real), engine_(engine) {}

    void check(const StandIn& standIn) {
        const Component* component = real_.exported(standIn.name);
        if (!component) {
            complain(standIn.name, QStringLiteral("Zentavo.Host has no type of that name"));
            return;
        }
        if (component->singleton != standIn.singleton) {
            complain(standIn.name, standIn.singleton
                                       ? QStringLiteral("a singleton here, not in Zentavo.Host")
                                       : QStringLiteral("a singleton in Zentavo.Host, not here"));
        }
        QObject* object = instantiate(standIn);
        if (!object) return;
        // Holds absolute method indexes, the same numbering as k in the method loop. A QML
        // `property int count` brings a countChanged signal by itself, which the host need not
        // have under that name. The properties of a meta-object must be walked before its methods,
        // or the set would be filled too late.
        QSet<int> notifySignals;
        // Only what the stand-in's QML declares: the meta-objects up to its first C++ base.
        for (const QMetaObject* mo = object->metaObject();
             mo && QByteArray(mo->className()).contains("_QML"); mo = mo->superClass()) {
            for (int k = mo->propertyOffset(); k < mo->propertyCount(); ++k) {
                const QMetaProperty p = mo->property(k);
                if (p.hasNotifySignal()) notifySignals.insert(p.notifySignalIndex());
                checkProperty(*component, standIn.name, p);
            }
            for (int k = mo->methodOffset(); k < mo->methodCount(); ++k) {
                if (!notifySignals.contains(k))
                    checkMethod(*component, standIn.name, mo->method(k));
            }
        }
    }

    // Every `Singleton.member` in the views names a member of the real singleton.
    void checkViews(const QString& folder) {
        QStringList singletons;
        for (const Component& c : real_.byClass) {
            if (c.singleton) singletons.append(c.qmlNames);
        }
        // Without this return the alternation would be empty, and the pattern would match
        // `item.width` with an empty singleton name.
        if (singletons.isEmpty()) return;
        // With two singletons Shell and Sounds the pattern reads \b(Shell|Sounds)\.([a-z_]\w*). A
        // member that starts with a capital, such as an enum value, does not match and is not
        // looked up.
        const QRegularExpression use(
            QStringLiteral("\\b(%1)\\.([a-z_]\\w*)").arg(singletons.join(u'|')));
        // Needs the line start or white space before the slashes, so that the pair after a URL's
        // colon does not cut off the rest of its line.
        static const QRegularExpression comment(QStringLiteral("(^|\\s)//.*$"),
                                                QRegularExpression::MultilineOption);
        QDirIterator files(folder, {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) continue;
            QString text = QString::fromUtf8(file.readAll());
            text.remove(comment);
            for (auto m = use.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch hit = m.next();
                const Component* c = real_.exported(hit.captured(1));
                if (real_.lookup(*c, hit.captured(2)).isEmpty()) {
                    complain(QDir(folder).relativeFilePath(QFileInfo(path).absoluteFilePath()),
                             QStringLiteral("uses %1.%2, which Zentavo.Host lacks")
                                 .arg(hit.captured(1), hit.captured(2)));
                }
            }
        }
    }

    int report() const {
        QStringList lines = complaints_;
        // A missing member used five times in one view gives five equal lines, which become one
        // here. Sorting makes the output independent of the order in which the folder was walked.
        lines.removeDuplicates();
        lines.sort();
        for (const QString& line : lines) std::fprintf(stderr, "%s\n", qPrintable(line));
        std::fprintf(stderr, "%lld stand-in member(s) checked, %lld complaint(s)\n",
                     static_cast<long long>(checked_), static_cast<long long>(lines.size()));
        return lines.isEmpty() ? 0 : 1;
    }

private:
    QObject* instantiate(const StandIn& standIn) {
        // A singleton is reached through a property; any other type is made.
        const QString source =
            standIn.singleton
                ? QStringLiteral(
                      "import QtQml\nimport Zentavo.Host\nQtObject { property QtObject it: %1 }")
                      .arg(standIn.name)
                : QStringLiteral("import Zentavo.Host\n%1 {}").arg(standIn.name);
        QQmlComponent component(engine_);
        component.setData(source.toUtf8(),
                          QUrl(QStringLiteral("qrc:/check/%1.qml").arg(standIn.name)));
        QObject* made = component.create();
        if (!made) {
            complain(standIn.name,
                     QStringLiteral("cannot be loaded: ") + component.errorString().trimmed());
            return nullptr;
        }
        // create leaves its object to the caller, so the engine becomes the parent and deletes it
        // in the end. For a singleton this is the wrapper, not the singleton itself.
        made->setParent(engine_);
        return standIn.singleton ? made->property("it").value<QObject*>() : made;
    }

    void checkProperty(const Component& c, const QString& type, const QMetaProperty& p) {
        ++checked_;
        const QString name = QString::fromLatin1(p.name());
        const QString where = type + u'.' + name;
        const QList<Member> found = real_.lookup(c, name);
        if (found.isEmpty()) {
            complain(where, QStringLiteral("no such property in Zentavo.Host"));
            return;
        }
        const Member& m = found.first();
        if (m.kind != Member::Kind::Property) {
            complain(where,
                     QStringLiteral("a property here, %1 in Zentavo.Host").arg(kindWord(m.kind)));
            return;
        }
        const QString mine = QString::fromLatin1(p.typeName());
        const Kind have = kindOf(mine, false), want = kindOf(m.type, m.pointer);
        if (m.list || want == Kind::Other) return;  // not cheaply comparable
        bool same = have == want;
        if (same && want == Kind::Object) {
            // An object of the real type's name (or one of its QML names), or any plain QtObject.
            const QStringList names = objectTypeNames(p);
            const QString wanted = plainName(m.type);
            const auto target = real_.byClass.constFind(m.type);
            same = names.contains(wanted) || names.first() == QLatin1String("QObject") ||
                   (target != real_.byClass.cend() &&
                    std::any_of(target->qmlNames.begin(), target->qmlNames.end(),
                                [&](const QString& n) { return names.contains(n); }));
        }
        if (!same) {
            complain(where, QStringLiteral("declared %1 here, %2%3 in Zentavo.Host")
                                .arg(mine, m.type, m.pointer ? QStringLiteral("*") : QString()));
        }
    }

    // Compares the kind and the number of parameters, not their types or the return type. Where
    // the host has overloads, one that fits is enough.
    void checkMethod(const Component& c, const QString& type, const QMetaMethod& method) {
        ++checked_;
        const Member::Kind kind = method.methodType() == QMetaMethod::Signal ? Member::Kind::Signal
                                                                             : Member::Kind::Method;
        const QString name = QString::fromLatin1(method.name());
        const QString where = type + u'.' + name;
        const QList<Member> found = real_.lookup(c, name);
        if (found.isEmpty()) {
            complain(where, QStringLiteral("no such %1 in Zentavo.Host")
                                .arg(kind == Member::Kind::Signal ? "signal" : "method"));
            return;
        }
        bool kindMatches = false;
        QStringList counts;
        for (const Member& m : found) {
            if (m.kind != kind) continue;
            kindMatches = true;
            if (m.parameters.size() == method.parameterCount()) return;
            counts.append(QString::number(m.parameters.size()));
        }
        if (!kindMatches) {
            complain(where, QStringLiteral("%1 here, %2 in Zentavo.Host")
                                .arg(kindWord(kind), kindWord(found.first().kind)));
        } else {
            // Host overloads with one and two parameters against three here give "takes 3
            // parameter(s) here, 1 or 2 in Zentavo.Host".
            complain(where, QStringLiteral("takes %1 parameter(s) here, %2 in Zentavo.Host")
                                .arg(method.parameterCount())
                                .arg(counts.join(QStringLiteral(" or "))));
        }
    }

    // `where` leads the line, so the sort in report brings the complaints about one type together.
    void complain(const QString& where, const QString& what) {
        complaints_.append(where + QStringLiteral(": ") + what);
    }

    const Module& real_;
    QQmlEngine* engine_;
    QStringList complaints_;
    qsizetype checked_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s <zv_host.qmltypes> [<views folder>]\n", argv[0]);
        return 2;
    }
    QFile file(args.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 2;
    }
    QString error;
    const std::optional<Module> real = parseQmlTypes(QString::fromUtf8(file.readAll()), &error);
    if (!real || real->classOf.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.at(1)),
                     real ? "no QML types" : qPrintable(error));
        return 2;
    }
    // This is the qmldir that `import Zentavo.Host` resolves to through the import path qrc:/
    // added below, so the list and the loaded types come from one place.
    const QList<StandIn> types = standIns(QStringLiteral(":/Zentavo/Host/qmldir"));
    if (types.isEmpty()) {
        std::fprintf(stderr, "no stand-ins linked into this program\n");
        return 2;
    }

    // Stand-ins may be Qt Quick items (and models): Qt Quick is there before the first import.
    qRegisterMetaType<QQuickItem*>();
    // Declared after app and before checker: it is destroyed while the application object still
    // exists, and it outlives the checker that points to it.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    Checker checker(*real, &engine);
    for (const StandIn& t : types) checker.check(t);
    if (args.size() > 2) checker.checkViews(args.at(2));
    return checker.report();
}
