#include "pool/kit/KitObjects.h"

#include "core/Constants.h"
#include "engine/Physics3D.h"
#include "engine/Render3D.h"
#include "pool/kit/MenuController.h"

namespace Cuewright {

using namespace Vantoro;

namespace {

void PutOnLayer(Object& object, int layer) {
    object.SetLayer(layer);
    for (auto& child : object.Children())
        PutOnLayer(*child, layer);
}

} // namespace

void GuiCamera::Wake() {
    if (MenuController* controller = MenuControllerGenerator::controller)
        controller->guiCamera = GetObject().GetComponent<Camera3D>();
}

void GuiObjects::Wake() {
    if (!MenuControllerGenerator::controller || screenHeight <= 0 || editorScreenHeight <= 0)
        return;
    float stretch = (screenWidth / screenHeight) / (editorScreenWidth / editorScreenHeight);
    for (auto& child : GetObject().Children()) {
        Vec3 at = child->LocalPosition();
        child->SetLocalPosition({at.x * stretch, at.y, at.z});
    }
    if (world)
        PutOnLayer(GetObject(), world->Layer(std::string(Vantoro::Constants::GUI_LAYER)));
}

void LayerManager::Wake() {
    if (!world)
        return;
    int layer = world->Layer(layerName);
    if (auto* camera = GetObject().GetComponent<Camera3D>()) {
        // The interface camera shows its layer alone; any other leaves it out of what it already shows.
        cullingMask = 1u << layer;
        camera->cullingMask = isGUICamera ? cullingMask : camera->cullingMask & ~cullingMask;
        return;
    }
    GetObject().SetLayer(layer);
}

void Debuger::Update() {
    // Six empty lines keep it clear of the panels at the top.
    text.SetText(debugSTR.empty() ? std::string() : "\n\n\n\n\n\n" + debugSTR);
}

} // namespace Cuewright
