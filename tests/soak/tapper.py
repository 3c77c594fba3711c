"""A seeded random tapper over both games, on the real local services.

    python3 tapper.py SERVICES DRIVE [--actions N] [--run N] [--workers N] [--seed N] [--only GAME:SEED]
                                     [--loader-limit SECONDS]

Each run starts a game under the driver (carrom and pool by turns) with a data folder of its own, against one
services process for the whole tapper, and plays N random actions: taps on whatever the driver lists as tappable
now, text typed into the inputs shown, the keys, drags across the window, waits, and the device losing and getting
back its focus and its network. A run fails when the game ends or stops answering, when its log holds a sanitizer
report, when it exits with an error, or when a loader stays up for more than 30 s of game time (or --loader-limit)
while the device has its focus and network, no vendor's dialog waits for the player, and the services answer. A
failure prints the run's game and seed (`--only GAME:SEED` repeats it), the screen, the last actions, and where
every command sent is kept.

It ends with "N actions in N s, N failures".
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "online"))
from drive import Drive, Services  # noqa: E402

# Game seconds. The longest a loader may cover the screen while the services answer: each request a loader waits for
# is answered by the local services in well under a second, so this leaves room for a slow, loaded machine.
LOADER_LIMIT = 30
# Game time runs at up to this many times real time, so that a slow machine's services still answer within the
# limit above in game time.
SPEED = 8
LOADERS = {"loaderScreen", "loaderScreenTransparent"}
# Window pixels, as each game opens its window.
WINDOWS = {"carrom": (540, 960), "pool": (960, 640)}
SCENES = {"carrom": None, "pool": "Pool"}
# The last actions a failure prints.
TAIL = 30
# What a player might type: names, numbers, scripts the game lays out, markup it must not obey, and too much.
TEXTS = ["Asha", "player 2", "12345", "0", "-1", "a@b.c", "x" * 200, "<b>bold</b>", "{0}", "%s%n", "नमस्ते",
         "مرحبا", "😀🎯", "  ", "'; drop table users; --"]
SANITIZER_MARKS = ["ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehavior"]


class Failure(Exception):
    pass


def services_answer(url):
    try:
        with urllib.request.urlopen(url + "/v1/config", timeout=5) as reply:
            return reply.status == 200
    except OSError:
        return False


def sanitizer_report(path):
    """The sanitizer report in a log, introduced as such, or the log's end when there is none."""
    with open(path, errors="replace") as log:
        text = log.read()
    for mark in SANITIZER_MARKS:
        at = text.find(mark)
        if at >= 0:
            return f"a sanitizer report in {path}:\n{text[max(0, at - 200):at + 3000]}"
    return text[-3000:]


class Run:
    """One game under the driver, tapped at random from one seed."""

    def __init__(self, game, seed, actions, context):
        self.game, self.seed, self.actions = game, seed, actions
        self.context = context
        self.random = random.Random(f"{game}:{seed}")
        # The actions, and every command sent, which the driver can be given again to replay the run.
        self.log, self.commands = [], []
        self.network = self.focus = True
        self.loader_since = None
        self.views, self.texts = [], []
        # Every view the run has seen, to show how far it wandered.
        self.seen = set()
        self.folder = os.path.join(context["folder"], f"{game}-{seed}")
        self.drive = Drive(context["drive"], context["url"], self.folder, SPEED, seed, f"{game}:{seed}",
                           SCENES[game])

    def command(self, line, timeout=300):
        """Runs a command; an action is logged, with its error, and a question is not."""
        self.commands.append(line)
        answer = self.drive.run(line, timeout)
        if line != "tappable":
            self.log.append(line if answer.get("ok") else f"{line}  -> {answer.get('error')}")
        return answer

    def play(self):
        for _ in range(self.actions):
            self.act()
            self.watch_loader()
        # The device ends the run as it started it, so the game can put itself away cleanly.
        if not self.network:
            self.command("network on")
        if not self.focus:
            self.command("focus on")
        self.command("wait 1")

    def act(self):
        width, height = WINDOWS[self.game]
        chance = self.random.random()
        if chance < 0.60:
            self.tap()
        elif chance < 0.66:
            self.type()
        elif chance < 0.72:
            self.command(f"key {self.random.choice(['Back', 'Back', 'Enter', 'Tab', 'Backspace', 'Space'])}")
        elif chance < 0.80:
            x1, y1 = self.random.uniform(0, width), self.random.uniform(0, height)
            x2, y2 = self.random.uniform(0, width), self.random.uniform(0, height)
            self.command(f"drag {x1:.0f} {y1:.0f} {x2:.0f} {y2:.0f} {self.random.uniform(0.05, 0.8):.2f}")
        elif chance < 0.92:
            self.command(f"wait {self.random.choice([0.1, 0.3, 0.5, 1, 2, 4])}")
        elif chance < 0.95:
            self.focus = not self.focus
            self.command(f"focus {'on' if self.focus else 'off'}")
        elif chance < 0.98:
            self.network = not self.network
            self.command(f"network {'on' if self.network else 'off'}")
        else:
            self.command(f"autoplay {self.random.choice(['on', 'off'])}")
        # A device left without focus or network for long only pauses the game: most of the time it comes back.
        if not self.focus and self.random.random() < 0.3:
            self.focus = True
            self.command("focus on")
        if not self.network and self.random.random() < 0.1:
            self.network = True
            self.command("network on")

    def tap(self):
        controls = self.command("tappable").get("controls", [])
        if not controls:
            self.command("wait 0.2")
            return
        control = self.random.choice(controls)
        what = control["name"] or control["text"]
        # A name can be shown twice, as two vendor's dialogs stacked: the covered one is found first, and the one
        # listed is pressed where it is.
        if not what or "is covered" in self.command(f"tap {what}").get("error", ""):
            x, y = control["x"], control["y"]
            self.command(f"drag {x:.0f} {y:.0f} {x:.0f} {y:.0f} 0")

    def type(self):
        inputs = self.command("tappable").get("inputs", [])
        if not inputs:
            self.tap()
            return
        self.command(f"type {self.random.choice(inputs)} {self.random.choice(TEXTS)}")

    def watch_loader(self):
        state = self.drive.run("state")
        self.views, self.texts = state.get("views", []), state.get("texts", [])
        self.seen.update(self.views)
        now = state.get("time", 0)
        # A vendor's dialog (a sign-in, a purchase, an advertisement) keeps its loader up until the player answers it.
        asking = "standInSucceed" in state.get("controls", [])
        if not (LOADERS & set(self.views)) or not self.network or not self.focus or asking:
            self.loader_since = None
            return
        if self.loader_since is None:
            self.loader_since = now
        elif now - self.loader_since > self.context["loader_limit"]:
            if services_answer(self.context["url"]):
                raise Failure(f"a loader stayed up {now - self.loader_since:.1f} s of game time while the services "
                              f"answered")
            # The services themselves are slow to answer: the game is not at fault.
            self.loader_since = now

    def finish(self):
        """The process's end: its status and any sanitizer report in its log."""
        process = self.drive.process
        try:
            process.stdin.close()
        except OSError:
            pass
        try:
            # The leak check at the end of a sanitized run takes its time.
            process.wait(300)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        self.drive.log.close()
        text = sanitizer_report(os.path.join(self.folder, "drive.log"))
        if text.startswith("a sanitizer report"):
            return text
        if process.returncode != 0:
            return f"the driver exited with status {process.returncode}:\n{text}"
        return None

    def report(self, error):
        commands = os.path.join(self.folder, "commands")
        with open(commands, "w") as file:
            file.write("\n".join(self.commands) + "\n")
        lines = [f"{self.game}:{self.seed} FAILED after {len(self.log)} actions: {error}",
                 f"  the commands sent: {commands}",
                 f"  repeat with: --only {self.game}:{self.seed} --run {self.actions}",
                 f"  screen: {', '.join(self.views) or 'no view'}",
                 f"  texts: {' | '.join(self.texts)[:400]}",
                 "  last actions:"]
        lines += [f"    {line}" for line in self.log[-TAIL:]]
        lines.append(f"  log: {os.path.join(self.folder, 'drive.log')}")
        return "\n".join(lines)


def one_run(game, seed, actions, context):
    """Plays one run; the views it saw, and its failure as text or None."""
    run = Run(game, seed, actions, context)
    error = None
    try:
        run.play()
    except (Failure, RuntimeError) as failure:
        error = str(failure)
    error = "; ".join(filter(None, [error, run.finish()]))
    if error:
        return run.seen, run.report(error)
    shutil.rmtree(run.folder, ignore_errors=True)
    return run.seen, None


def plan(arguments):
    """The runs, as (game, seed, actions): carrom and pool by turns, until the actions are shared out."""
    if arguments.only:
        game, seed = arguments.only.split(":")
        return [(game, int(seed), arguments.run)]
    runs, left, index = [], arguments.actions, 0
    while left > 0:
        runs.append((["carrom", "pool"][index % 2], arguments.seed + index, min(arguments.run, left)))
        left -= arguments.run
        index += 1
    return runs


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("services")
    parser.add_argument("drive")
    parser.add_argument("--actions", type=int, default=2000, help="actions in all")
    parser.add_argument("--run", type=int, default=1000, help="actions a run")
    parser.add_argument("--workers", type=int, default=1, help="runs at once")
    parser.add_argument("--seed", type=int, default=1, help="the first run's seed; the others count on from it")
    parser.add_argument("--only", help="repeats one run, GAME:SEED")
    parser.add_argument("--loader-limit", type=float, default=LOADER_LIMIT,
                        help="game seconds a loader may stay up while the services answer")
    arguments = parser.parse_args()

    root = tempfile.mkdtemp(prefix="tapper-")
    os.makedirs(os.path.join(root, "services"))
    services = Services(arguments.services, os.path.join(root, "services"))
    context = {"drive": arguments.drive, "url": services.url, "folder": root, "loader_limit": arguments.loader_limit}
    runs = plan(arguments)
    failures, lock, started = [], threading.Lock(), time.monotonic()
    views = {game: set() for game in WINDOWS}
    print(f"tapper: {sum(r[2] for r in runs)} actions in {len(runs)} runs from seed {arguments.seed}, "
          f"{arguments.workers} at once", flush=True)

    def worker():
        while True:
            with lock:
                if not runs:
                    return
                game, seed, actions = runs.pop(0)
            begun = time.monotonic()
            seen, failure = one_run(game, seed, actions, context)
            with lock:
                views[game].update(seen)
                print(f"{game}:{seed}: {actions} actions in {time.monotonic() - begun:.0f} s, {len(seen)} views: "
                      f"{'FAILED' if failure else 'passed'}", flush=True)
                if failure:
                    failures.append(failure)
                    print(failure, flush=True)

    threads = [threading.Thread(target=worker) for _ in range(max(1, arguments.workers))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    services.stop()
    # The services run sanitized too, in a sanitized build.
    report = sanitizer_report(os.path.join(root, "services", "services.log"))
    if report.startswith("a sanitizer report") or services.process.returncode not in (0, -15):
        failures.append(f"the services: {report}")
        print(failures[-1], flush=True)
    total = sum(r[2] for r in plan(arguments))
    for game, seen in views.items():
        print(f"{game} views seen: {', '.join(sorted(seen))}")
    print(f"{total} actions in {time.monotonic() - started:.0f} s, {len(failures)} failures", flush=True)
    if failures:
        print(f"logs in {root}")
    else:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
