// The controls' side of the contract the game drives by name: what a view does while it is hidden or hiding, what a
// popup lets through, and which signals a player's touch raises and a write from the game does not. Loaded from the
// real ui/controls, offscreen, on the software renderer the driver uses.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Qt allows one application object at a time and reads the platform name while making it, so the
// first call sets up everything and later calls return the same object. QGuiApplication keeps a
// reference to argc and uses argv for as long as it lives, hence the statics.
QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

// Animations and layout move only while events are handled, so a plain sleep would wait in vain.
// The condition is tested before the time limit, so a change made by the last round of events
// still counts.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 2000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

// A 540x960 window whose content is the given QML, written as if it sat in ui/.
class Scene {
public:
    // The QML is compiled from memory, but its address lies in the ui folder, and that is what
    // lets the import of "controls" find the real ones. No Test.qml needs to exist there.
    explicit Scene(const QByteArray& body) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport \"controls\"\nItem {\n width: 540; height: 960\n" + body + "\n}",
                          QUrl::fromLocalFile(QStringLiteral(VANTORO_UI_DIR "/Test.qml")));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        // Broken QML marks the test as failed but does not stop it. Find then returns null, so a
        // test must assert on what it looked up before using it.
        if (!root)
            ADD_FAILURE() << component.errorString().toStdString();
        window.resize(540, 960);
        // This sets only the visual parent, so that the window draws the item; the unique_ptr
        // still owns it.
        if (root)
            root->setParentItem(window.contentItem());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // findChild looks through the descendants but not at the object it is called on, so the root
    // is compared first.
    QQuickItem* Find(const char* name) const {
        if (root && root->objectName() == QLatin1String(name))
            return root.get();
        return root ? root->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
    }

    void Tap(QPointF point) { QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, point.toPoint()); }

    void Drag(QPointF from, QPointF to) {
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
        // The pointer travels in eight even steps, the last of them on the release point, so the
        // control sees movement while the button is down. From 220 to 400 each step is 22.5
        // pixels, rounded to whole ones.
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(&window, (from + (to - from) * step / 8.0).toPoint());
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    }

    // The content fills the window from its corner, so scene coordinates serve as window
    // coordinates for the mouse calls.
    static QPointF Centre(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }

private:
    // First, so the application exists before the engine and the window.
    QGuiApplication& app = App();
    // Members are destroyed in reverse order: the root item goes first, then the window that shows
    // it, then the engine that made it. Keep this order.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

TEST(ViewBase, IsHiddenUntilShownAndAgainAfterItsHideAnimation) {
    Scene scene(R"(ViewBase { objectName: "view"; anchors.fill: parent; kind: "slide" })");
    QQuickItem* view = scene.Find("view");
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isVisible());

    view->setProperty("shown", true);
    EXPECT_TRUE(view->isVisible());
    // Waits for the show animation to finish, so that the hide below starts from a fully shown
    // view.
    EXPECT_TRUE(WaitFor([&] { return view->property("progress").toDouble() == 1.0; }));

    view->setProperty("shown", false);
    // Clearing shown must not hide the view at once; it goes out of sight only when the animation
    // is over.
    EXPECT_TRUE(view->isVisible()) << "the hide animation is drawn";
    EXPECT_TRUE(WaitFor([&] { return !view->isVisible(); }));
}

TEST(ViewBase, TakesNoTapWhileItHides) {
    Scene scene(R"(
        ViewBase {
            objectName: "view"; anchors.fill: parent; shown: true; transition: 5
            GameButton { objectName: "button"; anchors.centerIn: parent }
        })");
    QQuickItem* view = scene.Find("view");
    QQuickItem* button = scene.Find("button");
    ASSERT_TRUE(view && button);
    // The control's type is defined in QML and has no C++ class here to point into, so the signal
    // is named by its text.
    QSignalSpy clicks(button, SIGNAL(clicked()));
    view->setProperty("shown", false);
    // Tapped with no wait after shown was cleared, so the click arrives while the view is still on
    // its way out.
    scene.Tap(Scene::Centre(button));
    EXPECT_EQ(clicks.count(), 0);
}

TEST(PopupView, BackdropSwallowsTapsMeantForTheScreenBehind) {
    // Siblings declared later are stacked on top, so the popup covers the button named behind.
    Scene scene(R"(
        GameButton { objectName: "behind"; x: 20; y: 20 }
        PopupView { objectName: "popup"; shown: true; transition: 0 })");
    QQuickItem* behind = scene.Find("behind");
    QQuickItem* ok = scene.Find("okButton");
    ASSERT_TRUE(behind && ok && scene.Find("cancelButton") && scene.Find("closeButton"));
    ASSERT_TRUE(scene.Find("title") && scene.Find("body"));
    QSignalSpy behindClicks(behind, SIGNAL(clicked()));
    QSignalSpy okClicks(ok, SIGNAL(clicked()));

    scene.Tap(Scene::Centre(behind));
    // The button may get its size only after a layout pass, and the centre of an item without
    // width would be the wrong place to tap.
    ASSERT_TRUE(WaitFor([&] { return ok->property("width").toDouble() > 0; }));
    scene.Tap(Scene::Centre(ok));

    EXPECT_EQ(behindClicks.count(), 0);
    // The click on OK also shows that taps do reach the window, so the zero above is not just a
    // tap that got lost.
    EXPECT_EQ(okClicks.count(), 1);
}

TEST(LoaderOverlay, NamesItsCaptionAndSwallowsTaps) {
    Scene scene(R"(
        GameButton { objectName: "behind"; anchors.centerIn: parent }
        LoaderOverlay { shown: true; transparent: true; transition: 0 })");
    QQuickItem* behind = scene.Find("behind");
    ASSERT_TRUE(behind && scene.Find("loadingScreenText"));
    QSignalSpy clicks(behind, SIGNAL(clicked()));
    // This point lies well below the button. The second tap is the one that would click it if the
    // overlay let it through.
    scene.Tap(Scene::Centre(behind) + QPointF(0, 200));
    scene.Tap(Scene::Centre(behind));
    EXPECT_EQ(clicks.count(), 0);
}

TEST(GameButton, ClicksOnlyWhileEnabled) {
    Scene scene(R"(GameButton { objectName: "button"; anchors.centerIn: parent })");
    QQuickItem* button = scene.Find("button");
    ASSERT_TRUE(button);
    QSignalSpy clicks(button, SIGNAL(clicked()));
    scene.Tap(Scene::Centre(button));
    button->setEnabled(false);
    scene.Tap(Scene::Centre(button));
    // One count covers both halves: the enabled tap must add a click and the disabled tap must
    // not.
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_GE(button->height(), 44);
}

TEST(GameSlider, MovedComesFromTheFingerNotFromTheGame) {
    Scene scene(R"(GameSlider { objectName: "slider"; x: 20; y: 100; width: 400 })");
    QQuickItem* slider = scene.Find("slider");
    ASSERT_TRUE(slider);
    QSignalSpy moves(slider, SIGNAL(moved()));

    // A write from the game must change the value silently; otherwise a handler of moved could not
    // tell it from a player's touch.
    slider->setProperty("value", 0.5);
    EXPECT_EQ(moves.count(), 0);

    // The drag runs from the middle of the 400-pixel slider to 380, which is 0.95 of its width, so
    // the value must end above 0.9.
    scene.Drag(slider->mapToScene(QPointF(200, 22)), slider->mapToScene(QPointF(380, 22)));
    EXPECT_GT(moves.count(), 0);
    EXPECT_GT(slider->property("value").toDouble(), 0.9);
}

TEST(GameToggle, TapFlipsCheckedAndRaisesToggled) {
    Scene scene(R"(GameToggle { objectName: "toggle"; anchors.centerIn: parent })");
    QQuickItem* toggle = scene.Find("toggle");
    ASSERT_TRUE(toggle);
    QSignalSpy toggles(toggle, SIGNAL(toggled()));
    // Written as true first, so that a tap that really flips the state must leave it false.
    toggle->setProperty("checked", true);
    EXPECT_EQ(toggles.count(), 0);
    scene.Tap(Scene::Centre(toggle));
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_FALSE(toggle->property("checked").toBool());
}

TEST(GameLabel, ShowsTagsLiterallyUnlessMarkedAsMarkup) {
    // The first label leaves textFormat at the control's default, which is what the test is about.
    Scene scene(R"(
        GameLabel { objectName: "plain"; text: "<b>x</b>" }
        GameLabel { objectName: "styled"; text: "<b>x</b>"; textFormat: 1 })");
    QQuickItem* plain = scene.Find("plain");
    QQuickItem* styled = scene.Find("styled");
    ASSERT_TRUE(plain && styled);
    // Seven characters of tags and a letter against one bold letter.
    EXPECT_GT(plain->implicitWidth(), 3 * styled->implicitWidth());
}

} // namespace
