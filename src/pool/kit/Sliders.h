#pragma once
// The kit's sliders, picked through the same menu as its buttons. MySlider drags a knob along one local axis and
// maps its travel linearly to a value (minMove to minValue, maxMove to maxValue); Slider3D prints the value on a
// 3D text; SliderSprite can hide its knob while released and spring back on release. TextureSlider is a progress
// bar (a pivot scaled by the value); TimerSlider shows the same value as a screen image's fill. CircularSlider is
// a thumb held inside a circle, reporting its offset as two values -1..1 every frame it is held.
//
// A slider with sendOnStart keeps its knob in the stored settings, under a key made from its place in the world.

#include "engine/Object.h"
#include "engine/Widgets.h"
#include "pool/kit/Menu.h"

namespace Vantoro::Pool {
class GameRulesHandler;
}

namespace Cuewright {

enum class Orient { right = 0, up = 1, forward = 2 };

class MySlider : public Vantoro::Component, public MessageTarget {
public:
    Vantoro::Event<MySlider&> MoveSlider, CheckSlider;
    Menu* menu = nullptr;
    Button* button = nullptr;
    Vantoro::Object* slideObject = nullptr;
    std::string settingsKeyId = "New id";
    float minValue = 0, maxValue = 1;
    float Value = 0;
    float curentValue = 0;
    std::string format = "0.0";
    bool sendOnStart = false;
    Vantoro::AudioClip moveClip;
    Vantoro::AudioSource* moveSound = nullptr;
    bool keepWithAudio = true;
    float minMove = 0, maxMove = 1;
    float ValueMove = 0;
    Orient orient = Orient::right;
    Vantoro::Vec3 localMoveOrient{1, 0, 0};
    bool canMove = false;
    Vantoro::Vec3 moveTo{1, 0, 0};
    float a = 0, b = 0;
    Vantoro::Vec3 startPosition{0};

    void OnDown(Button& pressed);
    void Resset();
    void OnMoveSliderEvent() { MoveSlider.Raise(*this); }
    bool ReceiveMessage(const std::string& message, Button& sender) override;

    void Wake() override;
    void Update() override;

protected:
    void CheckOrient();
    void ComputeMapping();
    void Move();

private:
    Vantoro::Subscription pressing;
};

class Slider3D : public MySlider {
public:
    Vantoro::TextMesh3D* text = nullptr;

    void Wake() override;
    void Update() override;
    void WriteText();
};

class SliderSprite : public MySlider {
public:
    Vantoro::Vec3 strPosition{0};
    bool hideSliderObjectThenUp = false;
    bool ressetValue = false;
    float valueToResset = 0;
    // The knob's picture, shown only while it is dragged when hideSliderObjectThenUp is set.
    Vantoro::MeshRenderer3D* knobRenderer = nullptr;

    void Wake() override;
    void Update() override;
};

class TextureSlider : public Vantoro::Component {
public:
    float value = 1;
    Vantoro::Object* pivot = nullptr;
    std::string propertyName = "_MainTex";
    float startValue = 1;
    float oldValue = 0;
    Vantoro::MeshRenderer3D* meshRender = nullptr;
    // Redraws so far, which a value left alone does not add to.
    int redraws = 0;

    void SetValue(float v) { value = v; }
    void Resset() { value = startValue; }
    virtual void UpdateTexture(float v);

    void Start() override;
    void Update() override;
};

class CircularSlider : public Vantoro::Component {
public:
    Vantoro::Pool::GameRulesHandler* gameRulesHandler = nullptr;
    Menu* menu = nullptr;
    Vantoro::Object* touch = nullptr;
    float radius = 1;
    float displacementZ = 0, displacementX = 0;
    Vantoro::Camera3D* cueCamera = nullptr;
    Vantoro::Vec3 strPosition{0};
    bool isSelected = false;
    Vantoro::Event<CircularSlider&> CircularSliderPress;

    bool OnButtonDown(const KitHit& hit);
    bool OnButton(const KitHit& hit);
    bool OnButtonUp();

    void Wake() override;
    void Start() override;

private:
    bool Own(const KitHit& hit) const;
};

} // namespace Cuewright

namespace Vantoro::Pool {

class TimerSlider : public Cuewright::TextureSlider {
public:
    // The screen's ring, whose "fill" property is the value.
    Widget timerImage;

    void UpdateTexture(float v) override;
};

} // namespace Vantoro::Pool
