/*
 * Answers purchases, gallery picks and shares by asking the player. Each method fills a
 * StandInQuestion, passes it to the shared dialogs and, in the callback, turns the outcome into
 * its port's kind of result and calls done. The gallery first draws a sample picture, so that its
 * question has a file to offer.
 */
#include "engine/Files.h"
#include "platform/vendors/StandInKits.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSvgRenderer>

namespace Vantoro::Platform {

void BillingStandIn::Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) {
    StandInQuestion question;
    question.heading = QStringLiteral("Store purchase");
    question.message =
        "This stands in for the store's billing. Nothing is paid.\n\nBuy " + QString::fromStdString(productId) + "?";
    question.success = QStringLiteral("Buy");
    // productId and done are captured by value, so the answer does not depend on the caller's
    // string still existing.
    dialogs.Ask(question, [productId, done](VendorOutcome outcome, QStringList) {
        PurchaseResult result{outcome, productId, {}, {}};
        // The receipt is a random 64-bit number in hexadecimal, so two purchases of one product
        // can be told apart. A cancel leaves both receipt and error empty.
        if (outcome == VendorOutcome::Success)
            result.receipt = "stand-in-" + QString::number(QRandomGenerator::global()->generate64(), 16).toStdString();
        else if (outcome == VendorOutcome::Failed)
            result.error = "the purchase failed";
        done(result);
    });
}

namespace {

// A photo for the gallery to offer: one of the game's faces drawn on a coloured ground, as a PNG in the cache, so
// that a picture can be chosen without typing. Empty when it can't be drawn.
QString SamplePhoto() {
    // A number from 0 to 7. It also names the PNG, so repeated picks overwrite at most eight
    // files.
    int face = static_cast<int>(QRandomGenerator::global()->bounded(8));
    QString art =
        QString::fromStdString(Files::AssetsFolder()) + "/ui/avatars/avatar_" + QString::number(face) + ".svg";
    QSvgRenderer renderer(art);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/stand-in-gallery";
    if (!renderer.isValid() || !QDir().mkpath(folder))
        return {};
    QImage photo(512, 512, QImage::Format_ARGB32);
    photo.fill(QColor::fromHsv(static_cast<int>(QRandomGenerator::global()->bounded(360)), 120, 200));
    QPainter painter(&photo);
    // 448 of 512 pixels leaves a margin of 32 on each side.
    renderer.render(&painter, QRectF(32, 32, 448, 448));
    painter.end();
    QString path = folder + "/photo_" + QString::number(face) + ".png";
    return photo.save(path) ? path : QString();
}

} // namespace

void GalleryStandIn::PickImage(std::function<void(VendorOutcome, std::string)> done) {
    StandInQuestion question;
    question.heading = QStringLiteral("Gallery");
    question.message = QStringLiteral("This stands in for the phone's gallery: name a picture file, or choose the "
                                      "photo it offers.");
    question.labels = {QStringLiteral("Picture file")};
    QString offered = SamplePhoto();
    // Without a sample the text starts as the pictures folder and a slash, ready for a file name.
    question.texts = {offered.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/"
                                        : offered};
    question.success = QStringLiteral("Choose");
    dialogs.Ask(question, [done](VendorOutcome outcome, QStringList texts) {
        QString path = texts.value(0);
        // The player may have edited the path, so a folder, a missing file or an empty text turns
        // success into failure here.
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
    // Of the picture, the message shows the file name without its folder.
    question.message =
        "This stands in for the phone's share sheet. Nothing leaves this machine.\n\n" + QString::fromStdString(text) +
        (imagePath.empty() ? QString() : "\n\n" + QFileInfo(QString::fromStdString(imagePath)).fileName());
    question.success = QStringLiteral("Share");
    dialogs.Ask(question, [done](VendorOutcome outcome, QStringList) { done(outcome); });
}

} // namespace Vantoro::Platform
