/*
 * Passes left-button presses, moves and releases to the engine as one pointer. The held flag marks
 * a press that has not ended yet, so that losing the grab can end it.
 */
#include "platform/window/PointerItem.h"

#include "engine/Engine.h"

#include <QMouseEvent>

namespace Vantoro::Platform {

namespace {

void Push(bool down, QPointF at) {
    // Input is dropped while no engine exists.
    if (Engine::Exists())
        Engine::Get().GetInput().PushPointer(down, {at.x(), at.y()});
}

} // namespace

PointerItem::PointerItem(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PointerItem::mousePressEvent(QMouseEvent* event) {
    held = true;
    last = event->scenePosition();
    Push(true, last);
    setKeepMouseGrab(true);
    event->accept();
}

void PointerItem::mouseMoveEvent(QMouseEvent* event) {
    last = event->scenePosition();
    if (Engine::Exists())
        Engine::Get().GetInput().PushPointerMove({last.x(), last.y()});
}

void PointerItem::mouseReleaseEvent(QMouseEvent* event) {
    held = false;
    setKeepMouseGrab(false);
    last = event->scenePosition();
    Push(false, last);
}

void PointerItem::mouseUngrabEvent() {
    // After an ordinary release held is already false, so an ungrab that follows it does not send
    // a second release.
    if (!held)
        return;
    held = false;
    setKeepMouseGrab(false);
    Push(false, last);
}

} // namespace Vantoro::Platform
