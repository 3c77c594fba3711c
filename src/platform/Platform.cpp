#include "platform/Platform.h"

#include "engine/Files.h"
#include "platform/audio/OpenAlAudio.h"
#include "platform/device/DesktopDevice.h"
#include "platform/gl/TableView3D.h"
#include "platform/http/CurlHttp.h"
#include "platform/physics/Box2DPhysics.h"
#include "platform/physics/BulletWorld.h"
#include "platform/socket/QtSocket.h"
#include "platform/vendors/StandIns.h"
#include "platform/window/Art.h"
#include "platform/window/QuickUi.h"
#include "platform/window/SpriteSurface.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QThreadPool>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <future>

namespace Vantoro::Platform {

namespace {

Key KeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Escape:
    case Qt::Key_Back: return Key::Back;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    default:
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
            return static_cast<Key>(static_cast<int>(Key::A) + (qtKey - Qt::Key_A));
        return Key::Other;
    }
}

// A letter typed into a text field is the field's: a name with a "p" in it must not pause the table.
bool TypedIntoField(int qtKey) {
    if (qtKey < Qt::Key_A || qtKey > Qt::Key_Z)
        return false;
    QObject* focus = QGuiApplication::focusObject();
    return focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
}

// Keys reach the engine whatever control has the focus; the back key must work over a text field too.
class KeyWatch : public QObject {
public:
    explicit KeyWatch(Engine& engine) : engine(engine) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat() && !TypedIntoField(key->key()))
                engine.GetInput().PushKey(KeyOf(key->key()), event->type() == QEvent::KeyPress);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Engine& engine;
};

// Moves the widget tree's animations by the engine's frames, so that a test sees at game time t what a player
// sees at time t, however fast the frames run.
class GameClockAnimations : public QAnimationDriver {
public:
    void Step(Seconds elapsed) {
        milliseconds += static_cast<qint64>(elapsed * 1000 + 0.5);
        advance();
    }
    qint64 elapsed() const override { return milliseconds; }

private:
    qint64 milliseconds = 0;
};

std::string XdgFolder(const char* variable, const char* fallback) {
    const char* set = std::getenv(variable);
    std::filesystem::path base =
        set && *set ? std::filesystem::path(set)
                    : std::filesystem::path(std::getenv("HOME") ? std::getenv("HOME") : "/tmp") / fallback;
    return (base / "vantoro-carrom").string();
}

// Chosen before the window exists: Qt fixes the renderer when it makes its first window.
const Options& ChooseRenderer(const Options& options) {
    auto wanted = options.openGl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software;
    if (QQuickWindow::graphicsApi() != wanted)
        QQuickWindow::setGraphicsApi(wanted);
    return options;
}

// The font configuration's reading, when StartReadingFonts began it.
std::shared_future<void>& FontConfiguration() {
    static std::shared_future<void> reading;
    return reading;
}

// The system's list of fonts is read on another thread while the window and its widget tree are made. Any text
// waits for it, the Theme's choice of family first, and it costs about as much as the rest of the window's start.
void ReadFontsAside() {
    QThreadPool::globalInstance()->start([configuration = FontConfiguration()] {
        // After the configuration, which the list would otherwise read a second time alongside.
        if (configuration.valid())
            configuration.wait();
        QFontDatabase::families();
    });
}

} // namespace

std::string FindDataRoot() {
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 3; ++up) {
        if (dir.exists(QStringLiteral("ui/Window.qml")))
            return dir.absolutePath().toStdString();
        dir.cdUp();
    }
    return QCoreApplication::applicationDirPath().toStdString();
}

std::string DefaultDataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

void StartReadingFonts() {
    if (!FontConfiguration().valid())
        FontConfiguration() = std::async(std::launch::async, [] { FcInit(); }).share();
}

bool DisplayAvailable() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

struct Desktop::State {
    Options options;
    QQuickView view;
    std::unique_ptr<ArtCache> art;
    std::unique_ptr<QuickUi> ui;
    QuickRender render;
    GlRender3D render3d;
    BulletPhysics physics3d;
    std::unique_ptr<AudioPort> audio;
    std::unique_ptr<HttpPort> http;
    std::unique_ptr<DesktopDevice> device;
    std::unique_ptr<Physics2DPort> physics2d;
    std::unique_ptr<SocketPort> sockets;
    std::unique_ptr<DesktopVendors> vendors;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<KeyWatch> keys;
    std::unique_ptr<GameClockAnimations> animations;
};

Desktop::Desktop(Options options) : state((ChooseRenderer(options), ReadFontsAside(), std::make_unique<State>())) {
    if (options.dataRoot.empty())
        options.dataRoot = FindDataRoot();
    if (options.dataFolder.empty())
        options.dataFolder = DefaultDataFolder();
    state->options = options;
    QString root = QString::fromStdString(options.dataRoot);
    QString ui = QDir(root).filePath(QStringLiteral("ui"));
    QString assets = QDir(root).filePath(QStringLiteral("assets"));
    std::string cacheFolder = XdgFolder("XDG_CACHE_HOME", ".cache");

    Files::SetAssetsFolder(assets.toStdString());
    qmlRegisterType<SpriteSurface>("Vantoro", 1, 0, "SpriteSurface");
    RegisterTableView3D();
    SetRender3D(&state->render3d);
    SetPhysics3D(&state->physics3d);
    if (options.animateOnGameClock) {
        state->animations = std::make_unique<GameClockAnimations>();
        state->animations->install();
    }
    state->art = std::make_unique<ArtCache>(assets);
    SpriteSurface::SetArt(state->art.get());

    QQuickView& view = state->view;
    view.engine()->addImageProvider(QStringLiteral("texture"), new TextureProvider);
    view.engine()->addImageProvider(
        QStringLiteral("drawn"),
        new DrawnArtProvider(assets, QDir(QString::fromStdString(cacheFolder)).filePath(QStringLiteral("drawn"))));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setColor(QColor(0x16, 0x0c, 0x10));
    view.setTitle(QStringLiteral("Carrom"));
    // Sized before the root is made, so that the first scene is laid out, and its art drawn, at the window's size
    // once, and not again when the window system reports the size.
    view.resize(options.windowWidth, options.windowHeight);
    view.setSource(QUrl::fromLocalFile(QDir(ui).filePath(QStringLiteral("Window.qml"))));
    if (options.windowX >= 0 && options.windowY >= 0)
        view.setPosition(options.windowX, options.windowY);
    QQuickItem* host =
        view.rootObject() ? view.rootObject()->findChild<QQuickItem*>(QStringLiteral("sceneHost")) : nullptr;
    if (!host)
        qFatal("ui/Window.qml has no sceneHost: %s",
               qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));

    state->ui = std::make_unique<QuickUi>(*view.engine(), *host, ui, assets, !options.animateOnGameClock);
    if (options.sound)
        state->audio = CreateOpenAlAudio(assets.toStdString());
    state->http = CreateCurlHttp();
    state->device = std::make_unique<DesktopDevice>(options.dataFolder, cacheFolder);
    state->physics2d = CreateBox2DPhysics();
    state->sockets = CreateQtSockets();
    DesktopDevice* device = state->device.get();
    state->vendors =
        std::make_unique<DesktopVendors>(*view.engine(), *host, ui, [device] { return device->NetworkReachable(); });

    Ports ports;
    ports.ui = state->ui.get();
    ports.render = &state->render;
    ports.audio = state->audio.get();
    ports.http = state->http.get();
    ports.device = state->device.get();
    ports.physics2d = state->physics2d.get();
    ports.sockets = state->sockets.get();
    ports.vendors = &state->vendors->Ports();
    state->engine = std::make_unique<Engine>(ports);

    Engine& engine = *state->engine;
    state->keys = std::make_unique<KeyWatch>(engine);
    view.installEventFilter(state->keys.get());
    QObject::connect(&view, &QQuickWindow::activeChanged, [this] { state->engine->SetFocus(state->view.isActive()); });
    QObject::connect(&view, &QWindow::visibilityChanged, [this](QWindow::Visibility visibility) {
        state->engine->SetPaused(visibility == QWindow::Minimized || visibility == QWindow::Hidden);
    });
    QObject::connect(view.engine(), &QQmlEngine::quit, [this] { state->engine->Quit(); });
    if (options.showWindow)
        view.show();
}

Desktop::~Desktop() {
    // The window reports its own closing: nobody is left to hear it.
    QObject::disconnect(&state->view, nullptr, nullptr, nullptr);
    QObject::disconnect(state->view.engine(), &QQmlEngine::quit, nullptr, nullptr);
    state->view.removeEventFilter(state->keys.get());
    // The engine's scenes let go of their views before the window goes.
    state->engine.reset();
    SetRender3D(nullptr);
    SetPhysics3D(nullptr);
    if (state->animations)
        state->animations->uninstall();
    // What the widget tree handed to deleteLater goes with the window, so that no animation of it is still
    // registered with Qt's timer when another window starts in the same process.
    state.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Engine& Desktop::GetEngine() {
    return *state->engine;
}
QQuickWindow& Desktop::Window() {
    return state->view;
}
QQmlEngine& Desktop::Qml() {
    return *state->view.engine();
}
const Options& Desktop::Settings() const {
    return state->options;
}

void Desktop::Frame(Seconds elapsed) {
    state->engine->Frame(elapsed);
    if (state->animations)
        state->animations->Step(elapsed);
}

void Desktop::SetNetworkReachable(bool reachable) {
    state->device->SetNetworkReachable(reachable);
}

void Desktop::RenderNow() {
    QCoreApplication::processEvents();
    state->view.grabWindow();
}

} // namespace Vantoro::Platform
