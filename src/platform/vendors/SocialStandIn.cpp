/*
 * Stands in for a provider's sign-in by asking for a name, and for some providers an e-mail, in a
 * dialog. A successful answer becomes an identity with a repeatable id, which is kept for Profile
 * and prefills the next dialog. Results come to the caller in a later game action, never from
 * within the call itself.
 */
#include "platform/vendors/StandInKits.h"

#include <QCryptographicHash>

namespace Vantoro::Platform {

namespace {

// The same provider and e-mail (or name, without one) give the same id.
std::string StableId(const QString& provider, const QString& key) {
    QByteArray digest = QCryptographicHash::hash((provider + ":" + key.toLower()).toUtf8(), QCryptographicHash::Sha256);
    // The first 24 hex digits are 12 bytes of the digest. The key is lowered before hashing, so
    // "Ann" and "ann" share an id, while another provider gives a different one.
    return digest.toHex().left(24).toStdString();
}

QString UserName() {
    QString user = qEnvironmentVariable("USER").trimmed();
    if (user.isEmpty())
        return QStringLiteral("Player");
    // Only the first letter is raised: "maria" becomes "Maria".
    return user.left(1).toUpper() + user.mid(1);
}

} // namespace

SocialStandIn::SocialStandIn(StandInDialogs& dialogs, QString provider, Asks asks, std::function<bool()> dialog)
    : dialogs(dialogs), provider(std::move(provider)), asks(asks), dialog(std::move(dialog)), lastName(UserName()),
      lastEmail(asks == Asks::NameAndEmail ? UserName().toLower() + "@example.com" : QString()) {}

void SocialStandIn::SignInSilently(std::function<void(SocialResult)> done) {
    // Fails without asking only when the dialog function is there and returns false; otherwise
    // this opens the same dialog as SignIn.
    if (dialog && !dialog()) {
        std::string error = "no " + provider.toStdString() + " account on this machine";
        DeliverToGame([done, error] { done(SocialResult{VendorOutcome::Failed, {}, error}); });
        return;
    }
    SignIn(std::move(done));
}

void SocialStandIn::SignIn(std::function<void(SocialResult)> done) {
    StandInQuestion question;
    question.heading = provider + " sign-in";
    question.message = "This stands in for the " + provider +
                       " sign-in of a phone. The identity given here goes to the local services, which take it as "
                       "it is.";
    question.labels = {QStringLiteral("Name")};
    question.texts = {lastName};
    if (asks == Asks::NameAndEmail) {
        question.labels << QStringLiteral("E-mail");
        question.texts << lastEmail;
    }
    question.success = QStringLiteral("Sign in");
    dialogs.Ask(question, [this, done](VendorOutcome outcome, QStringList texts) {
        // Cancelling or failing leaves an earlier identity held. The texts are read only after
        // this check, as a dialog that could not be made answers with none.
        if (outcome != VendorOutcome::Success) {
            done(SocialResult{outcome, {}, outcome == VendorOutcome::Failed ? "the sign-in failed" : ""});
            return;
        }
        QString name = texts.value(0), email = asks == Asks::NameAndEmail ? texts.value(1) : QString();
        if (name.isEmpty() && email.isEmpty()) {
            done(SocialResult{VendorOutcome::Failed, {}, "no identity was given"});
            return;
        }
        lastName = name;
        lastEmail = email;
        SocialIdentity person;
        // The e-mail decides the id when there is one, so changing only the name keeps the same
        // id.
        person.id = StableId(provider, email.isEmpty() ? name : email);
        person.name = name.toStdString();
        person.email = email.toStdString();
        held = person;
        done(SocialResult{VendorOutcome::Success, person, {}});
    });
}

void SocialStandIn::Profile(std::function<void(SocialResult)> done) {
    // The result is fixed now, so a sign-in that completes before the delivery does not change it.
    SocialResult result = held ? SocialResult{VendorOutcome::Success, *held, {}}
                               : SocialResult{VendorOutcome::Failed, {}, "no sign-in is held"};
    DeliverToGame([done, result] { done(result); });
}

} // namespace Vantoro::Platform
