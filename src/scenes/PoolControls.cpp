#include "engine/Physics3D.h"
#include "engine/Render3D.h"
#include "pool/kit/KitObjects.h"
#include "pool/kit/Menu.h"
#include "pool/kit/MenuEnum.h"
#include "pool/kit/Sliders.h"
#include "pool/session/GameMenu.h"
#include "pool/session/Profile.h"
#include "pool/table/CueController.h"
#include "pool/table/TablePhysics.h"
#include "scenes/PoolTable.h"

#include <glm/gtc/quaternion.hpp>

namespace Vantoro::Scenes {

using namespace Cuewright;

namespace {

// The controls are laid out in the view's design pixels, 960 by 640: one world unit is one pixel, x to the right
// and y up from the view's middle. They sit far above the table, where only the interface camera looks.
constexpr float GUI_HEIGHT = 500;
constexpr float DESIGN_WIDTH = 960, DESIGN_HEIGHT = 640;
// The interface camera draws after the table's two cameras, over them.
constexpr int GUI_DEPTH = 10;

Vec3 At(float x, float y) {
    return {x - DESIGN_WIDTH / 2, DESIGN_HEIGHT / 2 - y, 0};
}

// Pixels. The corners of every plate, a button's or the chat list's backdrop, as round as the screens' buttons.
constexpr float PLATE_CORNER = 11;

// The theme's colours, as the screens use them.
constexpr std::uint32_t PLUM = 0x7a2c55, PLUM_DARK = 0x3a1428, GOLD = 0xf9c23c, CREAM = 0xfff4e4, MUTED = 0xd8b6a4;

MeshRenderer3D& Plate(Object& parent, const std::string& name, Vec3 at, glm::vec2 size, const char* shader,
                      std::uint32_t colour, float alpha = 1, int order = 0) {
    Object& object = parent.AddChild(name);
    object.SetLocalPosition(at);
    auto& look = object.AddComponent<MeshRenderer3D>();
    look.mesh = "text";
    look.meshScale = {size.x, size.y, 1};
    look.material.shader = shader;
    look.material.color = Color::Rgb(colour, alpha);
    // The plate takes it as its corners' radius; the knob as the strength of its highlight.
    look.material.gloss = std::string(shader) == "panel" ? PLATE_CORNER : 1;
    look.order = order;
    return look;
}

TextMesh3D& Caption(Object& parent, const std::string& name, Vec3 at, const std::string& text, float size,
                    std::uint32_t colour = CREAM, bool bold = true) {
    Object& object = parent.AddChild(name);
    object.SetLocalPosition(at + Vec3(0, 0, -1));
    auto& caption = object.AddComponent<TextMesh3D>();
    caption.text = text;
    caption.size = size;
    caption.color = Color::Rgb(colour);
    caption.bold = bold;
    return caption;
}

// A 3D button: a plate, a lit plate shown while it is pressed or on, and its label.
Button3D& PlateButton(Object& parent, MenuTouch& menu, const std::string& name, Vec3 at, glm::vec2 size,
                      const std::string& label, const char* shader = "panel", std::uint32_t colour = PLUM,
                      float fontSize = 30) {
    Object& object = parent.AddChild(name);
    object.SetLocalPosition(at);
    object.AddComponent<KitCollider>().halfExtents = {size.x / 2, size.y / 2, 2};
    auto& button = object.AddComponent<Button3D>();
    button.menu = &menu;
    button.ButtonName = label;
    button.DefaultObject = &Plate(object, "Default", Vec3(0), size, shader, colour, 1, 1);
    button.ClickedObject = &Plate(object, "Clicked", Vec3(0), size, shader, 0xb8467a, 1, 1);
    button.text = &Caption(object, "Text", Vec3(0), label, fontSize);
    button.down = button.up = AudioClip{"sounds/ui_click.wav"};
    return button;
}

void PutOnLayer(Object& object, int layer) {
    object.SetLayer(layer);
    for (auto& child : object.Children())
        PutOnLayer(*child, layer);
}

} // namespace

PoolControls BuildPoolControls(Scene&, PoolTable& table, GameMenu& gameMenu) {
    PoolControls result;
    PhysicsWorld3D& world = table.physics->World();
    CueController& cue = *table.cue;
    Object& root = table.table->AddChild("WorldControls");
    root.SetPosition({0, GUI_HEIGHT, 0});

    // The interface camera, and the table's own cameras told to leave its layer alone.
    Object& eye = root.AddChild("GuiCamera");
    eye.SetLocalPosition({0, 0, -100});
    auto& camera = eye.AddComponent<Camera3D>();
    camera.orthographic = true;
    camera.orthographicSize = DESIGN_HEIGHT / 2;
    camera.nearClip = 1;
    camera.farClip = 400;
    camera.depth = GUI_DEPTH;
    camera.clearColor = false;
    eye.AddComponent<GuiCamera>();
    auto& guiLayer = eye.AddComponent<LayerManager>();
    guiLayer.layerName = "GUI";
    guiLayer.isGUICamera = true;
    guiLayer.world = &world;
    for (Camera3D* tableCamera : {cue.camera2D, cue.camera3D}) {
        auto& layers = tableCamera->GetObject().AddComponent<LayerManager>();
        layers.layerName = "GUI";
        layers.world = &world;
    }
    auto& menu = eye.AddComponent<MenuTouch>();
    menu.guiCamera = &camera;
    cue.menu = &menu;
    result.menu = &menu;

    Object& controls = root.AddChild("Controls");
    auto& stretch = controls.AddComponent<GuiObjects>();
    stretch.world = &world;

    // The camera toggle: on is the view along the cue. It says its state when it first wakes, which is what
    // lights one of the two views.
    auto& toggle = PlateButton(controls, menu, "CameraToggle", At(898, 459), {92, 48}, "3D");
    toggle.isFlipFlop = true;
    toggle.state = true;
    toggle.Messengers = {{&cue, "SetCamera", ButtonOption::Click, true},
                         {&gameMenu, "ChangeCamera", ButtonOption::Click, true}};
    menu.buttons.push_back(&toggle);
    result.cameraToggle = &toggle;

    // The 3D view's ring, held like a joystick. Its own axes lie in its plane: x to the right, z up the screen.
    Object& pad = controls.AddChild("OrbitPad");
    pad.SetLocalPosition(At(784, 562));
    pad.SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), Vec3(1, 0, 0)));
    pad.AddComponent<KitCollider>().halfExtents = {52, 3, 52};
    Quat facing = glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0));
    auto& ring = Plate(pad, "Ring", Vec3(0), {104, 104}, "knob", PLUM_DARK, 0.75f, 1);
    ring.GetObject().SetLocalRotation(facing);
    ring.material.gloss = 0.3f;
    auto& cross = Caption(pad, "Cross", Vec3(0), "+", 44, MUTED);
    cross.GetObject().SetLocalPosition({0, -1, 0});
    cross.GetObject().SetLocalRotation(facing);
    Object& thumb = pad.AddChild("Thumb");
    Plate(thumb, "Knob", Vec3(0, -2, 0), {36, 36}, "knob", GOLD, 1, 2).GetObject().SetLocalRotation(facing);
    auto& orbit = pad.AddComponent<CircularSlider>();
    orbit.menu = &menu;
    orbit.touch = &thumb;
    orbit.radius = 36;
    orbit.cueCamera = &camera;
    menu.circularSliders.push_back(&orbit);
    result.orbit = &orbit;

    // The elevation: a knob dragged up its track, 5 to 45 degrees, its value printed on it.
    Caption(controls, "ElevationLabel", At(898, 250), "Elevation", 22, MUTED, false);
    Object& track = controls.AddChild("Elevation");
    track.SetLocalPosition(At(898, 342));
    Plate(track, "Track", Vec3(0), {6, 148}, "unlit", 0x1a0810, 0.85f, 1);
    Object& knob = track.AddChild("Knob");
    knob.SetLocalPosition({0, -70, 0});
    knob.AddComponent<KitCollider>().halfExtents = {24, 24, 2};
    auto& knobButton = knob.AddComponent<Button3D>();
    knobButton.ButtonName = "";
    knobButton.menu = &menu;
    knobButton.DefaultObject = &Plate(knob, "Face", Vec3(0), {38, 38}, "knob", GOLD, 1, 2);
    auto& elevation = track.AddComponent<Slider3D>();
    elevation.menu = &menu;
    elevation.button = &knobButton;
    elevation.slideObject = &knob;
    elevation.orient = Orient::up;
    elevation.localMoveOrient = {0, 1, 0};
    elevation.minMove = -70;
    elevation.maxMove = 70;
    elevation.minValue = PoolValues::ELEVATION_MIN;
    elevation.maxValue = PoolValues::ELEVATION_MAX;
    elevation.format = "0";
    elevation.text = &Caption(knob, "Value", Vec3(0), "5", 22, 0x4a2306);
    menu.sliders.push_back(&elevation);
    result.elevation = &elevation;

    // The chat: its button, and the phrases unfolding above it over a dark backdrop.
    Object& bubbles = root.AddChild("Bubbles");
    result.bubbles = &bubbles.AddComponent<ProfileMessenger>();
    auto& chatButton = PlateButton(controls, menu, "ChatButton", At(917, 597), {54, 54}, "Chat", "knob", PLUM, 21);
    // A list's button is on while the list is shut, so its lit face is the open one.
    std::swap(chatButton.ClickedObject, chatButton.DefaultObject);
    Object& wall = controls.AddChild("MessengerWall");
    wall.SetLocalPosition(At(620, 0));
    constexpr const char* PHRASES[] = {"Good shot!", "Nice try", "Well played", "Hurry up!", "Oops!", "Good game"};
    constexpr float PHRASE_STEP = 52, LIST_BOTTOM = 560;
    Object& backdrop = wall.AddChild("Backdrop");
    float middle = LIST_BOTTOM - PHRASE_STEP * 2.5f;
    backdrop.SetPosition(root.TransformPoint(At(620, middle)));
    backdrop.AddComponent<KitCollider>().halfExtents = {100, PHRASE_STEP * 3 + 6, 2};
    Plate(backdrop, "Plate", Vec3(0), {200, PHRASE_STEP * 6 + 12}, "panel", PLUM_DARK, 0.6f, 0);
    auto& chat = controls.AddComponent<EnumMessenger>();
    chat.menu = &menu;
    chat.enumButton = &chatButton;
    chat.MessengerWall = &wall;
    chat.profileMessenger = result.bubbles;
    for (int i = 0; i < 6; ++i) {
        auto& phrase =
            PlateButton(wall, menu, "Phrase_" + std::to_string(i), Vec3(0), {180, 44}, PHRASES[i], "panel", PLUM, 25);
        phrase.GetObject().SetPosition(root.TransformPoint(At(620, LIST_BOTTOM - PHRASE_STEP * i)));
        chat.buttons.push_back(&phrase);
    }
    menu.enums.push_back(&chat);
    result.chat = &chat;

    PutOnLayer(root, world.Layer("GUI"));
    result.root = &root;
    return result;
}

} // namespace Vantoro::Scenes
