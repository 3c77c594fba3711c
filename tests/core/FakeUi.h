/*
 * Lets component tests run without a window, by keeping node names and property maps in memory
 * under a real engine. A test adds nodes and sets properties, steps frames, and reads back what
 * the components wrote to the same maps. Calls for screens, signals, instances and layout do
 * nothing and return empty results, so a component under test cannot depend on them.
 */
#pragma once
// A widget tree without a window: named nodes with properties, enough for components that read and write labels
// and fields. Every node is found from any scope.

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Vantoro::Testing {

class FakeUi : public UiPort {
public:
    // The counter is raised before use, so nodes start at 1 and 0 stays free to mean no node, as
    // Find returns it.
    UiNode Add(const std::string& name) {
        UiNode node = ++lastNode;
        names[node] = name;
        return node;
    }
    std::map<std::string, UiValue>& Properties(UiNode node) { return properties[node]; }
    std::string Text(UiNode node) { return AsText(properties[node]["text"]); }

    std::unique_ptr<UiPreparation> Prepare(const std::string&, bool) override { return nullptr; }
    UiNode Activate(UiPreparation&) override { return 0; }
    void Deactivate(UiNode) override {}
    // If several nodes share a name, the one added first wins, because the map is ordered by node
    // number.
    UiNode Find(UiNode, std::string_view name) override {
        for (auto& [node, nodeName] : names)
            if (nodeName == name)
                return node;
        return 0;
    }
    std::vector<UiNode> Children(UiNode) override { return {}; }
    // Reading a property creates it with an empty value, so only those with some text count as
    // present.
    std::vector<UiNode> WithProperty(UiNode, std::string_view property) override {
        std::vector<UiNode> found;
        for (auto& [node, values] : properties)
            if (auto value = values.find(std::string(property));
                value != values.end() && !AsText(value->second).empty())
                found.push_back(node);
        return found;
    }
    std::string NameOf(UiNode node) override { return names[node]; }
    UiValue Get(UiNode node, std::string_view property) override { return properties[node][std::string(property)]; }
    void Set(UiNode node, std::string_view property, const UiValue& value) override {
        properties[node][std::string(property)] = value;
    }
    UiValue Call(UiNode, std::string_view, const std::vector<UiValue>&) override { return {}; }
    Subscription Connect(UiNode, std::string_view, std::function<void()>) override { return {}; }
    UiNode Instantiate(UiNode, UiNode) override { return 0; }
    void Release(UiNode) override {}
    Rect Bounds(UiNode) override { return {}; }

private:
    UiNode lastNode = 0;
    std::map<UiNode, std::string> names;
    std::map<UiNode, std::map<std::string, UiValue>> properties;
};

// An engine over a FakeUi, with one empty scene loaded.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() : engine(Ports{.ui = &ui}) {
        engine.Scenes().Register({"Test", "", nullptr});
        engine.Scenes().Load("Test");
        Step();
    }

    void Step(int frames = 1) { Testing::RunFrames(engine, frames); }
    void StepFor(Seconds seconds) { Testing::RunFor(engine, seconds); }
    Scene& scene() { return *engine.Scenes().Active(); }

    // Must stay above engine, which is given a pointer to it: members are built in this order and
    // destroyed in reverse.
    FakeUi ui;
    Engine engine;
};

} // namespace Vantoro::Testing
