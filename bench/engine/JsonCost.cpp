// What the record reader and writer cost on a long reply: an object of 100,000 keys (about 1.1 MB), read into a
// record whose envelope fields come after them, and written back as text. Both are linear in the text, so the
// figures for 50,000 and 200,000 keys are printed beside them for reading: half and twice the time.
// Target: a reply of 100,000 keys read, and written, in at most 50 ms each.

#include "engine/Record.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace Vantoro;

namespace {

struct Reply {
    int statusCode = 0;
    std::string message;
    bool status = false;
    std::string type;
    Json data;
    VANTORO_RECORD(Reply, statusCode, message, status, type, data)
};

// {"k0":0,...,"data":{"d0":0,...},"statusCode":200,...}: half the keys unknown to the record, half in its data.
std::string LongReply(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys / 2; ++i)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i % 10) + ",";
    text += "\"data\":{";
    for (int i = 0; i < keys / 2; ++i)
        text += (i ? ",\"d" : "\"d") + std::to_string(i) + "\":" + std::to_string(i % 10);
    text += R"(},"statusCode":200,"message":"ok","status":true,"type":""})";
    return text;
}

template <typename Work>
double MedianMs(Work work) {
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main() {
    for (int keys : {50'000, 100'000, 200'000}) {
        std::string text = LongReply(keys);
        std::optional<Reply> reply;
        double read = MedianMs([&] { reply = ReadRecord<Reply>(text); });
        if (!reply || reply->statusCode != 200 || reply->data.Size() != static_cast<std::size_t>(keys / 2)) {
            std::printf("the reply of %d keys did not read\n", keys);
            return 1;
        }
        std::string written;
        double write = MedianMs([&] { written = ToText(*reply); });
        std::printf("a reply of %d keys (%.0f kB): read %.1f ms, written %.1f ms%s\n", keys, text.size() / 1000.0, read,
                    write, keys == 100'000 ? " (target: at most 50 ms each)" : "");
    }
    return 0;
}
