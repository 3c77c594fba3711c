/*
 * Shows the engine's scene views with Qt Quick and lets the engine reach their objects by number
 * instead of by pointer. A view goes through Prepare, repeated calls of Progress, Activate and at
 * last Deactivate; Activate, Find, Children, WithProperty and Instantiate give out the node
 * numbers. The nodes and ids maps tie a number to its object and lose the entry when the object is
 * destroyed, so a stale number finds nothing. Values cross over as UiValue, and signals come back
 * through SignalRelay, which posts them to the engine.
 */
#include "platform/window/QuickUi.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texture.h"

#include <QColor>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <deque>
#include <unordered_set>

namespace Vantoro::Platform {

namespace {

// A view being loaded. In the background its types compile without holding the frame, and once they have, its
// objects are created a slice per frame (the game scene's view costs more than a second to create, which would
// otherwise stall the first frame after the splash); whatever is left when it is shown is finished then.
class QuickPreparation : public UiPreparation {
public:
    // A foreground view is compiled during construction where Qt can do so, and its objects are
    // created in Activate. The incubator is used for background views alone.
    QuickPreparation(QQmlEngine& qml, QQuickItem& host, const QUrl& url, bool background)
        : qml(qml), host(host),
          component(&qml, url, background ? QQmlComponent::Asynchronous : QQmlComponent::PreferSynchronous),
          background(background), incubator(QQmlIncubator::Asynchronous) {}

    float Progress() override {
        // Ready or failed is the end. The component's own progress reaches 1 when the file is read, before its
        // types are compiled, so it counts only up to just below.
        if (component.isError())
            return 1.0f;
        // Even with the whole file read, an unfinished compilation reports 0.99, so a caller
        // waiting for 1 does not activate too early.
        if (!component.isReady())
            return std::min(static_cast<float>(component.progress()), 0.99f);
        // Polling is what drives creation: each call after compilation makes one more slice. The 1
        // returned below therefore means that the view can be activated, not that its objects are
        // all there.
        CreateSlice();
        return 1.0f;
    }
    std::string Error() override { return component.isError() ? component.errorString().toStdString() : ""; }

    // The created root: the incubated one finished now, or nothing when the view is created at activation.
    QObject* TakeIncubated() {
        // Nothing is incubating for a foreground view, or for a background one activated before
        // its first slice.
        if (!incubating)
            return nullptr;
        // Blocks until the remaining objects exist, so activating early costs a longer frame but
        // still gives a whole view.
        incubator.forceCompletion();
        incubating = false;
        if (incubator.isError()) {
            for (const QQmlError& error : incubator.errors())
                Log::Error("The scene view could not be created: {0}", error.toString().toStdString());
            // With null, Activate goes on to create the view directly from the component.
            return nullptr;
        }
        return incubator.object();
    }

    QQmlEngine& qml;
    QQuickItem& host;
    QQmlComponent component;

private:
    // Milliseconds of object creation per call, which comes about once a frame while a splash is shown.
    static constexpr int CREATE_SLICE_MS = 12;

    void CreateSlice() {
        if (!background)
            return;
        // The status is Null just before the first start, so later calls go on with the same
        // incubation instead of starting another.
        if (!incubating && incubator.status() == QQmlIncubator::Null) {
            // At the size it will be shown at, so its pictures are drawn once, at their final size.
            incubator.setInitialProperties({{"width", host.width()}, {"height", host.height()}});
            component.create(incubator, qml.rootContext());
            incubating = true;
        }
        // The window's own controller, when it has installed one, also creates between its frames.
        if (!qml.incubationController())
            qml.setIncubationController(&sliceController);
        // Creates objects for about 12 ms and then returns, leaving the rest to later calls or to
        // TakeIncubated.
        if (incubating && incubator.isLoading())
            qml.incubationController()->incubateFor(CREATE_SLICE_MS);
    }

    // The engine keeps a bare pointer to its controller, so this one is static and outlives the
    // preparation that installed it.
    static inline QQmlIncubationController sliceController;

    bool background;
    bool incubating = false;
    // Declared after component and so destroyed before it; that aborts a creation still under way
    // when a preparation is dropped.
    QQmlIncubator incubator;
};

// Carries a QML signal to the engine: the handler runs at the next frame's input step.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    // The target becomes the relay's parent, so the relay is deleted along with the object whose
    // signal it carries.
    SignalRelay(QObject* target, std::function<void()> handler, std::shared_ptr<bool> alive)
        : QObject(target), handler(std::move(handler)), alive(std::move(alive)) {}

public Q_SLOTS:
    void Fire() {
        if (!*alive || !Engine::Exists())
            return;
        // The flag is tested again when the posted call runs, because the subscription can end
        // between the signal and that moment. A weak pointer also covers the case where the flag
        // itself is gone by then.
        std::weak_ptr<bool> watch = alive;
        // A copy, since the relay may be deleted before the posted call runs.
        auto call = handler;
        Engine::Get().Post([watch, call] {
            if (auto flag = watch.lock(); flag && *flag)
                call();
        });
    }

private:
    std::function<void()> handler;
    std::shared_ptr<bool> alive;
};

// Numbers of every listed type become double, so a 64-bit integer beyond 2^53 can lose its last
// digits. A colour becomes text with alpha first: opaque red is "#ffff0000".
UiValue FromVariant(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return value.toDouble();
    case QMetaType::QString: return value.toString().toStdString();
    case QMetaType::QUrl: return value.toUrl().toString().toStdString();
    case QMetaType::QColor: return value.value<QColor>().name(QColor::HexArgb).toStdString();
    default:
        // Takes other types that convert to a number. What is left, an invalid variant included,
        // becomes the empty value.
        if (value.canConvert<double>() && value.typeId() != QMetaType::UnknownType)
            return value.toDouble();
        return std::monostate{};
    }
}

QVariant ToVariant(const UiValue& value) {
    if (auto* b = std::get_if<bool>(&value))
        return *b;
    if (auto* d = std::get_if<double>(&value))
        return *d;
    if (auto* s = std::get_if<std::string>(&value))
        return QString::fromStdString(*s);
    // The empty value becomes an invalid QVariant.
    return {};
}

// An item's visual children need not be its QObject children, and a non-visual object such as a
// Component is not among its childItems. Both lists are joined, without duplicates, so that Find
// can reach either kind.
QList<QObject*> ChildrenOf(QObject* object) {
    QList<QObject*> result = object->children();
    if (auto* item = qobject_cast<QQuickItem*>(object))
        for (QQuickItem* child : item->childItems())
            if (!result.contains(child))
                result.push_back(child);
    return result;
}

} // namespace

QuickUi::QuickUi(QQmlEngine& qml, QQuickItem& host, QString uiFolder, QString assetsFolder, bool backgroundLoads)
    : qml(qml), host(host), uiFolder(std::move(uiFolder)), assetsFolder(std::move(assetsFolder)),
      backgroundLoads(backgroundLoads) {}

QuickUi::~QuickUi() = default;

// Loads in the background when both the caller and the constructor's setting allow it. A file that
// cannot be loaded shows up later through the preparation's Error.
std::unique_ptr<UiPreparation> QuickUi::Prepare(const std::string& viewFile, bool background) {
    QUrl url = QUrl::fromLocalFile(QDir(uiFolder).filePath(QString::fromStdString(viewFile)));
    return std::make_unique<QuickPreparation>(qml, host, url, background && backgroundLoads);
}

// The preparation must come from this class's Prepare, as the cast is unchecked, and its component
// must have finished loading, or beginCreate gives nothing.
UiNode QuickUi::Activate(UiPreparation& preparation) {
    auto& prepared = static_cast<QuickPreparation&>(preparation);
    auto& component = prepared.component;
    QObject* incubated = prepared.TakeIncubated();
    // beginCreate leaves the view unfinished until completeCreate, so its parents can be set
    // before its completion handlers run. An incubated view is already complete and skips that
    // second step.
    QObject* object = incubated ? incubated : component.beginCreate(qml.rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    // A component with errors ends here as well: object is null then, and deleting null does
    // nothing. The previous root stays in place.
    if (!item) {
        Log::Error("The scene view is not an item: {0}", component.errorString().toStdString());
        delete object;
        return 0;
    }
    // The QObject parent owns the view and the visual parent puts it on screen; it needs both.
    item->setParent(&host);
    item->setParentItem(&host);
    if (!incubated)
        component.completeCreate();
    root = item;
    // The window takes the design size that the scene's view declares (portrait carrom, landscape pool).
    QVariant design = item->property("designSize");
    if (design.isValid())
        if (QQuickItem* window = host.parentItem())
            window->setProperty("designSize", design);
    return IdOf(item);
}

// The view leaves the screen at once, but its deletion waits for the event loop, so code of the
// view that is still running can return first.
void QuickUi::Deactivate(UiNode rootNode) {
    if (auto* item = qobject_cast<QQuickItem*>(ObjectOf(rootNode))) {
        item->setVisible(false);
        item->setParentItem(nullptr);
        item->deleteLater();
    }
}

QQuickItem* QuickUi::Root() const {
    return root.data();
}

// Node 0 stands for the current root. Since 0 is also what a failed Find or Instantiate returns, a
// caller has to test for it before passing it on.
QObject* QuickUi::ObjectOf(UiNode node) const {
    if (node == 0)
        return root.data();
    auto found = nodes.find(node);
    return found == nodes.end() ? nullptr : found->second.data();
}

// Gives an object the same number for as long as it lives; numbers are counted up and not handed
// out again.
UiNode QuickUi::IdOf(QObject* object) {
    if (!object)
        return 0;
    if (auto found = ids.find(object); found != ids.end()) {
        // A new object can get the address of a destroyed one, so a number found by address counts
        // only if its node still holds this very object.
        auto node = nodes.find(found->second);
        if (node != nodes.end() && node->second == object)
            return found->second;
    }
    UiNode id = nextId++;
    nodes[id] = object;
    ids[object] = id;
    // Both entries go when the object does. The connection's receiver is context, so it ends with
    // context and the lambda is not called after that.
    QObject::connect(object, &QObject::destroyed, &context, [this, object, id] {
        ids.erase(object);
        nodes.erase(id);
    });
    return id;
}

// Searches breadth first, so the match nearest to the scope wins when a name occurs more than
// once. The scope itself is not tested.
UiNode QuickUi::Find(UiNode scope, std::string_view name) {
    QObject* start = ObjectOf(scope);
    if (!start)
        return 0;
    QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    std::deque<QObject*> queue{start};
    std::unordered_set<QObject*> seen{start};
    while (!queue.empty()) {
        QObject* object = queue.front();
        queue.pop_front();
        for (QObject* child : ChildrenOf(object)) {
            // An object can be the QObject child of one parent and the visual child of another; it
            // is visited once.
            if (!seen.insert(child).second)
                continue;
            if (child->objectName() == wanted)
                return IdOf(child);
            queue.push_back(child);
        }
    }
    return 0;
}

// Direct visual children that have an objectName; an unnamed one is left out, and so is whatever
// lies below it.
std::vector<UiNode> QuickUi::Children(UiNode node) {
    std::vector<UiNode> result;
    if (auto* item = qobject_cast<QQuickItem*>(ObjectOf(node)))
        for (QQuickItem* child : item->childItems())
            if (!child->objectName().isEmpty())
                result.push_back(IdOf(child));
    return result;
}

// Collects the visual descendants whose property holds a non-empty string. The starting item is
// not tested, and a property of another type does not count.
std::vector<UiNode> QuickUi::WithProperty(UiNode node, std::string_view property) {
    std::vector<UiNode> result;
    std::string name(property);
    std::vector<QQuickItem*> stack;
    if (auto* item = qobject_cast<QQuickItem*>(ObjectOf(node)))
        stack.push_back(item);
    while (!stack.empty()) {
        QQuickItem* item = stack.back();
        stack.pop_back();
        QList<QQuickItem*> children = item->childItems();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            QVariant value = (*it)->property(name.c_str());
            if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
                result.push_back(IdOf(*it));
            stack.push_back(*it);
        }
    }
    return result;
}

std::string QuickUi::NameOf(UiNode node) {
    QObject* object = ObjectOf(node);
    return object ? object->objectName().toStdString() : std::string{};
}

QString QuickUi::FontFamily(const QString& familyOrFile) {
    // A font file (the Chanakya font of the settings) is loaded once and named by its family.
    if (!familyOrFile.endsWith(QStringLiteral(".ttf"), Qt::CaseInsensitive) &&
        !familyOrFile.endsWith(QStringLiteral(".otf"), Qt::CaseInsensitive))
        return familyOrFile;
    if (auto known = fontFiles.find(familyOrFile); known != fontFiles.end())
        return known->second;
    int id = QFontDatabase::addApplicationFont(familyOrFile);
    QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (families.isEmpty())
        Log::Warning("The font {0} could not be loaded", familyOrFile.toStdString());
    QString family = families.isEmpty() ? QString() : families.first();
    // A failed load is remembered as an empty family, so the file is not tried, or warned about,
    // again.
    fontFiles[familyOrFile] = family;
    return family;
}

QString QuickUi::ResolveSource(const QString& source) const {
    if (source.isEmpty() || source.contains(QStringLiteral(":")))
        return source;
    return QUrl::fromLocalFile(QDir(assetsFolder).filePath(source)).toString();
}

// An unknown node and an unknown property both give the empty value.
UiValue QuickUi::Get(UiNode node, std::string_view property) {
    QObject* object = ObjectOf(node);
    if (!object)
        return {};
    return FromVariant(object->property(std::string(property).c_str()));
}

void QuickUi::Set(UiNode node, std::string_view property, const UiValue& value) {
    QObject* object = ObjectOf(node);
    if (!object)
        return;
    std::string name(property);
    QVariant variant = ToVariant(value);
    // QML would resolve a relative address against the view's own file, so these two properties
    // get a full one first.
    if ((name == "source" || name == "icon") && variant.typeId() == QMetaType::QString)
        variant = ResolveSource(variant.toString());
    if (name == "fontFamily" && variant.typeId() == QMetaType::QString)
        variant = FontFamily(variant.toString());
    // setProperty also returns false when the property exists but cannot take the value, so the
    // warning covers that case too.
    if (!object->setProperty(name.c_str(), variant))
        Log::Warning("{0} has no property {1}", object->objectName().toStdString(), name);
}

// QML functions take and return QVariant, so arguments and result are wrapped as such. If the call
// fails, result stays invalid and the caller gets the empty value.
UiValue QuickUi::Call(UiNode node, std::string_view method, const std::vector<UiValue>& arguments) {
    QObject* object = ObjectOf(node);
    if (!object)
        return {};
    QVariant args[4];
    for (std::size_t i = 0; i < arguments.size() && i < 4; ++i)
        args[i] = ToVariant(arguments[i]);
    QVariant result;
    std::string name(method);
    bool called = false;
    // The argument count is fixed in each invokeMethod call, so each count has its own case.
    switch (arguments.size()) {
    case 0: called = QMetaObject::invokeMethod(object, name.c_str(), Q_RETURN_ARG(QVariant, result)); break;
    case 1:
        called =
            QMetaObject::invokeMethod(object, name.c_str(), Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]));
        break;
    case 2:
        called = QMetaObject::invokeMethod(object, name.c_str(), Q_RETURN_ARG(QVariant, result),
                                           Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]));
        break;
    case 3:
        called =
            QMetaObject::invokeMethod(object, name.c_str(), Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
                                      Q_ARG(QVariant, args[1]), Q_ARG(QVariant, args[2]));
        break;
    // Four or more arguments: the first four are passed on.
    default:
        called =
            QMetaObject::invokeMethod(object, name.c_str(), Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
                                      Q_ARG(QVariant, args[1]), Q_ARG(QVariant, args[2]), Q_ARG(QVariant, args[3]));
    }
    if (!called)
        Log::Warning("{0} has no method {1}", object->objectName().toStdString(), name);
    return FromVariant(result);
}

// Looks the signal up by name at run time and connects the first one that matches. Fire takes no
// parameters, so whatever the signal carries is not passed to the handler.
Subscription QuickUi::Connect(UiNode node, std::string_view signal, std::function<void()> handler) {
    QObject* object = ObjectOf(node);
    if (!object)
        return {};
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal ||
            method.name() != QByteArray(signal.data(), static_cast<qsizetype>(signal.size())))
            continue;
        auto alive = std::make_shared<bool>(true);
        // Owned by object through its parent, so nothing here has to delete it. Moving handler
        // inside the loop is fine because the function returns in the same pass.
        auto* relay = new SignalRelay(object, std::move(handler), alive);
        // A signal found at run time is connected through QMetaMethod, so the slot is looked up by
        // its signature too. Renaming Fire means changing this text, which the compiler does not
        // check.
        int slot = relay->metaObject()->indexOfSlot("Fire()");
        QObject::connect(object, method, relay, relay->metaObject()->method(slot));
        return Subscription(alive);
    }
    Log::Warning("{0} has no signal {1}", object->objectName().toStdString(), std::string(signal));
    return {};
}

// The template must be a QML Component and the parent an item; otherwise the result is 0.
UiNode QuickUi::Instantiate(UiNode templateNode, UiNode parent) {
    auto* component = qobject_cast<QQmlComponent*>(ObjectOf(templateNode));
    auto* parentItem = qobject_cast<QQuickItem*>(ObjectOf(parent));
    if (!component || !parentItem)
        return 0;
    // With the parent's context the new object sees the same ids and context properties as the
    // parent. An item that QML did not create has no context, hence the root one.
    QQmlContext* context = qmlContext(parentItem);
    QObject* created = component->beginCreate(context ? context : qml.rootContext());
    if (!created)
        return 0;
    // As in Activate, the parents are set before completeCreate, so completion handlers already
    // find them.
    created->setParent(parentItem);
    if (auto* item = qobject_cast<QQuickItem*>(created))
        item->setParentItem(parentItem);
    component->completeCreate();
    return IdOf(created);
}

// Works for objects that are not items too; those have nothing to hide and are just deleted later.
void QuickUi::Release(UiNode node) {
    if (QObject* object = ObjectOf(node)) {
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setVisible(false);
            item->setParentItem(nullptr);
        }
        object->deleteLater();
    }
}

// The rectangle in window coordinates, with the scale and position of the item's ancestors
// applied. A node that is not an item gives an empty one.
UiPort::Rect QuickUi::Bounds(UiNode node) {
    auto* item = qobject_cast<QQuickItem*>(ObjectOf(node));
    if (!item)
        return {};
    QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The screenshot of the share sheet. The window is drawn on this thread, so its frame is whole when grabbed.
bool QuickUi::CaptureScreen(Texture& into) {
    // The host has no window until it is placed in one.
    QQuickWindow* window = host.window();
    if (!window)
        return false;
    QImage frame = window->grabWindow().convertToFormat(QImage::Format_RGB888);
    // Checked before Resize, so a failed grab or a frame too large for a texture leaves the target
    // as it was.
    if (frame.isNull() || frame.width() > Texture::MAX_SIDE || frame.height() > Texture::MAX_SIDE)
        return false;
    into.Resize(frame.width(), frame.height());
    for (int y = 0; y < frame.height(); ++y) {
        // QImage pads its rows to multiples of four bytes, so with three bytes a pixel each row's
        // start has to be asked for.
        const uchar* row = frame.constScanLine(y);
        for (int x = 0; x < frame.width(); ++x) {
            const uchar* p = row + 3 * x;
            // Packed with red in the highest byte and full alpha in the lowest: 255, 128, 0
            // becomes 0xff8000ff.
            into.SetPixel(
                x, y, (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | 0xff);
        }
    }
    return true;
}

} // namespace Vantoro::Platform

#include "QuickUi.moc"
