#include "platform/vendors/StandInDialogs.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace Vantoro::Platform {

namespace {

// Hears the dialog's one choice and hands it, with the fields, to the game.
// The dialog's signal carries its fields: the relay never reads the dialog, which the script destroys once it has
// faded out and may be on its way out when the signal comes.
class ChoiceRelay : public QObject {
    Q_OBJECT
public:
    ChoiceRelay(QQuickItem* dialog, std::function<void(VendorOutcome, QStringList)> answer)
        : QObject(dialog), answer(std::move(answer)) {}

public Q_SLOTS:
    void Chosen(const QString& outcome, const QString& first, const QString& second) {
        VendorOutcome result = outcome == QStringLiteral("success")  ? VendorOutcome::Success
                               : outcome == QStringLiteral("cancel") ? VendorOutcome::Cancelled
                                                                     : VendorOutcome::Failed;
        QStringList texts = {first.trimmed(), second.trimmed()};
        auto call = std::exchange(answer, {});
        if (call)
            DeliverToGame([call, result, texts] { call(result, texts); });
    }

private:
    std::function<void(VendorOutcome, QStringList)> answer;
};

} // namespace

void DeliverToGame(std::function<void()> action) {
    if (Engine::Exists())
        Engine::Get().Post(std::move(action));
}

StandInDialogs::StandInDialogs(QQmlEngine& qml, QQuickItem& host, QString uiFolder)
    : qml(qml), host(&host), folder(QDir(uiFolder).filePath(QStringLiteral("vendors"))) {}

StandInDialogs::~StandInDialogs() = default;

QQuickItem* StandInDialogs::Create(std::unique_ptr<QQmlComponent>& made, const char* file) {
    if (!host)
        return nullptr;
    // Compiled when first asked for: most starts show no dialog, and the first picture need not wait for one.
    if (!made)
        made = std::make_unique<QQmlComponent>(&qml, QUrl::fromLocalFile(folder.filePath(QString::fromUtf8(file))));
    QQmlComponent& component = *made;
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(qml.rootContext()));
    if (!item) {
        Log::Error("A stand-in dialog could not be made: {0}", component.errorString().toStdString());
        return nullptr;
    }
    item->setParent(host.data());
    item->setParentItem(host.data());
    return item;
}

void StandInDialogs::Ask(const StandInQuestion& question, std::function<void(VendorOutcome, QStringList)> answer) {
    QQuickItem* item = Create(dialog, "StandInDialog.qml");
    if (!item) {
        DeliverToGame([answer] { answer(VendorOutcome::Failed, {}); });
        return;
    }
    dialog->completeCreate();
    // The dialog destroys itself once it has faded out after the answer.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
    item->setProperty("heading", question.heading);
    item->setProperty("message", question.message);
    item->setProperty("firstLabel", question.labels.value(0));
    item->setProperty("firstText", question.texts.value(0));
    item->setProperty("secondLabel", question.labels.value(1));
    item->setProperty("secondText", question.texts.value(1));
    item->setProperty("successText", question.success);
    item->setProperty("cancelText", question.cancel);
    item->setProperty("failureText", question.failure);
    auto* relay = new ChoiceRelay(item, std::move(answer));
    QObject::connect(item, SIGNAL(chosen(QString, QString, QString)), relay, SLOT(Chosen(QString, QString, QString)));
}

void StandInDialogs::ShowBanner(bool shown) {
    if (!banner && shown) {
        banner = Create(bannerComponent, "StandInBanner.qml");
        if (banner)
            bannerComponent->completeCreate();
    }
    if (banner)
        banner->setVisible(shown);
}

} // namespace Vantoro::Platform

#include "StandInDialogs.moc"
