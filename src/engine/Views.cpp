/*
 * Keeps one record for each view name and moves it between hidden, showing, visible and hiding on
 * the game clock. Handles share that record, so a state change made through one is seen by the
 * others. Direct calls, navigation events and the back command all start a change in Begin, which
 * writes the widget's "shown" property and sets an end time. Step, run once a frame, completes the
 * changes whose time has come and raises their events. A separate list keeps the order in which
 * views were shown, for Back and ActiveViews.
 */
#include "engine/Views.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>

namespace Vantoro {

// Shared by the handles and the system's map and list. endsAt has a meaning only while the state
// is Showing or Hiding.
struct View::Record {
    UiNode node = 0;
    std::string name;
    bool overlay = false;
    std::string backEvent;
    ViewState state = ViewState::Hidden;
    Seconds endsAt = 0;
    Event<> shown;
    Event<> hidden;
};

// Registers without overlay or back event. Register only adds to those two, so this handle takes
// nothing away from a view already registered with them.
View::View(UiNode node, std::string name) : Widget(node, name) {
    if (Engine::Exists())
        record = Engine::Get().Views().Register(node, std::move(name), false, {}).record;
}

void View::Show() const {
    if (record && Engine::Exists())
        Engine::Get().Views().Begin(*record, true);
}

void View::Hide() const {
    if (record && Engine::Exists())
        Engine::Get().Views().Begin(*record, false);
}

ViewState View::State() const {
    return record ? record->state : ViewState::Hidden;
}
bool View::IsVisible() const {
    return State() == ViewState::Visible;
}
bool View::IsShowing() const {
    return State() == ViewState::Showing;
}
bool View::IsActiveView() const {
    return State() != ViewState::Hidden;
}

// An empty handle gets one shared event that Step never raises, so callers can subscribe without a
// check.
Event<>& View::OnShown() const {
    static Event<> none;
    return record ? record->shown : none;
}

Event<>& View::OnHidden() const {
    static Event<> none;
    return record ? record->hidden : none;
}

ViewSystem::ViewSystem(Engine& engine) : engine(engine) {}
ViewSystem::~ViewSystem() = default;

View ViewSystem::Register(UiNode node, std::string name, bool overlay, std::string backEvent) {
    View view;
    static_cast<Widget&>(view) = Widget(node, name);
    auto& record = byName[name];
    // The same name on the same node keeps its record, with its state and subscribers. A different
    // node under that name, as after a reload, gets a fresh record.
    if (!record || record->node != node) {
        record = std::make_shared<View::Record>();
        record->node = node;
        record->name = name;
        // A view the tree already shows starts as Visible: no transition runs and the shown event
        // is not raised for it.
        record->state = AsBool(view.Get("shown")) ? ViewState::Visible : ViewState::Hidden;
        if (record->state == ViewState::Visible)
            shownOrder.push_back(record);
    }
    // Overlay is sticky: once any registration asks for it, later ones cannot turn it off. An
    // empty back event likewise leaves the earlier one in place.
    record->overlay = record->overlay || overlay;
    if (!backEvent.empty())
        record->backEvent = std::move(backEvent);
    view.record = record;
    return view;
}

View ViewSystem::Require(UiNode scope, std::string_view name, bool overlay, std::string backEvent) {
    auto found = Widget::Require<Widget>(scope, name);
    if (!found)
        return {};
    return Register(found.Node(), std::string(name), overlay, std::move(backEvent));
}

View ViewSystem::Optional(UiNode scope, std::string_view name, bool overlay, std::string backEvent) {
    auto found = Widget::Optional<Widget>(scope, name);
    if (!found)
        return {};
    return Register(found.Node(), std::string(name), overlay, std::move(backEvent));
}

void ViewSystem::SetGraph(std::vector<Route> graph) {
    routes = std::move(graph);
}

// Starts a transition, also in the middle of the opposite one. Shown at 10.0, a view would finish
// at 10.25; hidden at 10.1, it becomes Hiding with its end at 10.35, and that show never raises
// its event.
void ViewSystem::Begin(View::Record& record, bool show) {
    View view;
    static_cast<Widget&>(view) = Widget(record.node, record.name);
    if (show) {
        // A repeated show must not push the end time back or change the view's place in the shown
        // order.
        if (record.state == ViewState::Visible || record.state == ViewState::Showing)
            return;
        record.state = ViewState::Showing;
        record.endsAt = engine.Time().Now() + TRANSITION;
        view.Set("shown", true);
        // A view that is still hiding is still in the list, so its entry is removed first;
        // otherwise it would stand there twice.
        std::erase_if(shownOrder, [&](auto& entry) { return entry.get() == &record; });
        shownOrder.push_back(byName[record.name]);
    } else {
        if (record.state == ViewState::Hidden || record.state == ViewState::Hiding)
            return;
        // The view stays in the shown order until Step ends the transition, so ActiveViews still
        // lists it while Back already skips it.
        record.state = ViewState::Hiding;
        record.endsAt = engine.Time().Now() + TRANSITION;
        view.Set("shown", false);
    }
}

void ViewSystem::Send(std::string_view event) {
    auto route = std::find_if(routes.begin(), routes.end(), [&](const Route& r) { return r.event == event; });
    if (route == routes.end()) {
        Log::Warning("No screen answers the navigation event {0}", event);
        return;
    }
    Route chosen = *route; // the graph may change while views react
    lastEvent = std::string(event);
    // Hides come before shows, so a view named in both lists ends up Showing.
    for (auto& name : chosen.hide) {
        if (name == "*") {
            // Views this event also shows are skipped, so one that stays on screen does not run
            // its animation again. A hide entry with a view's own name has no such exceptions and
            // reaches overlays too.
            for (auto& [viewName, record] : byName)
                if (!record->overlay &&
                    std::find(chosen.show.begin(), chosen.show.end(), viewName) == chosen.show.end())
                    Begin(*record, false);
        } else if (auto found = byName.find(name); found != byName.end()) {
            Begin(*found->second, false);
        }
    }
    for (auto& name : chosen.show) {
        if (auto found = byName.find(name); found != byName.end())
            Begin(*found->second, true);
        else
            Log::Warning("The navigation event {0} names an unknown view {1}", event, name);
    }
    // At this point the states have changed but the animations have only begun; listeners find the
    // new views Showing, not yet Visible.
    eventSent.Raise(lastEvent);
}

// Walks from the newest view to the oldest, overlays included. It returns right after Send because
// Begin edits this same list and would invalidate the iterator. True means an event was sent, even
// if no route answers it.
bool ViewSystem::Back() {
    for (auto it = shownOrder.rbegin(); it != shownOrder.rend(); ++it) {
        auto& record = **it;
        if (record.state != ViewState::Hidden && record.state != ViewState::Hiding && !record.backEvent.empty()) {
            std::string event = record.backEvent;
            Send(event);
            return true;
        }
    }
    return false;
}

std::vector<std::string> ViewSystem::ActiveViews() const {
    std::vector<std::string> names;
    for (auto& record : shownOrder)
        if (record->state != ViewState::Hidden)
            names.push_back(record->name);
    return names;
}

bool ViewSystem::IsActiveView(std::string_view name) const {
    auto found = byName.find(name);
    return found != byName.end() && found->second->state != ViewState::Hidden;
}

void ViewSystem::Clear() {
    byName.clear();
    shownOrder.clear();
    routes.clear();
}

void ViewSystem::Step() {
    Seconds now = engine.Time().Now();
    std::vector<std::shared_ptr<View::Record>> finished;
    // The small tolerance lets a step that lands on the end time finish there despite
    // floating-point rounding. Finished records are gathered first because handlers may register
    // or clear views, which would disturb a loop over the map.
    for (auto& [name, record] : byName)
        if ((record->state == ViewState::Showing || record->state == ViewState::Hiding) && now + 1e-9 >= record->endsAt)
            finished.push_back(record);
    for (auto& record : finished) {
        if (record->state == ViewState::Showing) {
            // The state is set before the event is raised, so handlers already read the final
            // state.
            record->state = ViewState::Visible;
            record->shown.Raise();
        } else if (record->state == ViewState::Hiding) {
            record->state = ViewState::Hidden;
            std::erase_if(shownOrder, [&](auto& entry) { return entry == record; });
            record->hidden.Raise();
        }
    }
}

} // namespace Vantoro
