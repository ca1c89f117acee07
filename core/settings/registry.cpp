#include "core/settings/registry.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <variant>

namespace kr7 {

namespace {

QString rootName(RegRoot root)
{
    switch (root) {
    case RegRoot::ClassesRoot: return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegRoot::CurrentUser: return QStringLiteral("HKEY_CURRENT_USER");
    case RegRoot::LocalMachine: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegRoot::Users: return QStringLiteral("HKEY_USERS");
    }
    return QStringLiteral("HKEY_CURRENT_USER");
}

// "a\b\" -> "a/b": the group form of a key path.
QString groupOf(const QString& path)
{
    QString g = path;
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (g.endsWith(QLatin1Char('/')))
        g.chop(1);
    while (g.startsWith(QLatin1Char('/')))
        g.remove(0, 1);
    return g;
}

QString joinGroup(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + QLatin1Char('/') + b;
}

// The name under which a value is kept in a group; the default value has a name of its own, since
// QSettings knows no empty key.
// Value names may hold "\" and "/" (a path named as a value), which QSettings takes for levels: they
// are kept escaped.
QString encodeName(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('%'), QStringLiteral("%25"));
    n.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    n.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
    return n;
}

QString decodeName(const QString& name)
{
    QString n = name;
    n.replace(QStringLiteral("%5C"), QStringLiteral("\\"));
    n.replace(QStringLiteral("%2F"), QStringLiteral("/"));
    n.replace(QStringLiteral("%25"), QStringLiteral("%"));
    return n;
}

QString valueKey(const QString& group, const QString& name)
{
    return joinGroup(group, name.isEmpty() ? QStringLiteral("Default") : encodeName(name));
}

}  // namespace

struct Registry::Place {
    QSettings* store;
    QString group;             // the key inside the store
    bool wholeProgramKey;      // the path is the program key itself or a key above it
};

QString Registry::programKey()
{
    return QStringLiteral("Software\\Tallbacken Data AB\\KR7_2016");
}

Registry::Registry()
{
    program_ = std::make_unique<QSettings>(QString::fromLatin1(Organisation), QString::fromLatin1(Application));
#ifdef Q_OS_WIN
    // Other keys are reached one by one (place()); nothing to open here.
#else
    const QString dir = QFileInfo(program_->fileName()).absolutePath();
    others_ = std::make_unique<QSettings>(QDir(dir).filePath(QStringLiteral("KR7_2016-other-keys.ini")),
                                          QSettings::IniFormat);
#endif
}

Registry::Registry(const QString& folder) : folder_(folder)
{
    QDir().mkpath(folder);
    program_ = std::make_unique<QSettings>(QDir(folder).filePath(QStringLiteral("KR7_2016.ini")), QSettings::IniFormat);
    others_ = std::make_unique<QSettings>(QDir(folder).filePath(QStringLiteral("other-keys.ini")),
                                          QSettings::IniFormat);
}

Registry::~Registry() = default;

Registry::Place Registry::place(RegRoot root, const QString& path) const
{
    const QString g = groupOf(path);
    const QString programGroup = groupOf(programKey());
    if (root == RegRoot::CurrentUser) {
        if (g.compare(programGroup, Qt::CaseInsensitive) == 0)
            return {program_.get(), QString(), true};
        if (g.startsWith(programGroup + QLatin1Char('/'), Qt::CaseInsensitive))
            return {program_.get(), g.mid(programGroup.size() + 1), false};
    }
    const bool above = root == RegRoot::CurrentUser && !g.isEmpty() &&
                       programGroup.startsWith(g + QLatin1Char('/'), Qt::CaseInsensitive);
#ifdef Q_OS_WIN
    if (folder_.isEmpty()) {
        // The real registry: a QSettings opened on the key itself.
        static thread_local std::unique_ptr<QSettings> key;
        key = std::make_unique<QSettings>(rootName(root) + QLatin1Char('\\') + QString(path).replace('/', '\\'),
                                          QSettings::NativeFormat);
        return {key.get(), QString(), above};
    }
#endif
    return {others_.get(), joinGroup(rootName(root), g), above};
}

std::optional<QString> Registry::GetRegString(RegRoot root, const QString& path, const QString& name) const
{
    const Place p = place(root, path);
    const QVariant v = p.store->value(valueKey(p.group, name));
    if (!v.isValid())
        return std::nullopt;
#ifdef Q_OS_WIN
    if (folder_.isEmpty() && v.typeId() != QMetaType::QString)
        return std::nullopt;
#endif
    QString text = v.toString();
    const int zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

void Registry::SetRegString(RegRoot root, const QString& path, const QString& name, const QString& text)
{
    const Place p = place(root, path);
    p.store->setValue(valueKey(p.group, name), text);
    written(p.store);
}

std::int32_t Registry::GetRegLong(RegRoot root, const QString& path, const QString& name) const
{
    const Place p = place(root, path);
    const QVariant v = p.store->value(valueKey(p.group, name));
    if (!v.isValid())
        return 0;
#ifdef Q_OS_WIN
    if (folder_.isEmpty() && v.typeId() == QMetaType::QString)
        return 0;
#endif
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > static_cast<qlonglong>(UINT32_MAX))
        return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
}

void Registry::SetRegLong(RegRoot root, const QString& path, const QString& name, std::int32_t value)
{
    const Place p = place(root, path);
    p.store->setValue(valueKey(p.group, name), value);
    written(p.store);
}

void Registry::DeleteRegKey(RegRoot root, const QString& path)
{
    const Place p = place(root, path);
    if (p.wholeProgramKey) {
        program_->clear();
        written(program_.get());
    }
    if (p.store == program_.get() && p.wholeProgramKey)
        return;
    p.store->remove(p.group);
    written(p.store);
}

bool Registry::keyExists(RegRoot root, const QString& path) const
{
    const Place p = place(root, path);
    if (p.store == program_.get() && p.wholeProgramKey)
        return !program_->allKeys().isEmpty();
    if (p.wholeProgramKey && !program_->allKeys().isEmpty())
        return true;
    p.store->beginGroup(p.group);
    const bool exists = !p.store->allKeys().isEmpty();
    p.store->endGroup();
    return exists;
}

QStringList Registry::subKeys(RegRoot root, const QString& path) const
{
    const Place p = place(root, path);
    p.store->beginGroup(p.group);
    const QStringList keys = p.store->childGroups();
    p.store->endGroup();
    return keys;
}

QStringList Registry::valueNames(RegRoot root, const QString& path) const
{
    const Place p = place(root, path);
    p.store->beginGroup(p.group);
    QStringList names = p.store->childKeys();
    p.store->endGroup();
    for (QString& n : names)
        n = n == QLatin1String("Default") ? QString() : decodeName(n);
    return names;
}

bool Registry::valueExists(RegRoot root, const QString& path, const QString& name) const
{
    const Place p = place(root, path);
    return p.store->contains(valueKey(p.group, name));
}

QVariant Registry::rawValue(RegRoot root, const QString& path, const QString& name) const
{
    const Place p = place(root, path);
    return p.store->value(valueKey(p.group, name));
}

void Registry::deleteValue(RegRoot root, const QString& path, const QString& name)
{
    const Place p = place(root, path);
    p.store->remove(valueKey(p.group, name));
    written(p.store);
}

void Registry::written(QSettings* store)
{
    if (batches_ > 0 && store == program_.get())
        programPending_ = true;
    else if (batches_ > 0 && store == others_.get())
        othersPending_ = true;
    else
        store->sync();
}

Registry::Batch::Batch(Registry& registry) : registry_(registry)
{
    ++registry_.batches_;
}

Registry::Batch::~Batch()
{
    if (--registry_.batches_ > 0)
        return;
    if (registry_.programPending_)
        registry_.program_->sync();
    if (registry_.othersPending_)
        registry_.others_->sync();
    registry_.programPending_ = registry_.othersPending_ = false;
}

QString Registry::GetTempFolder()
{
#ifdef Q_OS_WIN
    QString t = QDir::tempPath();
#else
    QString t = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
#endif
    if (t.isEmpty())
        return t;
    if (!t.endsWith(QLatin1Char('/')))
        t += QLatin1Char('/');
    return t;
}

QString Registry::TempWorkFolder()
{
    const QString t = GetTempFolder();
    return t.isEmpty() ? t : t + QStringLiteral("KR7/");
}


void Transfer_One_FromTo_Reg(const QString& direction, ValueRef value, const QString& typeText,
                             const QString& valueName, Registry& registry, Prompt& prompt)
{
    const QString key = Registry::programKey();
    const bool isString = typeText == QLatin1String("String");
    const bool isLong = typeText == QLatin1String("Long");

    struct ToText {
        QString operator()(std::int16_t* v) const { return QString::number(*v); }
        QString operator()(std::int32_t* v) const { return QString::number(*v); }
        QString operator()(float* v) const { return DynamicValue(*v).toString(); }
        QString operator()(double* v) const { return DynamicValue(*v).toString(); }
        QString operator()(bool* v) const { return *v ? QStringLiteral("True") : QStringLiteral("False"); }
        QString operator()(QString* v) const { return *v; }
        QString operator()(DateRef v) const { return DynamicValue::date(*v.serial).toString(); }
        QString operator()(FileHandledObject*) const { throw TypeMismatchError(QStringLiteral("object")); }
        QString operator()(DynamicValue* v) const { return v->toString(); }
    };
    struct ToLong {
        std::int32_t operator()(std::int16_t* v) const { return *v; }
        std::int32_t operator()(std::int32_t* v) const { return *v; }
        std::int32_t operator()(float* v) const { return CLng(*v); }
        std::int32_t operator()(double* v) const { return CLng(*v); }
        std::int32_t operator()(bool* v) const { return *v ? -1 : 0; }
        std::int32_t operator()(QString* v) const { return DynamicValue(*v).toLong(); }
        std::int32_t operator()(DateRef v) const { return CLng(*v.serial); }
        std::int32_t operator()(FileHandledObject*) const { throw TypeMismatchError(QStringLiteral("object")); }
        std::int32_t operator()(DynamicValue* v) const { return v->toLong(); }
    };
    // Stores a value read into the variable by the variable's own kind.
    struct Store {
        const DynamicValue& read;
        void operator()(std::int16_t* v) const { *v = read.toInteger(); }
        void operator()(std::int32_t* v) const { *v = read.toLong(); }
        void operator()(float* v) const { *v = read.toSingle(); }
        void operator()(double* v) const { *v = read.toDouble(); }
        void operator()(bool* v) const { *v = read.isString() ? read.string() == QLatin1String("True") : read.toBool(); }
        void operator()(QString* v) const { *v = read.toString(); }
        void operator()(DateRef v) const { *v.serial = read.toDouble(); }
        void operator()(FileHandledObject*) const { throw TypeMismatchError(QStringLiteral("object")); }
        void operator()(DynamicValue* v) const
        {
            switch (v->kind()) {
            case DynamicValue::Kind::Integer: *v = read.toInteger(); break;
            case DynamicValue::Kind::Long: *v = read.toLong(); break;
            case DynamicValue::Kind::Single: *v = read.toSingle(); break;
            case DynamicValue::Kind::Double: *v = read.toDouble(); break;
            default: *v = read; break;
            }
        }
    };

    if (direction == QLatin1String("Save")) {
        if (isString)
            registry.SetRegString(RegRoot::CurrentUser, key, valueName, std::visit(ToText{}, value.ref()));
        else if (isLong)
            registry.SetRegLong(RegRoot::CurrentUser, key, valueName, std::visit(ToLong{}, value.ref()));
        else
            prompt.inform(QStringLiteral("Error printing in Transfer_One_FromTo_Reg Types=") + typeText);
    } else if (direction == QLatin1String("Read")) {
        if (isString) {
            const DynamicValue read(registry.GetRegString(RegRoot::CurrentUser, key, valueName).value_or(QString()));
            std::visit(Store{read}, value.ref());
        } else if (isLong) {
            const DynamicValue read(registry.GetRegLong(RegRoot::CurrentUser, key, valueName));
            std::visit(Store{read}, value.ref());
        } else {
            prompt.inform(QStringLiteral("Error reading in Transfer_One_FromTo_Reg Types=") + typeText);
        }
    } else {
        prompt.inform(QStringLiteral("Error in Transfer_One_FromTo_Reg Direction=") + direction);
    }
}

}  // namespace kr7
