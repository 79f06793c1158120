/*
 * Reads a QML type description into a Module that can be asked for components by QML name and for
 * members by name. parseQmlTypes() has a Reader turn the text into a tree of Nodes by recursive
 * descent, then files the root's Component children in two maps: QML name to class name, and class
 * name to Component. Module::exported() goes through both maps, while Module::lookup() climbs the
 * prototypes through the second. When parsing fails, no Module is returned and the reason is left
 * in the error string.
 */
#include "qmltypes.h"

#include <QRegularExpression>

namespace zv::check {
namespace {

// The file is QML syntax limited to nested objects whose members are `name: value` with strings,
// numbers, identifiers or arrays of them.
struct Node {
    QString type;
    QHash<QString, QStringList> values;  // a scalar is an array of one
    QList<Node> children;
    // A missing key gives an empty list and so an empty string, which flag() reads as false.
    QString value(const QString& key) const { return values.value(key).value(0); }
    bool flag(const QString& key) const { return value(key) == QLatin1String("true"); }
};

class Reader {
public:
    explicit Reader(const QString& text) : s_(text) {}

    std::optional<Node> document(QString* error) {
        skipSpace();
        while (s_.mid(i_, 6) == QLatin1String("import")) {
            while (i_ < s_.size() && s_[i_] != u'\n') ++i_;
            skipSpace();
        }
        Node root;
        if (!object(&root)) {
            *error = QStringLiteral("at offset %1: %2").arg(i_).arg(error_);
            return std::nullopt;
        }
        return root;
    }

private:
    // Goes round again after a comment, since more space or another comment may follow it. It
    // returns at the first character that belongs to neither.
    void skipSpace() {
        for (;;) {
            while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
            if (s_.mid(i_, 2) == QLatin1String("//")) {
                while (i_ < s_.size() && s_[i_] != u'\n') ++i_;
            } else {
                return;
            }
        }
    }
    // Returns false so that a caller can record the reason and give up in one statement;
    // document() adds the offset.
    bool fail(const QString& why) {
        error_ = why;
        return false;
    }
    bool expect(QChar c) {
        skipSpace();
        if (i_ >= s_.size() || s_[i_] != c) return fail(QStringLiteral("expected '%1'").arg(c));
        ++i_;
        return true;
    }
    // An empty result means that no word starts here, and the callers take it as an error. Dots
    // and minus signs belong to words, so 1.0 and -1 are read whole.
    QString word() {
        skipSpace();
        const qsizetype start = i_;
        while (i_ < s_.size() &&
               (s_[i_].isLetterOrNumber() || s_[i_] == u'_' || s_[i_] == u'.' || s_[i_] == u'-'))
            ++i_;
        return s_.mid(start, i_ - start);
    }
    bool scalar(QString* out) {
        skipSpace();
        if (i_ < s_.size() && s_[i_] == u'"') {
            ++i_;
            QString text;
            while (i_ < s_.size() && s_[i_] != u'"') {
                // Skips the backslash and takes the next character as it stands, so an escaped
                // quote does not end the string.
                if (s_[i_] == u'\\' && i_ + 1 < s_.size()) ++i_;
                text += s_[i_++];
            }
            if (i_ >= s_.size()) return fail(QStringLiteral("unterminated string"));
            ++i_;
            *out = text;
            return true;
        }
        *out = word();
        return !out->isEmpty() || fail(QStringLiteral("expected a value"));
    }
    bool value(QStringList* out) {
        skipSpace();
        if (i_ < s_.size() && s_[i_] == u'[') {
            ++i_;
            skipSpace();
            // Each round reads an item or fails, so the loop ends on any input. Commas are
            // optional, also after the last item; at the end of the text expect() reports the
            // missing bracket.
            while (i_ < s_.size() && s_[i_] != u']') {
                QString item;
                if (!scalar(&item)) return false;
                out->append(item);
                skipSpace();
                if (i_ < s_.size() && s_[i_] == u',') ++i_;
                skipSpace();
            }
            return expect(u']');
        }
        QString item;
        if (!scalar(&item)) return false;
        out->append(item);
        return true;
    }
    bool object(Node* node) {
        node->type = word();
        if (node->type.isEmpty()) return fail(QStringLiteral("expected an object"));
        if (!expect(u'{')) return false;
        for (;;) {
            skipSpace();
            if (i_ >= s_.size()) return fail(QStringLiteral("unterminated object"));
            if (s_[i_] == u'}') {
                ++i_;
                return true;
            }
            const qsizetype start = i_;
            const QString name = word();
            if (name.isEmpty()) return fail(QStringLiteral("expected a member"));
            skipSpace();
            if (i_ < s_.size() && s_[i_] == u'{') {
                // A name followed by a brace is the type of a nested object, so the position goes
                // back and object() reads that name again as its own type.
                i_ = start;
                Node child;
                if (!object(&child)) return false;
                node->children.append(child);
                continue;
            }
            if (!expect(u':')) return false;
            QStringList values;
            if (!value(&values)) return false;
            node->values.insert(name, values);
            skipSpace();
            if (i_ < s_.size() && s_[i_] == u';') ++i_;
        }
    }

    // A reference, not a copy: the text must outlive the Reader.
    const QString& s_;
    qsizetype i_ = 0;
    QString error_;
};

Member member(const Node& node) {
    Member m;
    m.kind = node.type == QLatin1String("Property") ? Member::Kind::Property
             : node.type == QLatin1String("Signal") ? Member::Kind::Signal
                                                    : Member::Kind::Method;
    m.name = node.value(QStringLiteral("name"));
    m.type = node.value(QStringLiteral("type"));
    m.pointer = node.flag(QStringLiteral("isPointer"));
    m.list = node.flag(QStringLiteral("isList"));
    for (const Node& p : node.children) {
        if (p.type == QLatin1String("Parameter"))
            m.parameters.append({p.value(QStringLiteral("name")), p.value(QStringLiteral("type"))});
    }
    return m;
}

}  // namespace

// Null when the name is not exported or its class has no Component. The pointer leads into
// byClass, so it holds only while that map is left unchanged.
const Component* Module::exported(const QString& qmlName) const {
    const auto it = classOf.find(qmlName);
    if (it == classOf.end()) return nullptr;
    const auto c = byClass.find(*it);
    return c == byClass.end() ? nullptr : &*c;
}

// Gathers all members of that name, overloads included, from the component itself first and then
// from its bases, so the nearest declaration comes first.
QList<Member> Module::lookup(const Component& component, const QString& name) const {
    QList<Member> found;
    // A base outside the module (QObject, QQuickItem ...) is not followed.
    for (const Component* c = &component; c;) {
        for (const Member& m : c->members) {
            if (m.name == name) found.append(m);
        }
        const auto base = byClass.find(c->prototype);
        c = base == byClass.end() ? nullptr : &*base;
    }
    return found;
}

std::optional<Module> parseQmlTypes(const QString& text, QString* error) {
    Reader reader(text);
    const std::optional<Node> root = reader.document(error);
    if (!root) return std::nullopt;
    if (root->type != QLatin1String("Module")) {
        *error = QStringLiteral("the file holds no Module");
        return std::nullopt;
    }
    // Takes the part between the slash and the next space: "Some.Module/Key 1.0" gives "Key". The
    // same name exported in several versions is kept once.
    static const QRegularExpression exportName(QStringLiteral("^[^/]*/(\\S+)"));
    Module module;
    for (const Node& node : root->children) {
        if (node.type != QLatin1String("Component")) continue;
        Component c;
        c.className = node.value(QStringLiteral("name"));
        c.prototype = node.value(QStringLiteral("prototype"));
        c.singleton = node.flag(QStringLiteral("isSingleton"));
        for (const QString& e : node.values.value(QStringLiteral("exports"))) {
            const QRegularExpressionMatch m = exportName.match(e);
            if (m.hasMatch() && !c.qmlNames.contains(m.captured(1)))
                c.qmlNames.append(m.captured(1));
        }
        for (const Node& child : node.children) {
            if (child.type == QLatin1String("Property") || child.type == QLatin1String("Method") ||
                child.type == QLatin1String("Signal"))
                c.members.append(member(child));
        }
        for (const QString& n : c.qmlNames) module.classOf.insert(n, c.className);
        // Stored even without an exported name, because another component may have this class as
        // its prototype and lookup() must be able to climb through it.
        module.byClass.insert(c.className, c);
    }
    return module;
}

}  // namespace zv::check
