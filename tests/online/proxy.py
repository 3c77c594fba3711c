"""A loopback TCP proxy that holds every piece of traffic, both ways, for a random time between two bounds before
passing it on, in order: a slow and jittery network between the game and the services, on this machine alone. With
no delay it only counts the bytes."""

import random
import socket
import threading
import time


class DelayProxy:
    def __init__(self, host, port, low, high, seed):
        self.target = (host, port)
        self.low, self.high = low, high
        self.chance = random.Random(seed)
        self.lock = threading.Lock()
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(64)
        self.port = self.listener.getsockname()[1]
        self.url = f"http://127.0.0.1:{self.port}"
        self.running = True
        self.sockets = []
        # Bytes passed on, both ways, over every connection.
        self.bytes = 0
        threading.Thread(target=self._accept, daemon=True).start()

    def _delay(self):
        with self.lock:
            return self.chance.uniform(self.low, self.high)

    def _accept(self):
        while self.running:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            try:
                server = socket.create_connection(self.target)
            except OSError:
                client.close()
                continue
            for one in (client, server):
                one.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            self.sockets += [client, server]
            self._pump(client, server)
            self._pump(server, client)

    def _pump(self, source, sink):
        """Reads from source; each piece leaves for sink at its own time, never before the piece before it."""
        pending = []
        ready = threading.Condition()
        state = {"open": True, "last": 0.0}

        def read():
            while True:
                try:
                    data = source.recv(65536)
                except OSError:
                    data = b""
                with ready:
                    if not data:
                        state["open"] = False
                    else:
                        due = max(time.monotonic() + self._delay(), state["last"])
                        state["last"] = due
                        pending.append((due, data))
                    ready.notify()
                if not data:
                    return

        def write():
            while True:
                with ready:
                    while not pending and state["open"]:
                        ready.wait()
                    if not pending:
                        break
                    due, data = pending[0]
                wait = due - time.monotonic()
                if wait > 0:
                    time.sleep(wait)
                with ready:
                    pending.pop(0)
                with self.lock:
                    self.bytes += len(data)
                try:
                    sink.sendall(data)
                except OSError:
                    break
            try:
                sink.shutdown(socket.SHUT_WR)
            except OSError:
                pass

        threading.Thread(target=read, daemon=True).start()
        threading.Thread(target=write, daemon=True).start()

    def cut(self):
        """Every connection through it ends at once, as a network that drops would end it; new ones still pass."""
        for one in self.sockets:
            try:
                one.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        self.sockets = []

    def stop(self):
        self.running = False
        self.listener.close()
        for one in self.sockets:
            try:
                one.close()
            except OSError:
                pass
