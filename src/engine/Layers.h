#pragma once
// The project's layers. An object's layer is a number from 0 to 31 (Object::Layer); a layer mask is the set of
// such numbers as bits, which queries and the 2D physics' collision matrix take. Numbers get their names once, when
// the game starts or a scene is built, and keep them for the life of the process; layer 0 is "Default".
//
// A scene refers to its layers by name and turns them into numbers and masks here, so that a renumbering is one
// line in one place.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Vantoro {

using LayerMask = std::uint32_t;
constexpr int LAYER_COUNT = 32;
constexpr LayerMask ALL_LAYERS = 0xffffffffu;

namespace Layers {

// Gives a layer its name; a name that another number had moves to this one.
void Name(int layer, std::string name);
// The number of a named layer, or -1.
int Number(std::string_view name);
// The name of a layer, empty when it has none.
const std::string& NameOf(int layer);
// The mask of the named layers; a name no layer has adds nothing.
LayerMask Mask(std::initializer_list<std::string_view> names);

constexpr LayerMask Bit(int layer) {
    return layer >= 0 && layer < LAYER_COUNT ? LayerMask{1} << layer : 0;
}

} // namespace Layers

} // namespace Vantoro
