/*
 * Looks a command up by name in one table, checks its argument count and runs it on a freshly
 * opened database. RunCommand does this and packs the database, the words and the two streams into
 * a Context, which is all that a command sees. Commands refuse bad input either by throwing
 * BadInput, which RunCommand prints, or by writing to err and returning 1 themselves. Nothing is
 * kept between two runs except what a command writes to the database.
 */
#include "server/Operator.h"

#include "server/Accounts.h"
#include "server/CommandLine.h"
#include "server/Config.h"
#include "server/LoadTestLogs.h"
#include "server/Push.h"
#include "server/Services.h"
#include "server/Support.h"
#include "server/Tournaments.h"

#include <charconv>
#include <functional>
#include <map>

namespace Vantoro::Services {

namespace {

// Holds references only, so it must not outlive the RunCommand call whose locals it points to.
struct Context {
    Database& database;
    const std::vector<std::string>& words; // the command's arguments, without its name
    std::ostream& out;
    std::ostream& err;
};

using Command = std::function<int(Context&)>;

// The count is checked before run is called, so a command may index words up to it without a check
// of its own.
struct Entry {
    std::size_t arguments; // how many the command takes; SIZE_MAX: at least one
    Command run;
};

// Turns what the operator typed into an account id. An unknown name throws BadInput, which ends
// the command with status 1, so callers can use the result at once.
std::string Account(Context& context, const std::string& who) {
    auto id = Accounts::Find(context.database, who);
    if (!id)
        throw BadInput("no account is called " + who);
    return *id;
}

// Any state other than Active and Banned reads as deleted.
const char* StateName(AccountState state) {
    switch (state) {
    case AccountState::Active: return "active";
    case AccountState::Banned: return "banned";
    default: return "deleted";
    }
}

// Shared by ban, unban and delete. Deletion is final: once an account is Deleted, all three refuse
// with status 1, so unban can't bring it back. Banning a banned account isn't refused; it sets the
// same state again.
int ChangeState(Context& context, AccountState state) {
    std::string id = Account(context, context.words[0]);
    if (Accounts::State(context.database, id) == AccountState::Deleted) {
        context.err << context.words[0] << " is deleted already\n";
        return 1;
    }
    Accounts::SetState(context.database, id, state);
    context.out << context.words[0] << " (" << id << ") is " << StateName(state) << "\n";
    return 0;
}

// The key is the word typed on the command line. An entry pairs the exact argument count with the
// code to run; "push" alone has SIZE_MAX, as it takes a target and then as many data pairs as
// wanted.
const std::map<std::string, Entry> COMMANDS = {
    {"users",
     {0,
      [](Context& context) {
          for (const auto& account : Accounts::List(context.database))
              context.out << account.id << "  " << account.userName << "  " << StateName(account.state) << "  "
                          << account.coins << " coins  " << (account.email.empty() ? "-" : account.email) << "  "
                          << account.name << "\n";
          return 0;
      }}},
    {"ban", {1, [](Context& context) { return ChangeState(context, AccountState::Banned); }}},
    {"unban", {1, [](Context& context) { return ChangeState(context, AccountState::Active); }}},
    {"delete", {1, [](Context& context) { return ChangeState(context, AccountState::Deleted); }}},
    {"set-password",
     {2,
      [](Context& context) {
          std::string id = Account(context, context.words[0]);
          Accounts::SetPassword(context.database, id, context.words[1]);
          context.out << "the password of " << context.words[0] << " is set\n";
          return 0;
      }}},
    {"config",
     {0,
      [](Context& context) {
          for (const auto& [key, value] : Config::Values(context.database))
              context.out << key << " = " << value << "\n";
          // The billboard is read and set through its own calls, apart from the keyed values
          // above.
          context.out << "billboard = " << Config::Billboard(context.database) << "\n";
          return 0;
      }}},
    {"set-config",
     {2,
      [](Context& context) {
          // Config::Set reports a refusal as a returned text instead of throwing, so it is printed
          // here and turned into status 1.
          if (auto problem = Config::Set(context.database, context.words[0], context.words[1])) {
              context.err << *problem << "\n";
              return 1;
          }
          context.out << context.words[0] << " is set\n";
          return 0;
      }}},
    {"set-billboard",
     {1,
      [](Context& context) {
          Config::SetBillboard(context.database, context.words[0]);
          context.out << "the billboard is set\n";
          return 0;
      }}},
    {"end-tournament",
     {1,
      [](Context& context) {
          const std::string& mode = context.words[0];
          // The mode is compared as text, so "01" is refused as well. After this check whatever
          // isn't "1" must be "2", which the choice below relies on.
          if (mode != "1" && mode != "2")
              throw BadInput("the tournament mode is 1 (one against one) or 2 (pro)");
          std::string ended = Tournaments::EndNow(context.database, mode == "1" ? 1 : 2);
          context.out << "tournament " << ended << " has ended; the next one has started\n";
          return 0;
      }}},
    {"set-topic",
     {2,
      [](Context& context) {
          const std::string& choice = context.words[1];
          if (choice != "on" && choice != "off")
              throw BadInput("a topic is on or off");
          // This changes the topic's flag in push_topics only; subscriptions that devices already
          // hold stay as they are.
          Push::SetTopic(context.database, context.words[0], choice == "on");
          context.out << "signed-in devices will " << (choice == "on" ? "join " : "leave ") << context.words[0] << "\n";
          return 0;
      }}},
    {"support",
     {1,
      [](Context& context) {
          std::string id = Account(context, context.words[0]);
          int total = 0;
          for (const Json& message : Support::Page(context.database, id, 0, total)) {
              // The operator's messages say whether the player has read them.
              const char* who = message["from"] == id           ? "player          "
                                : message["isRead"].get<bool>() ? "operator, read  "
                                                                : "operator        ";
              // The three labels are padded to the same 16 characters, so that the message texts
              // line up.
              context.out << message["createdAt"].get<std::string>() << "  " << who
                          << message["value"].get<std::string>() << "\n";
          }
          return 0;
      }}},
    {"reply",
     {2,
      [](Context& context) {
          std::string id = Account(context, context.words[0]);
          const std::string& text = context.words[1];
          // The length is counted with Characters, not with the string's size, which would count
          // bytes and so refuse shorter texts in scripts that need several bytes a letter.
          if (text.empty() || Characters(text) > Support::MAX_TEXT)
              throw BadInput("a reply has 1 to " + std::to_string(Support::MAX_TEXT) + " characters");
          Support::Store(context.database, id, Support::OPERATOR_ID, id, text, Support::TEXT);
          context.out << "the reply to " << context.words[0] << " is sent\n";
          return 0;
      }}},
    {"load-logs",
     {1,
      [](Context& context) {
          std::int64_t after = 0;
          const std::string& word = context.words[0];
          // from_chars stops at the first character that isn't part of the number, so the check
          // below also wants the whole word used up: "12x" stops at the x and is refused. An empty
          // word, "+5" or a number too large for 64 bits sets the error, and "-5" parses but is
          // below 0.
          auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), after);
          if (error != std::errc() || end != word.data() + word.size() || after < 0)
              throw BadInput("the records are counted from a sequence number, 0 or more");
          // dump writes a record without line breaks, so each line of the output is one whole JSON
          // object.
          for (const Json& record : LoadTestLogs::After(context.database, after))
              context.out << record.dump() << "\n";
          return 0;
      }}},
    {"push",
     {SIZE_MAX,
      [](Context& context) {
          PushData data;
          // Word 0 is the target, so the pairs start at 1. With no pairs the data stays empty and
          // an empty object is pushed.
          for (std::size_t i = 1; i < context.words.size(); ++i) {
              // The first equals sign splits the pair: "a=b=c" gives the key "a" and the value
              // "b=c". "a=" is a key with an empty value, while "=b" has no key and is refused. A
              // key given twice keeps its last value.
              auto equals = context.words[i].find('=');
              if (equals == std::string::npos || equals == 0)
                  throw BadInput("push data is given as KEY=VALUE, not " + context.words[i]);
              data[context.words[i].substr(0, equals)] = context.words[i].substr(equals + 1);
          }
          const std::string& target = context.words[0];
          int devices = 0;
          // The numbers passed to substr are the lengths of the prefixes: 6 for "topic:", 7 for
          // "device:" and 5 for "user:". Only a user goes through Account, so an unknown one
          // throws, while an unknown device just counts as 0.
          if (target.starts_with("topic:")) {
              devices = Push::QueueForTopic(context.database, target.substr(6), data);
          } else if (target.starts_with("device:")) {
              devices = Push::QueueForDevice(context.database, target.substr(7), data) ? 1 : 0;
          } else if (target.starts_with("user:")) {
              devices = Push::QueueForUser(context.database, Account(context, target.substr(5)), data);
          } else {
              throw BadInput("the target is topic:NAME, user:USER or device:TOKEN");
          }
          context.out << "queued for " << devices << (devices == 1 ? " device\n" : " devices\n");
          // Queueing for nobody, such as a topic without subscribers, gives status 1, so that a
          // script can tell it from a push that was queued.
          return devices > 0 ? 0 : 1;
      }}},
};

} // namespace

// The command must hold at least its name: at(0) throws on an empty list, and that happens outside
// the try below.
int RunCommand(const std::filesystem::path& dataDir, const std::vector<std::string>& command, std::ostream& out,
               std::ostream& err) {
    auto found = COMMANDS.find(command.at(0));
    std::vector<std::string> words(command.begin() + 1, command.end());
    bool fits = found != COMMANDS.end() &&
                (found->second.arguments == SIZE_MAX ? !words.empty() : words.size() == found->second.arguments);
    // Misuse is answered before the database is opened, so a mistyped command never touches the
    // data folder.
    if (!fits) {
        err << (found == COMMANDS.end() ? "unknown command " : "wrong arguments for ") << command[0] << "\n\n" << USAGE;
        return 2;
    }
    try {
        auto database = OpenData(dataDir.empty() ? DefaultDataDir() : dataDir);
        Context context{*database, words, out, err};
        return found->second.run(context);
    } catch (const BadInput& bad) {
        // A refusal's text is meant for the operator and is printed as it is. Other failures get
        // the prefix below, which marks them as trouble in the services and not in the input.
        err << bad.what() << "\n";
        return 1;
    } catch (const std::exception& failure) {
        err << "services: " << failure.what() << "\n";
        return 1;
    }
}

} // namespace Vantoro::Services
