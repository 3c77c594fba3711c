/*
 * Checks how objects and components live through frames: the order of their callbacks, activation
 * through parents, destruction, scene changes, transforms and fixed steps. Traced components write
 * their callbacks to one shared journal, which is compared with the expected order. The journal
 * outlives each test, so a test that reads it has to clear it first. After a scene load the tests
 * step the engine before they look at the result.
 */
#include "EngineFixture.h"

#include <string>
#include <vector>

namespace Vantoro {
namespace {

using Testing::EngineTest;

std::vector<std::string> journal;

class Traced : public Component {
public:
    explicit Traced(std::string name) : name(std::move(name)) {}
    std::string name;
    void Wake() override { journal.push_back(name + ".Wake"); }
    void OnEnable() override { journal.push_back(name + ".OnEnable"); }
    void Start() override { journal.push_back(name + ".Start"); }
    void Update() override {
        // Logged once, so that a journal does not depend on how many more frames a test runs.
        if (updates++ == 0)
            journal.push_back(name + ".Update");
    }
    void OnDisable() override { journal.push_back(name + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(name + ".OnDestroy"); }
    int updates = 0;
};

class Quiet : public Component {};

TEST_F(EngineTest, ABuiltSceneWakesInTheOrderItsBuilderAddedComponents) {
    journal.clear();
    engine.Scenes().Register({"Built", "", [](Scene& scene) {
                                  auto& a = scene.CreateObject("a");
                                  a.AddComponent<Traced>("a");
                                  scene.CreateObject("b").AddComponent<Traced>("b");
                                  // Wake must not run inside AddComponent while the builder is at
                                  // work: this entry has to come before a.Wake.
                                  journal.push_back("builder done");
                              }});
    engine.Scenes().Load("Built");
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"builder done", "a.Wake", "a.OnEnable", "b.Wake", "b.OnEnable",
                                                 "a.Start", "b.Start", "a.Update", "b.Update"}));
    journal.clear();
    engine.Scenes().Load("Built");
    Step();
    // Loading the same scene again tears the old one down, and both objects are disabled before
    // the first is destroyed.
    EXPECT_EQ(journal[0], "a.OnDisable");
    EXPECT_EQ(journal[1], "b.OnDisable");
    EXPECT_EQ(journal[2], "a.OnDestroy");
}

TEST_F(EngineTest, InactiveObjectsWakeWhenFirstActivatedAndChildrenFollowParents) {
    journal.clear();
    auto& parent = scene().CreateObject("p");
    parent.SetActive(false);
    auto& child = parent.AddChild("c");
    child.AddComponent<Traced>("c");
    Step();
    // Below an inactive parent a component gets not even Wake.
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Wake", "c.OnEnable", "c.Start", "c.Update"}));
    EXPECT_TRUE(child.ActiveInHierarchy());
    // No Step follows, so OnDisable has to arrive within SetActive itself.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(journal.back(), "c.OnDisable");
}

TEST_F(EngineTest, DestroyedObjectsAreGoneForWeakHandlesAtOnceAndFreedAtTheEndOfTheFrame) {
    auto& object = scene().CreateObject("gone");
    auto& component = object.AddComponent<Quiet>();
    Weak<Quiet> weak(component);
    Weak<Object> weakObject(object);
    Destroy(object);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(weakObject);
    EXPECT_EQ(scene().Find("gone"), nullptr);
    Step();
    EXPECT_TRUE(scene().Roots().empty());
}

TEST_F(EngineTest, KeptObjectsSurviveASceneLoad) {
    auto& kept = scene().CreateObject("Network");
    kept.AddComponent<Quiet>();
    KeepAcrossScenes(kept);
    Weak<Object> weak(kept);
    engine.Scenes().Load("Test");
    Step();
    EXPECT_TRUE(weak);
    EXPECT_EQ(engine.Scenes().Persistent().Find("Network"), weak.Get());
}

TEST_F(EngineTest, TransformsComposeThroughParents) {
    auto& parent = scene().CreateObject("p");
    parent.SetPosition({1, 2, 0});
    parent.SetAngleZ(90);
    auto& child = parent.AddChild("c");
    child.SetLocalPosition({1, 0, 0});
    // The parent's quarter turn takes (1, 0) to (0, 1), and its position adds (1, 2), which gives
    // (1, 3).
    EXPECT_NEAR(child.Position().x, 1, 1e-5);
    EXPECT_NEAR(child.Position().y, 3, 1e-5);
    // With true the child keeps its place and angle in the world, so the parent's 90 degrees pass
    // into its own angle.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.Position().y, 3, 1e-5);
    EXPECT_NEAR(child.AngleZ(), 90, 1e-3);
}

TEST_F(EngineTest, FixedStepsFollowTheGameClock) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    engine.Time().SetFixedDelta(0.01);
    auto& counter = scene().CreateObject("c").AddComponent<Counter>();
    Step(); // starts
    int before = counter.steps;
    Step(60);
    // 60 frames of 1/60 s make one second, or 100 steps of 0.01 s. One more or fewer is allowed,
    // for the part of a step left over between frames.
    EXPECT_NEAR(counter.steps - before, 100, 1);
}

} // namespace
} // namespace Vantoro
