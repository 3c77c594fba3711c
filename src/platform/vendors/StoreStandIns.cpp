#include "platform/vendors/StandInKits.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace Vantoro::Platform {

void BillingStandIn::Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) {
    StandInQuestion question;
    question.heading = QStringLiteral("Store purchase");
    question.message =
        "This stands in for the store's billing. Nothing is paid.\n\nBuy " + QString::fromStdString(productId) + "?";
    question.success = QStringLiteral("Buy");
    dialogs.Ask(question, [productId, done](VendorOutcome outcome, QStringList) {
        PurchaseResult result{outcome, productId, {}, {}};
        if (outcome == VendorOutcome::Success)
            result.receipt = "stand-in-" + QString::number(QRandomGenerator::global()->generate64(), 16).toStdString();
        else if (outcome == VendorOutcome::Failed)
            result.error = "the purchase failed";
        done(result);
    });
}

void GalleryStandIn::PickImage(std::function<void(VendorOutcome, std::string)> done) {
    StandInQuestion question;
    question.heading = QStringLiteral("Gallery");
    question.message = QStringLiteral("This stands in for the phone's gallery: name a picture file.");
    question.labels = {QStringLiteral("Picture file")};
    question.texts = {QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/"};
    question.success = QStringLiteral("Choose");
    dialogs.Ask(question, [done](VendorOutcome outcome, QStringList texts) {
        QString path = texts.value(0);
        if (outcome == VendorOutcome::Success && !QFileInfo(path).isFile()) {
            done(VendorOutcome::Failed, {});
            return;
        }
        done(outcome, outcome == VendorOutcome::Success ? path.toStdString() : std::string());
    });
}

void ShareStandIn::Share(const std::string& text, const std::string& imagePath,
                         std::function<void(VendorOutcome)> done) {
    StandInQuestion question;
    question.heading = QStringLiteral("Share");
    question.message =
        "This stands in for the phone's share sheet. Nothing leaves this machine.\n\n" + QString::fromStdString(text) +
        (imagePath.empty() ? QString() : "\n\n" + QFileInfo(QString::fromStdString(imagePath)).fileName());
    question.success = QStringLiteral("Share");
    dialogs.Ask(question, [done](VendorOutcome outcome, QStringList) { done(outcome); });
}

} // namespace Vantoro::Platform
