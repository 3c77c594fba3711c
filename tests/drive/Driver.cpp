/*
 * Plays the game through text commands: Main reads a line from standard input, Execute carries it
 * out against the real window, and one JSON answer goes out per command. Game time moves only when
 * State::Frame runs, so a command decides how many frames pass before its answer. Input is sent to
 * the window as Qt events, and results are read back from the item tree, the engine's views and
 * the probes. The probes and the autoplay switches are shared by the whole process, so the
 * constructor registers the first once and resets the second for each driver.
 */
#include "Driver.h"

#include "CarromDrive.h"
#include "PoolDrive.h"
#include "carrom/StrikerControls.h"
#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Views.h"
#include "platform/Platform.h"
#include "scenes/Scenes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

namespace Vantoro::Drive {

namespace {

// Seconds given in commands are rounded to whole frames of this length: 0.5 becomes 30 frames.
constexpr double FRAME = 1.0 / 60;
// The loader overlays: a text or view is not "there" for `until` while one of them covers it.
constexpr const char* LOADERS[] = {"loaderScreen", "loaderScreenTransparent"};

// A static inside the function is built on first use, so a probe can be added at any time. The
// list belongs to the process, not to one driver, and a probe stays in it once added.
std::vector<Driver::Probe>& Probes() {
    static std::vector<Driver::Probe> probes;
    return probes;
}

Json Ok() {
    Json answer = Json::Object();
    answer.Set("ok", true);
    return answer;
}

Json Fail(std::string error) {
    Json answer = Json::Object();
    answer.Set("ok", false);
    answer.Set("error", std::move(error));
    return answer;
}

// An item's opacity leaves out that of its parents, so the walk goes up to the root: a text inside
// a faded-out panel is not shown. An item without width or height does not count as shown either.
bool Shown(const QQuickItem* item) {
    for (const QQuickItem* node = item; node; node = node->parentItem())
        if (!node->isVisible() || node->opacity() <= 0.01)
            return false;
    return item->width() > 0 && item->height() > 0;
}

// An item without a text property gives an invalid variant, and one whose text is of another type
// is passed over, so both yield an empty caption.
QString Caption(const QQuickItem* item) {
    QVariant text = item->property("text");
    return text.typeId() == QMetaType::QString ? text.toString() : QString();
}

// Lists a parent before its children. Visible relies on this to meet the outer item of a control
// first, and tappable to list it instead of its inner area.
void Collect(QQuickItem* item, std::vector<QQuickItem*>& out) {
    out.push_back(item);
    for (QQuickItem* child : item->childItems())
        Collect(child, out);
}

// The item that would take a press at this point: the topmost visible, enabled item that accepts the left button.
// An item as a reader can find it: its name, or else its type and the nearest named item it lies in.
std::string Describe(QQuickItem* item) {
    if (!item->objectName().isEmpty())
        return item->objectName().toStdString();
    std::string described = item->metaObject()->className();
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (!up->objectName().isEmpty())
            return described + " in " + up->objectName().toStdString();
    return described;
}

// Searches the tree from the top of the paint order down and gives the first item that would
// accept a left press, or nullptr. A hidden or disabled item rules out its whole subtree. Children
// are tried before their parent and without asking whether the point lies in the parent, since a
// child may reach beyond it.
QQuickItem* Taker(QQuickItem* item, QPointF scenePoint) {
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // Siblings with equal z are painted in list order, which the stable sort keeps. Children a, b,
    // c with z 0, 1, 0 sort to a, c, b, and the reverse walk then tries b, c, a.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QQuickItem* found = Taker(*it, scenePoint))
            return found;
    QPointF local = item->mapFromScene(scenePoint);
    if ((item->acceptedMouseButtons() & Qt::LeftButton) && item->contains(local))
        return item;
    return nullptr;
}

// An item counts as being within itself, so a control that takes its own presses passes this test
// as well as one with an inner press area.
bool Within(const QQuickItem* item, const QQuickItem* ancestor) {
    for (const QQuickItem* node = item; node; node = node->parentItem())
        if (node == ancestor)
            return true;
    return false;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word)
        words.push_back(word);
    return words;
}

// Everything after the first n words, as typed.
std::string Rest(const std::string& line, std::size_t n) {
    // For "type name Hello  there" and n = 2, the search stops at the space after "name" and
    // returns "Hello  there" with both inner spaces kept. A line with no more than n words gives
    // an empty string.
    std::size_t at = 0;
    for (std::size_t i = 0; i < n; ++i) {
        at = line.find_first_not_of(' ', at);
        at = line.find(' ', at);
        if (at == std::string::npos)
            return {};
    }
    return line.substr(at + 1);
}

} // namespace

// Probes run on each pass of an until command as well as for state, so they should be cheap and
// leave the game as it is.
void Driver::AddProbe(Probe probe) {
    Probes().push_back(std::move(probe));
}

// Holds what one driver works with and the helpers that the commands share. The helpers take
// points in window coordinates.
struct Driver::State {
    Options options;
    std::unique_ptr<Platform::Desktop> desktop;
    // Set once and not moved afterwards: Frame measures its pace from this moment.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    double gameTime = 0;

    QQuickWindow& Window() { return desktop->Window(); }
    Engine& GetEngine() { return desktop->GetEngine(); }

    void Frame() {
        desktop->Frame(FRAME);
        // Main never enters Qt's own event loop, so queued events are delivered here, once per
        // frame.
        QCoreApplication::processEvents();
        gameTime += FRAME;
        // The due time is counted from the start, not from the last frame, so a late frame is made
        // up by later ones that do not sleep. At speed 2, the frame that brings game time to 2
        // seconds is due 1 second after the start. A speed of 0 runs without any pause.
        if (options.speed > 0) {
            auto due = started + std::chrono::duration<double>(gameTime / options.speed);
            std::this_thread::sleep_until(due);
        }
    }

    // The pointers are a snapshot and may dangle once a frame has destroyed items, so take a new
    // list after each Frame.
    std::vector<QQuickItem*> Items() {
        std::vector<QQuickItem*> items;
        Collect(Window().contentItem(), items);
        return items;
    }

    // The visible item named so, or captioned so; nullptr when none is shown.
    QQuickItem* Visible(const QString& what, bool* hidden) {
        *hidden = false;
        // Unlike TextShown, this needs the whole name or caption to match. The search goes on past
        // a hidden match, so hidden tells something only when the result is nullptr.
        for (QQuickItem* item : Items()) {
            bool named = item->objectName() == what || Caption(item) == what;
            if (!named)
                continue;
            if (Shown(item))
                return item;
            *hidden = true;
        }
        return nullptr;
    }

    // Positioners and layouts place their children when the window next renders, which the driver's frames don't
    // wait for: what a tap hits is read from the placement a player would see.
    void SettleLayout() {
        // Items lists parents before children, so a parent may be laid out before a child it
        // depends on has settled. The second pass picks that up.
        for (int pass = 0; pass < 2; ++pass)
            for (QQuickItem* item : Items())
                item->ensurePolished();
    }

    bool LoaderUp() {
        for (const char* loader : LOADERS)
            if (GetEngine().Views().IsActiveView(loader))
                return true;
        return false;
    }

    // Part of a caption is enough: "Gold" is found in "Gold: 500".
    bool TextShown(const QString& what) {
        for (QQuickItem* item : Items())
            if (Shown(item) && Caption(item).contains(what))
                return true;
        return false;
    }

    // Buttons is what is held once the event has happened: the left button for a press or a move,
    // none for a release. The event is handled before this returns, but its visible effects may
    // need a Frame.
    void Mouse(QEvent::Type type, QPointF point, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, point, Window().mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&Window(), &event);
    }
};

// The order matters: the random source is seeded before the scene loads, so that what the scene
// draws while loading depends on the seed, and the scenes are registered before one is loaded by
// name.
Driver::Driver(Options options) : state(std::make_unique<State>()) {
    // The static's initializer runs once per process, so a second driver does not add the same
    // probes again.
    static const bool reported = (AddProbe(ReportCarromMatch), AddProbe(ReportPoolMatch), true);
    (void)reported;
    state->options = options;
    // Each driver starts with the player at the controls.
    Carrom::StrikerControls::autoplay = false;
    SetPoolAutoplay(nullptr, false);
    Chance().Seed(options.seed);
    Platform::Options platform;
    platform.dataFolder = options.dataFolder;
    platform.sound = false;
    platform.animateOnGameClock = true;
    // The window takes the game's sizes: the pool table is landscape, as the game opens it.
    platform.windowWidth = static_cast<int>(Deployment().Number("window.width"));
    platform.windowHeight = static_cast<int>(Deployment().Number("window.height"));
    if (options.scene == "Pool") {
        platform.openGl = true;
        platform.windowWidth = static_cast<int>(Deployment().Number("pool.window.width"));
        platform.windowHeight = static_cast<int>(Deployment().Number("pool.window.height"));
    }
    state->desktop = std::make_unique<Platform::Desktop>(platform);
    // Without services the device is offline; with them, the scenes reach them.
    if (options.services.empty())
        state->desktop->SetNetworkReachable(false);
    else
        Deployment().Override("services", options.services);
    Engine& engine = state->desktop->GetEngine();
    Scenes::Register(engine);
    engine.Scenes().Load(options.scene);
    // Runs one frame before the first command, so the reported time starts at 1/60 of a second,
    // not at 0.
    state->Frame();
}

// Stands after the definition of State, because deleting it needs the complete type.
Driver::~Driver() = default;

// Rounds to the nearest frame: 0.01 seconds runs one frame, 0.005 runs none.
void Driver::Advance(double seconds) {
    int frames = static_cast<int>(std::lround(seconds / FRAME));
    for (int i = 0; i < frames; ++i)
        state->Frame();
}

// Each branch returns its own answer. A known command with too few words for its branch falls
// through to the "unknown command" failure at the end, except where the branch checks its
// arguments itself.
Json Driver::Execute(const std::string& line) {
    auto words = Words(line);
    if (words.empty())
        return Fail("empty command");
    const std::string& command = words[0];
    // Gives nullopt both for a missing word and for one that is not a number, so one test covers
    // both.
    auto number = [&](std::size_t index) { return index < words.size() ? ParseDouble(words[index]) : std::nullopt; };
    try {
        if (command == "wait") {
            auto seconds = number(1);
            if (!seconds || *seconds < 0)
                return Fail("wait takes seconds");
            Advance(*seconds);
            return Ok();
        }
        if (command == "tap" && words.size() >= 2) {
            QString what = QString::fromStdString(Rest(line, 1));
            state->SettleLayout();
            bool hidden = false;
            QQuickItem* item = state->Visible(what, &hidden);
            if (!item)
                return Fail(hidden ? what.toStdString() + " is hidden"
                                   : "nothing is named or captioned " + what.toStdString());
            if (!item->isEnabled())
                return Fail(what.toStdString() + " is disabled");
            QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            // The press is sent to the window, not to the item, so it would reach whatever lies on
            // top. Finding the taker first turns a tap on a covered control into a failure that
            // names the cover.
            QQuickItem* taker = Taker(state->Window().contentItem(), centre);
            if (!taker || !Within(taker, item))
                return Fail(what.toStdString() + " is covered" + (taker ? " by " + Describe(taker) : std::string()));
            // Press and release fall into separate frames, so the game can see the button held.
            // The second frame after the release gives what it set off time to show before the
            // answer.
            state->Mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton);
            state->Frame();
            state->Mouse(QEvent::MouseButtonRelease, centre, Qt::NoButton);
            state->Frame();
            state->Frame();
            return Ok();
        }
        if (command == "drag" && words.size() >= 6) {
            auto x1 = number(1), y1 = number(2), x2 = number(3), y2 = number(4), seconds = number(5);
            if (!x1 || !y1 || !x2 || !y2 || !seconds)
                return Fail("drag takes X1 Y1 X2 Y2 SECONDS");
            // At least one step, which also keeps the division below from dividing by zero. A drag
            // of 0.5 seconds makes 30 moves, and one of 0 seconds makes a single move straight to
            // the end.
            int steps = std::max(1, static_cast<int>(std::lround(*seconds / FRAME)));
            state->Mouse(QEvent::MouseButtonPress, {*x1, *y1}, Qt::LeftButton);
            state->Frame();
            for (int i = 1; i <= steps; ++i) {
                // Runs from 1/steps to 1, so the last move is already at the release point.
                double t = static_cast<double>(i) / steps;
                state->Mouse(QEvent::MouseMove, {*x1 + (*x2 - *x1) * t, *y1 + (*y2 - *y1) * t}, Qt::LeftButton);
                state->Frame();
            }
            state->Mouse(QEvent::MouseButtonRelease, {*x2, *y2}, Qt::NoButton);
            state->Frame();
            return Ok();
        }
        if (command == "type" && words.size() >= 2) {
            bool hidden = false;
            // The target is a single word here, because the words after it are the text to type.
            QQuickItem* item = state->Visible(QString::fromStdString(words[1]), &hidden);
            if (!item)
                return Fail(words[1] + (hidden ? " is hidden" : " is not there"));
            // The window passes key events on to the item with focus. With no text after the name,
            // the command does no more than move the focus.
            item->forceActiveFocus();
            state->Frame();
            // Key events that carry their text, so any script can be typed, as a phone's keyboard sends it.
            for (QChar character : QString::fromStdString(Rest(line, 2))) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
                QCoreApplication::sendEvent(&state->Window(), &press);
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
                QCoreApplication::sendEvent(&state->Window(), &release);
            }
            state->Frame();
            return Ok();
        }
        if (command == "key" && words.size() >= 2) {
            static const std::map<std::string, Qt::Key> KEYS = {
                {"Back", Qt::Key_Escape}, {"Escape", Qt::Key_Escape},       {"Enter", Qt::Key_Return},
                {"Tab", Qt::Key_Tab},     {"Backspace", Qt::Key_Backspace}, {"Space", Qt::Key_Space}};
            // A single letter outside the table is turned into its key code, ignoring case: "c" is
            // Key_A + 2, which is Key_C.
            auto key = KEYS.find(words[1]);
            Qt::Key code;
            if (key != KEYS.end())
                code = key->second;
            else if (words[1].size() == 1 && std::isalpha(static_cast<unsigned char>(words[1][0])))
                code = static_cast<Qt::Key>(Qt::Key_A + (std::toupper(static_cast<unsigned char>(words[1][0])) - 'A'));
            else
                return Fail("unknown key " + words[1]);
            QTest::keyPress(&state->Window(), code);
            state->Frame();
            QTest::keyRelease(&state->Window(), code);
            state->Frame();
            return Ok();
        }
        if (command == "until" && words.size() >= 3) {
            auto seconds = number(1);
            if (!seconds)
                return Fail("until takes SECONDS WHAT");
            std::string what = Rest(line, 2);
            QString text = QString::fromStdString(what);
            // The limit holds in real time too: what the services send takes real time, however fast the frames
            // ran to catch up with a slow start. Past its game time the wait goes on at about real pace.
            int frames = static_cast<int>(std::lround(*seconds / FRAME));
            auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(*seconds);
            // The condition is tested before a frame runs, so an until that already holds takes no
            // game time. With 2 seconds the first 120 frames run at the driver's pace. If they
            // took 0.3 seconds of real time, further frames follow, each after a sleep of 1/60,
            // until the 2 seconds are up.
            for (int i = 0;; ++i) {
                bool there = state->GetEngine().Views().IsActiveView(what);
                Json report = Json::Object();
                for (auto& probe : Probes())
                    probe(report);
                // "match-over" is a word of its own, answered from the match report and not held
                // back by a loader. Without a match in the report it counts as false.
                bool matchOver = what == "match-over" && report["match"]["over"].GetBool().value_or(false);
                if (matchOver || ((there || state->TextShown(text)) && !state->LoaderUp()))
                    return Ok();
                if (i >= frames) {
                    if (std::chrono::steady_clock::now() >= deadline)
                        break;
                    std::this_thread::sleep_for(std::chrono::duration<double>(FRAME));
                }
                state->Frame();
            }
            return Fail("gave up waiting for " + what);
        }
        if ((command == "focus" || command == "network") && words.size() >= 2) {
            bool on = words[1] == "on";
            if (words[1] != "on" && words[1] != "off")
                return Fail(command + " takes on or off");
            if (command == "focus") {
                // Off pauses and takes the focus away, on undoes both, and the frame below lets
                // the scene respond before the answer.
                state->GetEngine().SetPaused(!on);
                state->GetEngine().SetFocus(on);
            } else {
                state->desktop->SetNetworkReachable(on);
            }
            state->Frame();
            return Ok();
        }
        if (command == "picture" && words.size() >= 2) {
            // The image format follows from the file name's extension, and the path may contain
            // spaces.
            QImage picture = state->Window().grabWindow();
            if (picture.isNull() || !picture.save(QString::fromStdString(Rest(line, 1))))
                return Fail("the picture could not be saved");
            return Ok();
        }
        if (command == "autoplay" && words.size() >= 2 && (words[1] == "on" || words[1] == "off")) {
            bool on = words[1] == "on";
            // The pool result is kept in a variable, so both games are told whatever the other
            // answers. The command fails only when neither has a match to play.
            bool pool = SetPoolAutoplay(state->GetEngine().Scenes().Active(), on);
            if (!SetCarromAutoplay(on) && !pool)
                return Fail("this scene has no scripted player");
            return Ok();
        }
        if (command == "tappable") {
            // What a finger could press now, each once: shown, enabled, and uncovered at its centre. The outermost
            // of a control and the inner area that takes its presses is the one listed.
            state->SettleLayout();
            Json controls = Json(Json::Array{}), inputs = Json(Json::Array{});
            std::set<QQuickItem*> takers;
            for (QQuickItem* item : state->Items()) {
                // An editable text field goes into the inputs list, and a read-only one does not.
                bool input = item->inherits("QQuickTextInput") && !item->property("readOnly").toBool();
                // A label takes a press only on a link in it, which its centre seldom is.
                bool pressable = ((item->acceptedMouseButtons() & Qt::LeftButton) && !item->inherits("QQuickText")) ||
                                 item->metaObject()->indexOfSignal("clicked()") >= 0;
                if (!(input || pressable) || !Shown(item) || !item->isEnabled())
                    continue;
                QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
                QQuickItem* taker = Taker(state->Window().contentItem(), centre);
                // The same test as in tap, so a control listed here is one that tap would not call
                // covered.
                if (!taker || !Within(taker, item))
                    continue;
                if (input) {
                    // The editing item may be an unnamed part of a named field, so the nearest
                    // name above it is reported, which the type command can look up. With no name
                    // on the way up, it is left out of inputs.
                    const QQuickItem* named = item;
                    while (named && named->objectName().isEmpty())
                        named = named->parentItem();
                    if (named)
                        inputs.Push(named->objectName().toStdString());
                }
                // A button and its inner press area have the same taker. The button comes first in
                // Items and is listed, and the area is then dropped here.
                if (!takers.insert(taker).second)
                    continue;
                Json control = Json::Object();
                control.Set("name", item->objectName().toStdString());
                control.Set("text", Caption(item).toStdString());
                // Window coordinates, the same that drag takes.
                control.Set("x", centre.x());
                control.Set("y", centre.y());
                controls.Push(control);
            }
            Json answer = Ok();
            answer.Set("controls", controls);
            answer.Set("inputs", inputs);
            return answer;
        }
        if (command == "state") {
            Json answer = Ok();
            answer.Set("time", state->gameTime);
            Json views;
            for (auto& name : state->GetEngine().Views().ActiveViews())
                views.Push(name);
            // Views stays null when nothing was pushed, so an empty array is put in its place and
            // the reader gets a list either way.
            answer.Set("views", views.IsNull() ? Json(Json::Array{}) : views);
            Json texts = Json(Json::Array{}), controls = Json(Json::Array{});
            for (QQuickItem* item : state->Items()) {
                if (!Shown(item))
                    continue;
                QString caption = Caption(item);
                // A styled label shows its text through an inner text item: report the label once.
                bool inner = item->parentItem() && Caption(item->parentItem()) == caption;
                if (!caption.isEmpty() && !inner)
                    texts.Push(caption.toStdString());
                // A control is what a finger can press: it takes presses itself, or it is a button whose presses
                // an inner area takes.
                bool pressable = (item->acceptedMouseButtons() & Qt::LeftButton) ||
                                 item->metaObject()->indexOfSignal("clicked()") >= 0;
                // Lists named, enabled controls without asking whether something covers them. Use
                // tappable for what can be pressed now.
                if (!item->objectName().isEmpty() && item->isEnabled() && pressable)
                    controls.Push(item->objectName().toStdString());
            }
            answer.Set("texts", texts);
            answer.Set("controls", controls);
            // The probes add their own keys to the answer, such as the carrom profile and match.
            for (auto& probe : Probes())
                probe(answer);
            return answer;
        }
    } catch (const SceneBuildError& error) {
        // A scene that cannot be built while a command runs becomes a failed answer, and the
        // driver goes on reading commands.
        return Fail(error.message);
    }
    return Fail("unknown command: " + line);
}

int Main(int argc, char** argv) {
    Options options;
    std::vector<std::string> overrides;
    for (int i = 1; i + 1 < argc; i += 2) {
        // A seed that cannot be read counts as 1, and such a speed as 0, which means no pacing.
        std::string option = argv[i], value = argv[i + 1];
        if (option == "--scene")
            options.scene = value;
        else if (option == "--services")
            options.services = value;
        else if (option == "--data-dir")
            options.dataFolder = value;
        else if (option == "--seed")
            options.seed = static_cast<std::uint64_t>(ParseInt(value).value_or(1));
        else if (option == "--speed")
            options.speed = ParseDouble(value).value_or(0);
        else if (option == "--set")
            overrides.push_back(value);
        else {
            std::cerr << "drive: unknown option " << option << "\n";
            return 2;
        }
    }
    // Offscreen unless a display is there to watch; either way the widget tree is the real one.
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads these variables as it starts up, so they are set before the application object is
    // created. The basic loop renders on the main thread, where the driver runs its frames.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    // Settings are declared first, then overridden, and only then read by the Driver, so an
    // override of window.width decides the size of the window it opens.
    Scenes::DeclareSettings(Deployment());
    if (!options.services.empty())
        Deployment().Override("services", options.services);
    for (const std::string& item : overrides) {
        // Splits at the first equals sign, so a value may contain more of them: "a=b=c" sets a to
        // "b=c".
        std::size_t equals = item.find('=');
        std::string error;
        if (equals == std::string::npos ||
            !Deployment().Override(item.substr(0, equals), item.substr(equals + 1), &error)) {
            std::cerr << "drive: " << (error.empty() ? "\"" + item + "\" is not KEY=VALUE" : error) << "\n";
            return 2;
        }
    }
    // The process id in the name gives drivers running side by side separate saved data.
    if (options.dataFolder.empty())
        options.dataFolder =
            (std::filesystem::temp_directory_path() / ("drive-" + std::to_string(::getpid()))).string();
    Driver driver(options);
    std::string line;
    while (std::getline(std::cin, line)) {
        // A blank line gets no answer, so a caller must not wait for one.
        if (Trim(line).empty())
            continue;
        // endl flushes, so a program at the other end of a pipe gets the answer before it sends
        // the next command.
        std::cout << driver.Execute(Trim(line)).Dump() << std::endl;
    }
    return 0;
}

} // namespace Vantoro::Drive
