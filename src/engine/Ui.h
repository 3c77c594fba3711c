#pragma once
// The widget port. There is one widget tree, the one the platform's window shows, in play and in tests alike. The
// game never holds the tree's items: it holds thin handles (Widgets.h) that name a node, and it reads and writes
// the node's properties and hears its signals through this port. Nodes are found by name (the item's
// objectName, which is the game's field name). A node that has gone away reads as empty and ignores writes.
//
// Signals reach the game at the next frame's input step, never in the middle of a frame.

#include "engine/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vantoro {

class Texture;

using UiNode = std::uint64_t;
using UiValue = std::variant<std::monostate, bool, double, std::string>;

inline bool AsBool(const UiValue& value) {
    if (auto* b = std::get_if<bool>(&value))
        return *b;
    if (auto* d = std::get_if<double>(&value))
        return *d != 0;
    return false;
}
inline double AsNumber(const UiValue& value) {
    if (auto* d = std::get_if<double>(&value))
        return *d;
    if (auto* b = std::get_if<bool>(&value))
        return *b ? 1 : 0;
    return 0;
}
inline std::string AsText(const UiValue& value) {
    if (auto* s = std::get_if<std::string>(&value))
        return *s;
    return {};
}

// A view tree being loaded in the background.
class UiPreparation {
public:
    virtual ~UiPreparation() = default;
    // From 0 to 1; 1 when the tree is ready to be shown.
    virtual float Progress() = 0;
    // Empty while loading goes well; the reason when the view file could not be loaded.
    virtual std::string Error() = 0;
};

class UiPort {
public:
    virtual ~UiPort() = default;

    // Begins loading a view file; in the background, or before returning when background is false.
    virtual std::unique_ptr<UiPreparation> Prepare(const std::string& viewFile, bool background) = 0;
    // Shows a prepared tree as the scene's root in place of the previous scene's, and returns its root node.
    virtual UiNode Activate(UiPreparation& preparation) = 0;
    virtual void Deactivate(UiNode root) = 0;

    // The first node below scope (breadth first) with that name; 0 when there is none.
    virtual UiNode Find(UiNode scope, std::string_view name) = 0;
    // The children of a node that carry a name, in their order.
    virtual std::vector<UiNode> Children(UiNode node) = 0;
    // Every item below a node whose property of that name is a text that is not empty, named or not, depth first.
    virtual std::vector<UiNode> WithProperty(UiNode node, std::string_view property) = 0;
    virtual std::string NameOf(UiNode node) = 0;

    virtual UiValue Get(UiNode node, std::string_view property) = 0;
    virtual void Set(UiNode node, std::string_view property, const UiValue& value) = 0;
    virtual UiValue Call(UiNode node, std::string_view method, const std::vector<UiValue>& arguments) = 0;
    // The handler runs at the next frame's input step after the signal.
    virtual Subscription Connect(UiNode node, std::string_view signal, std::function<void()> handler) = 0;

    // A copy of a template node (a list row, a flying coin) under a parent; Release destroys such a copy.
    virtual UiNode Instantiate(UiNode templateNode, UiNode parent) = 0;
    virtual void Release(UiNode node) = 0;

    // Window-pixel rectangle of a node, for placing world things over widgets and widgets over the world.
    struct Rect {
        double x = 0, y = 0, width = 0, height = 0;
    };
    virtual Rect Bounds(UiNode node) = 0;

    // The window as last drawn, into a texture of its size; false where nothing is drawn (no window).
    virtual bool CaptureScreen(Texture& /*into*/) { return false; }
};

} // namespace Vantoro
