"""A phone that is not the game: a guest account over REST and a connection to the room service, driven by a test
to do what the game never does. It speaks the room protocol over a WebSocket of its own, written here on the
standard library alone."""

import base64
import json
import os
import socket
import struct
import time
import urllib.request


class WebSocket:
    """A client WebSocket for text messages: masked frames out, whole frames in."""

    def __init__(self, port, path):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=10)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {path} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n")
                          .encode())
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.sock.recv(1)
            if not chunk:
                raise RuntimeError("the services closed the WebSocket before its handshake")
            head += chunk
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise RuntimeError(f"no WebSocket: {head!r}")
        self.buffer = b""

    def send(self, text):
        payload = text.encode()
        mask = os.urandom(4)
        length = len(payload)
        header = bytes([0x81])
        if length < 126:
            header += bytes([0x80 | length])
        elif length < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", length)
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", length)
        masked = bytes(byte ^ mask[i % 4] for i, byte in enumerate(payload))
        self.sock.sendall(header + mask + masked)

    def _take(self, count):
        while len(self.buffer) < count:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise ConnectionError("the services closed the WebSocket")
            self.buffer += chunk
        taken, self.buffer = self.buffer[:count], self.buffer[count:]
        return taken

    def receive(self, timeout):
        """The next text, or None when nothing came in time."""
        self.sock.settimeout(timeout)
        try:
            first, second = self._take(2)
        except socket.timeout:
            return None
        self.sock.settimeout(10)
        length = second & 0x7F
        if length == 126:
            length = struct.unpack(">H", self._take(2))[0]
        elif length == 127:
            length = struct.unpack(">Q", self._take(8))[0]
        payload = self._take(length)
        if first & 0x0F == 0x8:
            raise ConnectionError("the services closed the WebSocket")
        return payload.decode()

    def close(self):
        self.sock.close()


def request(url, method, path, body=None, token=None):
    data = json.dumps(body).encode() if body is not None else None
    headers = {"content-type": "application/json"}
    if token:
        headers["authorization"] = token
    with urllib.request.urlopen(urllib.request.Request(url + path, data, headers, method=method), timeout=10) as reply:
        return json.loads(reply.read())


class FakePhone:
    """A guest account of its own, and its room connection once connected."""

    def __init__(self, services, device):
        self.url, self.port = services.url, services.port
        signed = request(self.url, "POST", "/v1/auth/socialLogin",
                         {"name": device, "socialId": device, "imageUrl": "", "deviceToken": "", "loginType": 3,
                          "deviceType": 1})["data"]
        self.id, self.token = signed["user"]["_id"], signed["sessionToken"]
        self.socket = None
        self.heard = []

    def coins(self):
        return request(self.url, "GET", f"/v1/game/get_user_data/{self.id}", token=self.token)["currentGold"]

    def pay(self, amount):
        """What the game does when a match starts: the client owns its balance, and uploads it."""
        request(self.url, "PUT", "/v1/auth/update_user", {"currentGold": self.coins() - amount}, self.token)

    def find_match(self, mode, table):
        return request(self.url, "GET", f"/v2/game/find_match/{mode}/{table}", token=self.token)["data"]

    def connect(self, user_id=None):
        self.socket = WebSocket(self.port, "/rooms")
        self.send(op="connect", userId=user_id or self.id, version="1", nickname="Zed")
        self.expect("master")

    def send(self, **message):
        self.socket.send(json.dumps(message))

    def call(self, name, args=(), to="others", buffered=False):
        self.send(op="call", name=name, args=list(args), to=to, buffered=buffered)

    def join(self, room, op="joinOrCreate", published_id=None):
        """Joins as the game does, publishing a server id (its own unless told otherwise)."""
        options = {"publishUserId": True, "visible": False, "maxPlayers": 2, "playerTtl": 20000}
        self.send(op=op, room=room, options=options,
                  playerProperties={"PlayerServerId": published_id or self.id, "PlayerName": "Zed"})
        return self.expect("joined", "joinFailed")

    def expect(self, *ops, limit=20):
        """The next message of one of those ops; the others on the way are kept in heard."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            text = self.socket.receive(max(0.05, deadline - time.monotonic()))
            if text is None:
                continue
            message = json.loads(text)
            self.heard.append(message)
            if message.get("op") in ops:
                return message
        raise RuntimeError(f"the fake phone heard no {ops} in {limit} s: {self.heard[-5:]}")

    def calls_heard(self, name):
        return [message for message in self.heard if message.get("op") == "call" and message.get("name") == name]

    def listen(self, seconds):
        """Takes in what comes for a while, answering nothing; the pings keep it in its room."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.send(op="ping")
            text = self.socket.receive(min(1.0, max(0.05, deadline - time.monotonic())))
            if text is not None:
                self.heard.append(json.loads(text))

    def close(self):
        if self.socket:
            self.socket.close()
