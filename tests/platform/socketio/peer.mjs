// A real socket.io server for the game's socket client: node peer.mjs. It prints "listening PORT", then one line
// for every event it hears ("heard NAME PAYLOAD"), and plays the part of the game's socket server: on every
// connection it says "open" and "updateSocketIdNotify"; the first login is answered by cutting the connection
// under the client, so the client has to come back; the login sent again after that is answered with a quick-chat
// message and an unread count. Its pings come every 300 ms, so a client that does not answer them is dropped.
// It ends by itself after 30 s, or when its standard input closes.

import { createServer } from "node:http";
import { Server } from "socket.io";

const http = createServer();
const io = new Server(http, { pingInterval: 300, pingTimeout: 400, transports: ["websocket"] });
let connections = 0;

io.on("connection", (socket) => {
    connections += 1;
    console.log(`connected ${connections}`);
    socket.emit("open", { sid: socket.id });
    socket.emit("updateSocketIdNotify", {});
    socket.onAny((event, payload) => {
        console.log(`heard ${event} ${JSON.stringify(payload)}`);
        if (event === "makeOnline" && connections === 1)
            setTimeout(() => socket.conn.close(), 600);
        if (event === "updateSocketId" && connections === 2) {
            socket.emit("receiveChat", { from: "ravi", to: payload.userId, index: 4, isText: false });
            socket.emit("receiveChat", { from: "ravi", to: payload.userId, index: "7", isText: "True" });
            socket.emit("getUnmarkedMessage", { type: 1, isRead: false, value: "120" });
        }
    });
});

http.listen(0, "127.0.0.1", () => console.log(`listening ${http.address().port}`));
const stop = () => { io.close(); process.exit(0); };
setTimeout(stop, 30000).unref();
process.stdin.on("end", stop);
process.stdin.resume();
