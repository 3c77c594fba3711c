// A real socket.io client against the services, for their tests: node peer.mjs SCENARIO URL INPUT_JSON.
// It plays one scenario, prints one JSON line of what the test checks afterwards, and exits 0; on any surprise it
// prints the reason on standard error and exits 1.

import { io } from "socket.io-client";

const [scenario, url, inputText] = process.argv.slice(2);
const input = JSON.parse(inputText ?? "{}");
const GIVE_UP_MS = 15000;

setTimeout(() => fail("the scenario did not finish in time"), GIVE_UP_MS).unref();

function fail(reason) {
    console.error(`${scenario}: ${reason}`);
    process.exit(1);
}

function check(condition, reason) {
    if (!condition) fail(reason);
}

function same(actual, expected, what) {
    check(JSON.stringify(actual) === JSON.stringify(expected),
          `${what}: got ${JSON.stringify(actual)}, wanted ${JSON.stringify(expected)}`);
}

// A socket with every event it hears kept in order, to be waited for one at a time.
function connect() {
    const socket = io(url, { transports: ["websocket"], reconnectionDelay: 50, reconnectionDelayMax: 100 });
    socket.heard = [];
    socket.waiters = [];
    socket.hear = (event, data) => {
        socket.heard.push({ event, data });
        socket.waiters = socket.waiters.filter((waiter) => !waiter());
    };
    socket.onAny(socket.hear);
    return socket;
}

// The next event of that name not yet taken.
function next(socket, event) {
    return new Promise((resolve) => {
        const take = () => {
            const index = socket.heard.findIndex((entry) => entry.event === event);
            if (index < 0) return false;
            resolve(socket.heard.splice(index, 1)[0].data);
            return true;
        };
        if (!take()) socket.waiters.push(take);
    });
}

function ask(socket, event, data) {
    return socket.timeout(5000).emitWithAck(event, data);
}

async function signedIn(player) {
    const socket = connect();
    await next(socket, "open");
    check(socket.connected, "the socket is not connected when it hears open");
    same(await ask(socket, "makeOnline", { userId: player.id, token: player.token }), { status: true }, "makeOnline");
    return socket;
}

const scenarios = {
    // Presence and the quick chat, with a socket that loses its connection and says again who it is.
    async chat() {
        const a = await signedIn(input.a);
        const b = await signedIn(input.b);
        const unread = await next(a, "getUnmarkedMessage");
        // Every account starts with the operators' welcome, unread.
        same(unread.value, "1", "the unread count at sign-in");
        a.on("updateSocketIdNotify", () =>
            a.emit("updateSocketId", { userId: input.a.id, token: input.a.token }, (answer) => a.hear("updated", answer)));

        const stranger = connect();
        await next(stranger, "open");
        same((await ask(stranger, "makeOnline", { userId: input.a.id, token: "not-a-session" })).status, false,
             "a sign-in with a token that is no session");
        same((await ask(stranger, "sendChat", { to: input.b.id, isText: "True", index: "1" })).status, false,
             "chat from a socket that is not signed in");

        // A player of another match is no one's to chat with here.
        const c = await signedIn(input.c);
        same((await ask(c, "sendChat", { to: input.b.id, isText: "True", index: "1" })).status, false,
             "chat to a player of another match");
        same((await ask(b, "sendChat", { to: input.c.id, isText: "True", index: "1" })).status, false,
             "chat to a player who is not the opponent");

        same(await ask(a, "sendChat", { to: input.b.id, isText: "False", index: "4" }), { status: true }, "chat");
        same(await next(b, "receiveChat"), { from: input.a.id, to: input.b.id, index: 4, isText: false },
             "the chat as relayed");

        a.io.engine.close();
        same(await next(a, "updated"), { status: true }, "updateSocketId after connecting again");
        same(await ask(b, "sendChat", { to: input.a.id, isText: true, index: 12 }), { status: true }, "chat back");
        same(await next(a, "receiveChat"), { from: input.b.id, to: input.a.id, index: 12, isText: true },
             "the chat to the socket that came back");
        return { socketIds: [a.id, b.id] };
    },

    // The support chat: what waited, the read marks and the unread count, a message sent, and the diagnostics.
    async support() {
        const a = await signedIn(input.a);
        same((await next(a, "getUnmarkedMessage")).value, String(input.waiting.length), "the unread count");
        for (const id of input.waiting) {
            const message = await next(a, "receiveMessage");
            same([message._id, message.to, message.isRead], [id, input.a.id, false], "a message that waited");
        }
        const mark = { userId: input.a.id, token: input.a.token, lastMessageId: input.waiting[0] };
        same(await ask(a, "markRead", mark), { status: true }, "markRead");
        same((await next(a, "getUnmarkedMessage")).value, String(input.waiting.length - 1), "the count after a mark");
        same((await ask(a, "markRead", { ...mark, lastMessageId: "000000000000000000000000" })).status, false,
             "a mark of a message the player hasn't");

        const message = { to: input.admin, from: input.a.id, value: "My coins are gone", type: "1", token: input.a.token };
        const sent = await ask(a, "sendMessage", message);
        same([sent.status, sent.data.from, sent.data.to, sent.data.value, sent.data.type],
             [true, input.a.id, input.admin, "My coins are gone", 1], "the stored message");
        same((await ask(a, "sendMessage", { ...message, token: "stolen" })).status, false, "a message with a bad token");
        same((await ask(a, "sendMessage", { ...message, from: input.admin })).status, false, "a message in another's name");

        const record = { message: "login", email: "", apiUrl: "/v1/auth/login", requestTime: "1.0", responseTime: "1.2" };
        a.emit("sendLogs", record);
        same(await next(a, "receiveLogs"), record, "the load-test record handed back");
        same(await ask(a, "testEmit", { socketId: a.id }), { status: true }, "testEmit");
        return { sent: sent.data._id };
    },

    // The services ping and the client answers: the connection outlasts several intervals.
    async ping() {
        const socket = connect();
        await next(socket, "open");
        let pings = 0;
        socket.io.engine.on("packet", (packet) => { if (packet.type === "ping") pings++; });
        let dropped = false;
        socket.on("disconnect", () => { dropped = true; });
        await new Promise((resolve) => setTimeout(resolve, input.intervalMs * 4.5));
        check(!dropped && socket.connected, "the connection ended");
        check(pings >= 3, `only ${pings} pings came`);
        return { pings };
    },
};

check(scenario in scenarios, `there is no scenario ${scenario}`);
const result = await scenarios[scenario]();
console.log(JSON.stringify(result));
process.exit(0);
