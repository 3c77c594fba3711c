#pragma once
// A screen's handles as a table: each row names a control below the screen's view and the field of the screen's
// record that holds it, so a screen's lookups read as data. A missing name stops the scene's build with that name.
//
//     Bind(node, home, {{"playOffline", &MainScreenUI::playOffline}, {"playerName", &MainScreenUI::playerName}});

#include "engine/Widgets.h"

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Vantoro::Scenes {

template <typename Screen>
struct Binding {
    std::string_view name;
    std::variant<Widget Screen::*, Label Screen::*, Button Screen::*, Image Screen::*, Slider Screen::*,
                 Toggle Screen::*, CanvasGroup Screen::*>
        field;
};

template <typename Screen>
void Bind(UiNode scope, Screen& screen, std::type_identity_t<std::initializer_list<Binding<Screen>>> table) {
    for (const Binding<Screen>& row : table)
        std::visit(
            [&]<typename Handle>(Handle Screen::*field) { screen.*field = Widget::Require<Handle>(scope, row.name); },
            row.field);
}

} // namespace Vantoro::Scenes
