/*
 * Builds small scenes of 3D buttons, lists and sliders, drives them with pointer and key events
 * pushed into the engine's input, and checks the events, states and positions that result. Each
 * test hands ControlsRig a builder, which runs when the scene loads and passes pointers to the
 * controls back through captured variables. Those pointers are good only while the rig's engine
 * lives. Waits are counted in frames of 1/60 s, so delays run on simulated time and not on the
 * wall clock.
 */
#include "engine/Engine.h"
#include "engine/Render3D.h"
#include "engine/Settings.h"
#include "pool/kit/Menu.h"
#include "pool/kit/MenuController.h"
#include "pool/kit/MenuEnum.h"
#include "pool/kit/Sliders.h"
#include "pool/session/Profile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace Vantoro {
namespace {

using namespace Cuewright;
using Button = Cuewright::Button;

// A 3D button that remembers what it was shown as.
class TestButton : public Button {
public:
    bool shown = false;
    // Records the value and draws nothing, so a test can read what the button was last told to
    // show.
    void SetState(bool value) override { shown = value; }
};

// A receiver of messages by name, which records each with its sender.
class Recorder : public Component, public MessageTarget {
public:
    std::vector<std::string> heard;
    // Returns false for a name other than Heard, which reports the message as not handled here.
    // Both Recorders in the message test rely on this.
    bool ReceiveMessage(const std::string& message, Button& sender) override {
        if (message != "Heard")
            return false;
        heard.push_back(sender.ButtonName);
        return true;
    }
};

// One scene seen by an orthographic interface camera looking down +z from the origin, 40 pixels a unit, and a
// pointer on it. Controls are built by the scene's builder, so they wake with their fields set.
struct ControlsRig {
    // Must stay above engine: members are initialised in the order they are declared, and the
    // reference is bound to what this pointer holds.
    std::unique_ptr<Engine> owner = std::make_unique<Engine>();
    Engine& engine = *owner;
    MenuTouch* menu = nullptr;
    Camera3D* camera = nullptr;
    // Kept as a member because the registered scene calls it through the captured this when it
    // loads. For the same reason a rig must stay at the address where it was constructed.
    std::function<void(Scene&, MenuTouch&)> build;

    explicit ControlsRig(std::function<void(Scene&, MenuTouch&)> builder) : build(std::move(builder)) {
        engine.Scenes().Register({"Controls", "", [this](Scene& scene) {
                                      Object& eye = scene.CreateObject("GuiCamera");
                                      camera = &eye.AddComponent<Camera3D>();
                                      camera->orthographic = true;
                                      camera->orthographicSize = 8;
                                      menu = &eye.AddComponent<MenuTouch>();
                                      // Set before the builder runs, so the menu a builder
                                      // receives already has its camera.
                                      menu->guiCamera = camera;
                                      build(scene, *menu);
                                  }});
        engine.Scenes().Load("Controls");
        // By the end of these two frames the builder has run. Until the load, camera, menu and the
        // variables a test captured are still null.
        Step(2);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Frame(1.0 / 60);
    }
    // Rounds to the nearest frame, since a product that falls just short of a whole number would
    // otherwise lose one. Wait(0.2) runs 12 frames and Wait(0.5) runs 30.
    void Wait(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    // Turns a world point into the pixel the pointer must be at, dropping the depth. It reads
    // camera, so it can be used only after the load.
    glm::vec2 Pixel(Vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    // Runs a frame after its event, as Release and MoveTo do, so a press and the release after it
    // are handled in separate frames.
    void Press(Vec3 world) {
        engine.GetInput().PushPointer(true, Pixel(world));
        Step();
    }
    void Release(Vec3 world) {
        engine.GetInput().PushPointer(false, Pixel(world));
        Step();
    }
    void MoveTo(Vec3 world) {
        engine.GetInput().PushPointerMove(Pixel(world));
        Step();
    }
    void Click(Vec3 world) {
        Press(world);
        Release(world);
    }
};

// Makes an object with a collider 2 units wide and 1 high, and registers its button with the menu.
// A test whose button belongs to a list has to take it out of menu.buttons again.
template <class T = TestButton>
T& AddButton(Scene& scene, MenuTouch& menu, const std::string& name, Vec3 at) {
    Object& object = scene.CreateObject(name);
    object.SetLocalPosition(at);
    object.AddComponent<KitCollider>().halfExtents = {1, 0.5f, 0.1f};
    auto& button = object.AddComponent<T>();
    button.ButtonName = name;
    button.menu = &menu;
    menu.buttons.push_back(&button);
    return button;
}

// All three points lie in front of the camera at depth 5. A button at LEFT covers x from -4 to -2
// and one at RIGHT from 2 to 4, so they can't overlap, and NOWHERE is well above the top edge of
// both.
const Vec3 LEFT{-3, 0, 5}, RIGHT{3, 0, 5}, NOWHERE{0, 6, 5};

TEST(WorldControls, AClickNeedsItsPressAndReleaseOnOneButtonAndArrivesOnceAfterItsDelay) {
    TestButton *a = nullptr, *b = nullptr;
    ControlsRig rig([&](Scene& scene, MenuTouch& menu) {
        a = &AddButton(scene, menu, "A", LEFT);
        b = &AddButton(scene, menu, "B", RIGHT);
    });
    std::vector<std::string> events;
    // Holds the subscriptions so that the handlers stay attached for the whole test. It is
    // declared after events, which the handlers write to, and so is destroyed first.
    Subscriptions log;
    for (TestButton* button : {a, b}) {
        // Copied into each handler, because this string ends with its turn of the loop while the
        // handlers are called later.
        std::string name = button->ButtonName;
        log += button->ButtonDown.Add([&events, name](Button&) { events.push_back(name + " down"); });
        log += button->ButtonUp.Add([&events, name](Button&) { events.push_back(name + " up"); });
        log += button->ButtonClick.Add([&events, name](Button&) { events.push_back(name + " click"); });
    }
    // The press and the release are reported by whichever button is under the pointer at that
    // moment. A therefore hears the down and B the up, and neither has a click.
    rig.Press(LEFT);
    rig.Release(RIGHT);
    rig.Wait(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"A down", "B up"}));

    events.clear();
    rig.Click(LEFT);
    rig.Wait(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{})) << "nothing before the send time";
    // The list is not cleared between the two clicks, so the expected three events stand for both
    // of them. A second click that was queued on its own would show up as six.
    rig.Click(LEFT);
    rig.Wait(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"A down", "A up", "A click"})) << "a second click within the delay";

    events.clear();
    rig.Click(NOWHERE);
    rig.Wait(0.5);
    EXPECT_TRUE(events.empty()) << "a press on nothing";
}

TEST(WorldControls, ToggleFlipsOnEachPhaseItFiresAndStoresItsState) {
    TestButton* toggle = nullptr;
    TestButton* plain = nullptr;
    ControlsRig rig([&](Scene& scene, MenuTouch& menu) {
        toggle = &AddButton(scene, menu, "Toggle", LEFT);
        toggle->isFlipFlop = true;
        plain = &AddButton(scene, menu, "Plain", RIGHT);
    });
    int clicks = 0;
    auto onClick = toggle->ButtonClick.Add([&](Button&) { ++clicks; });
    // The empty handler matters: a toggle flips on a phase that has a subscriber. With down and
    // click both subscribed, one full click takes the state from false to true and back to false.
    auto onDown = toggle->ButtonDown.Add([](Button&) {});
    rig.Click(LEFT);
    rig.Wait(0.5);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(toggle->state) << "flipped by the press and again by the click";

    // Moving the subscription out and resetting it detaches the down handler. Only the click phase
    // flips the toggle now, so the same gesture ends with the state true.
    auto onlyClick = std::move(onDown);
    onlyClick.Reset();
    rig.Click(LEFT);
    rig.Wait(0.5);
    EXPECT_TRUE(toggle->state);
    EXPECT_TRUE(toggle->shown);
    // The state is stored as an integer, 1 for on, and the default of 0 would show if nothing had
    // been written. The rfind call with position 0 tests that the key begins with the prefix.
    EXPECT_EQ(rig.engine.Prefs().GetInt(toggle->settingsKeyId, 0), 1);
    EXPECT_EQ(toggle->settingsKeyId.rfind(CONTROL_KEY_PREFIX, 0), 0u);

    // A plain button is lit while held over it and goes dark at the release.
    auto held = plain->ButtonClick.Add([](Button&) {});
    rig.Press(RIGHT);
    rig.Step(2);
    EXPECT_TRUE(plain->shown);
    rig.Release(RIGHT);
    rig.Step(2);
    EXPECT_FALSE(plain->shown);
}

TEST(WorldControls, DisabledButtonsTakeOnlyClicksAndNothingReactsWhileTheKitIsPaused) {
    TestButton *clickOnly = nullptr, *downOnly = nullptr;
    MenuController* kit = nullptr;
    ControlsRig rig([&](Scene& scene, MenuTouch& menu) {
        clickOnly = &AddButton(scene, menu, "Click", LEFT);
        downOnly = &AddButton(scene, menu, "Down", RIGHT);
        kit = &scene.CreateObject("Controller").AddComponent<MenuController>();
    });
    // The menu kit finds its controller through this static pointer, so the test has to set it by
    // hand once the scene has built one.
    MenuControllerGenerator::controller = kit;
    int clicks = 0, downs = 0;
    auto c = clickOnly->ButtonClick.Add([&](Button&) { ++clicks; });
    auto d = downOnly->ButtonDown.Add([&](Button&) { ++downs; });
    // Each button has a handler for a single phase, so the two counts show separately what
    // disabling does to clicks and to presses.
    clickOnly->SetEnabled(false);
    downOnly->SetEnabled(false);
    rig.Click(LEFT);
    rig.Click(RIGHT);
    rig.Wait(0.5);
    EXPECT_EQ(clicks, 1) << "a click handler counts even on a disabled button";
    EXPECT_EQ(downs, 0);

    clickOnly->SetEnabled(true);
    rig.engine.GetInput().PushKey(Key::P, true);
    rig.Step();
    // The key is let go again so that the next push of P starts from a key that is up.
    rig.engine.GetInput().PushKey(Key::P, false);
    rig.Step();
    EXPECT_TRUE(kit->isPaused) << "the P key pauses";
    EXPECT_EQ(rig.engine.Time().TimeScale(), 0);
    // Clicked while the time scale is 0. The half second that passes after resuming would be
    // enough for a postponed click to arrive, so an unchanged count shows it was dropped and not
    // merely held back.
    rig.Click(LEFT);
    rig.engine.GetInput().PushKey(Key::P, true);
    rig.Step();
    EXPECT_FALSE(kit->isPaused) << "and resumes";
    rig.Wait(0.5);
    EXPECT_EQ(clicks, 1) << "the click made while paused never counted";
    // The pointer is static and would outlast kit, which goes when the rig does. Tests that run
    // later in the same process must not find it set.
    MenuControllerGenerator::controller = nullptr;
}

TEST(WorldControls, MessagesGoByNameToEveryComponentOfTheTargetWithTheButton) {
    TestButton* button = nullptr;
    Recorder* recorder = nullptr;
    int exposed = 0;
    ControlsRig rig([&](Scene& scene, MenuTouch& menu) {
        Object& target = scene.CreateObject("Target");
        recorder = &target.AddComponent<Recorder>();
        auto& plain = target.AddComponent<Recorder>();
        // Exposed on the second Recorder, while the messenger below names the first one as its
        // target. The count can rise only if delivery goes through the other components of the
        // same object.
        plain.Expose("Counted", [&exposed] { ++exposed; });
        button = &AddButton(scene, menu, "Sender", LEFT);
        // Heard goes through ReceiveMessage and Counted through an exposed action. The unknown
        // name and the empty one must pass without effect and without stopping the others.
        button->Messengers = {{recorder, "Heard", ButtonOption::Click, false},
                              {recorder, "Counted", ButtonOption::Down, false},
                              {recorder, "Missing", ButtonOption::Click, false},
                              {recorder, "", ButtonOption::Click, false}};
    });
    rig.Click(LEFT);
    rig.Wait(0.5);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"Sender"}));
    EXPECT_EQ(exposed, 1);
    EXPECT_EQ(Button::Sender(), nullptr) << "the sender is known only while its message is delivered";
}

TEST(WorldControls, TheDropDownUnfoldsNamesItsChoiceAndTakesNoPressWhileFolding) {
    Enum3D* list = nullptr;
    std::vector<Button3D*> options;
    TextMesh3D* label = nullptr;
    ControlsRig rig([&](Scene& scene, MenuTouch& menu) {
        Object& holder = scene.CreateObject("List");
        auto& opener = AddButton<Button3D>(scene, menu, "Camera", LEFT);
        label = &opener.GetObject().AddComponent<TextMesh3D>();
        opener.text = label;
        opener.ButtonName = "Camera";
        list = &holder.AddComponent<Enum3D>();
        list->menu = &menu;
        list->enumButton = &opener;
        // AddButton has put the opener among the menu's own buttons. It is cleared here, and again
        // after the options are made, so that the menu reaches all of them through the list alone.
        menu.buttons.clear();
        for (int i = 0; i < 2; ++i) {
            auto& option = AddButton<Button3D>(scene, menu, i == 0 ? "Top" : "Cue", RIGHT + Vec3(0, -2.0f * i, 0));
            option.text = &option.GetObject().AddComponent<TextMesh3D>();
            option.text->text = option.ButtonName;
            options.push_back(&option);
        }
        menu.buttons.clear();
        list->buttons = {options[0], options[1]};
        // With no step and no shift the options stay where they were created, at heights 0 and -2,
        // so the test can click them at known places.
        list->step = {0, 0, 0};
        list->move = {0, 0, 0};
        menu.enums.push_back(list);
    });
    label->text = "Camera";
    // Called before anything is chosen, when there is no option whose text could replace the
    // label.
    list->SetText();
    EXPECT_EQ(label->text, "Camera") << "nothing chosen leaves the label";

    rig.Click(LEFT);
    rig.Wait(0.4);
    EXPECT_TRUE(list->isOpened);
    // The list counts as opened while its options are still unfolding, so the end of the animation
    // is checked separately, one second after the click.
    rig.Wait(0.6);
    EXPECT_FALSE(list->inProcess);
    EXPECT_EQ(options[1]->GetObject().LocalScale(), Vec3(1)) << "the options unfold to their own size";

    // Hits the second option, Cue. One click has to do four things: fold the list, record the
    // choice, put its text on the opener and leave it the only option switched on.
    rig.Click(RIGHT + Vec3(0, -2, 0));
    rig.Wait(0.8);
    EXPECT_FALSE(list->isOpened);
    EXPECT_EQ(list->curentButton, options[1]);
    EXPECT_EQ(label->text, "Cue");
    EXPECT_TRUE(options[1]->state);
    EXPECT_FALSE(options[0]->state);

    // Still folding: a press on the list's button changes nothing.
    list->inProcess = true;
    // The list has been closed since the choice was made, so a press that was accepted would open
    // it. That is why isOpened staying false proves the press was ignored.
    rig.Click(LEFT);
    rig.Wait(0.5);
    EXPECT_FALSE(list->isOpened);
}

TEST(WorldControls, ChoosingAChatPhraseShowsItOverTheLocalPanelAndFoldsTheList) {
    EnumMessenger* list = nullptr;
    ProfileMessenger* bubbles = nullptr;
    Object* wall = nullptr;
    ControlsRig rig([&](Scene& scene, MenuTouch& menu) {
        auto& opener = AddButton<Button3D>(scene, menu, "Chat", LEFT);
        // The sentence is given only as the button's name. Its text component gets nothing from
        // this test, yet that name is what the bubble must show.
        auto& phrase = AddButton<Button3D>(scene, menu, "Good shot!", RIGHT);
        phrase.text = &phrase.GetObject().AddComponent<TextMesh3D>();
        menu.buttons.clear();
        Object& bubbleObject = scene.CreateObject("Bubbles");
        bubbles = &bubbleObject.AddComponent<ProfileMessenger>();
        bubbles->myMessage = &bubbleObject.AddChild("Mine").AddComponent<TextMesh3D>();
        wall = &scene.CreateObject("Wall");
        list = &scene.CreateObject("Phrases").AddComponent<EnumMessenger>();
        list->menu = &menu;
        list->enumButton = &opener;
        list->buttons = {&phrase};
        list->MessengerWall = wall;
        list->profileMessenger = bubbles;
        menu.enums.push_back(list);
    });
    std::vector<std::string> mine;
    // The event is also told whether the text belongs to the local player, and only those texts
    // are kept. A phrase shown on the opponent's side would leave mine empty.
    auto shown = bubbles->shown.Add([&](bool local, std::string text) {
        if (local)
            mine.push_back(text);
    });
    // The wall has to be active exactly while the list is open, so it is checked before opening,
    // when open and after folding.
    EXPECT_FALSE(wall->ActiveSelf());
    rig.Click(LEFT);
    rig.Wait(0.5);
    EXPECT_TRUE(list->isOpened);
    EXPECT_TRUE(wall->ActiveSelf());
    rig.Click(RIGHT);
    rig.Wait(0.8);
    EXPECT_EQ(mine, (std::vector<std::string>{"Good shot!"}));
    EXPECT_TRUE(bubbles->myMessage->GetObject().ActiveSelf());
    EXPECT_FALSE(list->isOpened);
    EXPECT_FALSE(wall->ActiveSelf());
    // With the 0.8 s already waited this makes 2.3 s since the click, enough for both the click's
    // delay and the bubble's own time.
    rig.Wait(1.5);
    EXPECT_FALSE(bubbles->myMessage->GetObject().ActiveSelf()) << "the bubble goes after 1.5 s";
}

// One drag and its outcome. The move limits and the expected knob are x positions local to the
// track, while the value limits and the expected value are on the slider's own scale.
struct SliderCase {
    const char* name;
    float minMove, maxMove, minValue, maxValue;
    float dragTo; // knob's x after the drag, before pinning
    float value, knob;
};

// Half of a travel of 4 gives half the value range, 0.5. A drag to 7 is pinned at 4 and gives 45,
// and one to -3 is pinned at 0 and gives 5. With no travel at all there is no fraction to compute,
// and the value is the minimum, 0.
const SliderCase SLIDER_CASES[] = {
    {"halfway", 0, 4, 0, 1, 2, 0.5f, 2},
    {"past the far end", 0, 4, 5, 45, 7, 45, 4},
    {"past the near end", 0, 4, 5, 45, -3, 5, 0},
    {"no travel", 2, 2, 0, 1, 2, 0, 2},
};

TEST(WorldControls, SlidersMapTheKnobsTravelAndPinItAtTheEnds) {
    for (const auto& c : SLIDER_CASES) {
        SCOPED_TRACE(c.name);
        Slider3D* slider = nullptr;
        ControlsRig rig([&](Scene& scene, MenuTouch& menu) {
            Object& track = scene.CreateObject("Track");
            // Puts the track's local 0 at world x -4, so a knob that travels from 0 to 4 moves
            // between -4 and 0 in the world.
            track.SetLocalPosition({-4, 0, 5});
            Object& knob = track.AddChild("Knob");
            knob.SetLocalPosition({c.minMove, 0, 0});
            knob.AddComponent<KitCollider>().halfExtents = {0.5f, 0.5f, 0.1f};
            auto& button = knob.AddComponent<TestButton>();
            slider = &track.AddComponent<Slider3D>();
            slider->menu = &menu;
            slider->button = &button;
            slider->slideObject = &knob;
            slider->minMove = c.minMove;
            slider->maxMove = c.maxMove;
            slider->minValue = c.minValue;
            slider->maxValue = c.maxValue;
            slider->text = &track.AddComponent<TextMesh3D>();
            menu.sliders.push_back(slider);
        });
        int moves = 0;
        auto counting = slider->MoveSlider.Add([&](MySlider&) { ++moves; });
        Vec3 start = slider->slideObject->Position();
        rig.Press(start);
        // Gives the press time to take hold. The drag that follows counts only once canMove is
        // set.
        rig.Wait(0.2);
        EXPECT_TRUE(slider->canMove);
        // The knob starts at minMove, so the pointer shifts by the difference. Dragging to 7 from
        // 0 moves it 7 units to the right, whatever the track's place in the world.
        rig.MoveTo(start + Vec3(c.dragTo - c.minMove, 0, 0));
        rig.Release(start + Vec3(c.dragTo - c.minMove, 0, 0));
        EXPECT_FALSE(slider->canMove);
        EXPECT_NEAR(slider->Value, c.value, 1e-4f);
        EXPECT_NEAR(slider->slideObject->LocalPosition().x, c.knob, 1e-4f);
        // Holds for the row with no travel too: the pointer doesn't shift there, but MoveSlider
        // must still fire.
        EXPECT_GT(moves, 0);
        char shown[32];
        // The label shows the value with one decimal, so 45 has to appear as 45.0.
        std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(c.value));
        EXPECT_EQ(slider->text->text, shown);
    }
}

TEST(WorldControls, TheThumbSpringsBackWhereverItIsReleasedAndBarsRedrawOnlyOnAChange) {
    CircularSlider* spin = nullptr;
    TextureSlider* bar = nullptr;
    MySlider* silent = nullptr;
    ControlsRig rig([&](Scene& scene, MenuTouch& menu) {
        Object& pad = scene.CreateObject("Pad");
        pad.SetLocalPosition(LEFT);
        // Gives the pad a half size of 1, which is also the radius of the circle the thumb is kept
        // in.
        pad.AddComponent<KitCollider>().halfExtents = {1, 1, 0.1f};
        Object& thumb = pad.AddChild("Thumb");
        spin = &pad.AddComponent<CircularSlider>();
        spin->menu = &menu;
        spin->touch = &thumb;
        menu.circularSliders.push_back(spin);
        bar = &scene.CreateObject("Bar").AddComponent<TextureSlider>();
        bar->pivot = &bar->GetObject().AddChild("Pivot");
        Object& track = scene.CreateObject("Track");
        Object& knob = track.AddChild("Knob");
        silent = &track.AddComponent<MySlider>();
        silent->slideObject = &knob;
        silent->moveClip = AudioClip{"sounds/cue.wav"};
        silent->minValue = silent->maxValue = 3;
    });
    rig.Press(LEFT);
    rig.MoveTo(LEFT + Vec3(0.5f, 0, 0));
    EXPECT_NEAR(spin->displacementX, 0.5f, 1e-4f);
    // Four units up is far outside the circle. The thumb keeps the direction but stops at distance
    // 1 from the centre.
    rig.MoveTo(LEFT + Vec3(0, 4, 0));
    EXPECT_NEAR(glm::distance(spin->touch->Position(), LEFT), 1, 1e-4f) << "outside the circle, on its rim";
    // Let go away from the pad, because the thumb must return, hide and clear its displacement
    // even when the release misses the control.
    rig.Release(NOWHERE);
    EXPECT_EQ(spin->touch->Position(), LEFT);
    EXPECT_FALSE(spin->touch->ActiveSelf());
    EXPECT_EQ(spin->displacementX, 0);
    EXPECT_EQ(spin->displacementZ, 0);

    // The count so far is the baseline, as the bar may have drawn itself while the scene was
    // starting. Three idle frames must add nothing, and one new value must add exactly one redraw.
    int redraws = bar->redraws;
    rig.Step(3);
    EXPECT_EQ(bar->redraws, redraws);
    bar->SetValue(0.25f);
    rig.Step(3);
    EXPECT_EQ(bar->redraws, redraws + 1);
    EXPECT_FLOAT_EQ(bar->pivot->LocalScale().x, 0.25f);

    // A slider whose values are all one voices its moves at no volume.
    auto& presser = silent->GetObject().AddComponent<TestButton>();
    // The hit point is set by hand and OnDown is called directly, so this part needs no pointer or
    // collider. With both value limits at 3 there is no range to take a volume from, and the value
    // can only be 3.
    presser.hit.point = Vec3(0.5f, 0, 0);
    silent->OnDown(presser);
    ASSERT_NE(silent->moveSound, nullptr);
    EXPECT_FLOAT_EQ(silent->Value, 3);
    EXPECT_EQ(silent->moveSound->volume, 0);
}

} // namespace
} // namespace Vantoro
