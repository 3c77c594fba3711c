#pragma once
// A QML item whose presses are the player's finger in the world: each press, move and release goes to the engine's
// input as the one pointer, in window coordinates. The item keeps a press it took, and a press another item takes
// away anyway still ends, where the finger was last seen: otherwise the game would think it held for ever.

#include <QPointF>
#include <QQuickItem>

namespace Vantoro::Platform {

class PointerItem : public QQuickItem {
    Q_OBJECT
public:
    explicit PointerItem(QQuickItem* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    bool held = false;
    QPointF last;
};

} // namespace Vantoro::Platform
