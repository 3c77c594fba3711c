#pragma once
// The widget port over Qt Quick: nodes are QML objects, found by objectName below the active scene's root item.

#include "engine/Ui.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <unordered_map>

class QQmlEngine;
class QQuickItem;

namespace Vantoro::Platform {

class QuickUi : public UiPort {
public:
    QuickUi(QQmlEngine& qml, QQuickItem& host, QString uiFolder, QString assetsFolder, bool backgroundLoads);
    ~QuickUi() override;

    std::unique_ptr<UiPreparation> Prepare(const std::string& viewFile, bool background) override;
    UiNode Activate(UiPreparation& preparation) override;
    void Deactivate(UiNode root) override;
    UiNode Find(UiNode scope, std::string_view name) override;
    std::vector<UiNode> Children(UiNode node) override;
    std::vector<UiNode> WithProperty(UiNode node, std::string_view property) override;
    std::string NameOf(UiNode node) override;
    UiValue Get(UiNode node, std::string_view property) override;
    void Set(UiNode node, std::string_view property, const UiValue& value) override;
    UiValue Call(UiNode node, std::string_view method, const std::vector<UiValue>& arguments) override;
    Subscription Connect(UiNode node, std::string_view signal, std::function<void()> handler) override;
    UiNode Instantiate(UiNode templateNode, UiNode parent) override;
    void Release(UiNode node) override;
    Rect Bounds(UiNode node) override;
    bool CaptureScreen(Texture& into) override;

    QObject* ObjectOf(UiNode node) const;
    UiNode IdOf(QObject* object);
    QQuickItem* Root() const;
    // An art path below assets/ as a URL; addresses with a scheme pass unchanged.
    QString ResolveSource(const QString& source) const;
    // A family name as it is, or the family of a font file, loaded on first use.
    QString FontFamily(const QString& familyOrFile);

private:
    QQmlEngine& qml;
    QQuickItem& host;
    QString uiFolder;
    QString assetsFolder;
    bool backgroundLoads;
    QPointer<QQuickItem> root;
    // Ties the bookkeeping connections to this port's life: items outliving it must not call back into it.
    QObject context;
    std::unordered_map<UiNode, QPointer<QObject>> nodes;
    std::unordered_map<QObject*, UiNode> ids;
    std::map<QString, QString> fontFiles;
    UiNode nextId = 1;
};

} // namespace Vantoro::Platform
