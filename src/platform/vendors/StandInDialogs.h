#pragma once
// The stand-ins' one dialog, ui/vendors/StandInDialog.qml, and the banner strip, placed over the game.

#include "engine/Vendors.h"

#include <QDir>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace Vantoro::Platform {

struct StandInQuestion {
    QString heading;
    QString message;
    // Up to two fields, each a label and the text it starts with.
    QStringList labels;
    QStringList texts;
    QString success = QStringLiteral("Succeed");
    QString cancel = QStringLiteral("Cancel");
    QString failure = QStringLiteral("Fail");
};

// Runs a posted action at the engine's next input step, when there is an engine.
void DeliverToGame(std::function<void()> action);

class StandInDialogs {
public:
    StandInDialogs(QQmlEngine& qml, QQuickItem& host, QString uiFolder);
    ~StandInDialogs();

    // Opens a dialog; the answer (the choice and the fields' texts) comes to the game once.
    void Ask(const StandInQuestion& question, std::function<void(VendorOutcome, QStringList)> answer);
    // A banner strip at the bottom, made on first use.
    void ShowBanner(bool shown);

private:
    QQuickItem* Create(std::unique_ptr<QQmlComponent>& component, const char* file);

    QQmlEngine& qml;
    QPointer<QQuickItem> host;
    QDir folder;
    std::unique_ptr<QQmlComponent> dialog;
    std::unique_ptr<QQmlComponent> bannerComponent;
    QPointer<QQuickItem> banner;
};

} // namespace Vantoro::Platform
