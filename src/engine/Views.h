#pragma once
// The view framework. A view is a screen, a panel or a popup of the widget tree; it is hidden, showing (its show
// animation runs), visible, or hiding. The ui draws the animation; the timing is kept here on the game clock, so a
// test and a player see the same states at the same times.
//
// Screens change by named navigation events. The scene gives the graph: for each event name, the views to show and
// the views to hide ("*" hides every view that is not an overlay and not shown by the same event). Overlays
// (popups, the loader) never hide other views and are never hidden by "*". Each view may name the event its back
// command sends; Back sends the one of the view shown last that has one.

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Widgets.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantoro {

class ViewSystem;

enum class ViewState { Hidden, Showing, Visible, Hiding };

class View : public Widget {
public:
    View() = default;
    View(UiNode node, std::string name);

    void Show() const;
    void Hide() const;
    // Fully shown.
    bool IsVisible() const;
    // The show animation runs.
    bool IsShowing() const;
    // Not hidden: showing, visible or hiding.
    bool IsActiveView() const;
    ViewState State() const;

    Event<>& OnShown() const;
    Event<>& OnHidden() const;

private:
    friend class ViewSystem;
    struct Record;
    std::shared_ptr<Record> record;
};

struct Route {
    std::string event;
    std::vector<std::string> show;
    std::vector<std::string> hide;
};

class ViewSystem {
public:
    // Length of the show and hide animations, game seconds. The ui's transitions are bound to it.
    static constexpr Seconds TRANSITION = 0.25;

    explicit ViewSystem(Engine& engine);
    ~ViewSystem();

    // Finds a view of the active scene's tree by name (and remembers it for the graph).
    View Require(UiNode scope, std::string_view name, bool overlay = false, std::string backEvent = {});
    View Optional(UiNode scope, std::string_view name, bool overlay = false, std::string backEvent = {});

    void SetGraph(std::vector<Route> routes);
    // Unknown names are logged and change nothing.
    void Send(std::string_view event);
    // The back command: sends the back event of the last-shown view that has one; false when none does.
    bool Back();
    const std::string& LastEvent() const { return lastEvent; }

    // The names of the views that are not hidden, in the order they were shown.
    std::vector<std::string> ActiveViews() const;
    bool IsActiveView(std::string_view name) const;

    // Drops every view of a scene being unloaded.
    void Clear();
    // Advances animations; called by the engine once a frame.
    void Step();

    // Raised for every event sent, after the graph applied it.
    Event<const std::string&> eventSent;

private:
    friend class View;
    View Register(UiNode node, std::string name, bool overlay, std::string backEvent);
    void Begin(View::Record& record, bool show);

    Engine& engine;
    std::map<std::string, std::shared_ptr<View::Record>, std::less<>> byName;
    std::vector<Route> routes;
    std::vector<std::shared_ptr<View::Record>> shownOrder;
    std::string lastEvent;
};

} // namespace Vantoro
