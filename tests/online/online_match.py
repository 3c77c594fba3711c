"""Two real game processes play online matches against each other through the real local services.

    python3 online_match.py SERVICES DRIVE [--matches N] [--delayed N] [--pairs N] [--turns N] [--speed S]
                            [--folder DIR]

Each match: both players start signed out on fresh folders, are signed in as guests, open the table choice, pick the
first table and are paired; each lets the driver's scripted player take its turns. After every turn both phones must
show the same turn, the same scores and the same pieces, each within 0.01 board units; when the match is over both
name the same winner, both go home from the result with no loader up, and the two balances add up to what they were.
--turns ends each match sooner: after that many turns alike the first player leaves it, and the second wins. Each
player reaches the services through a loopback proxy of its own, which counts its traffic: a match may cost a player
at most 5 kB a second of game time. --delayed plays that many of the matches with proxies that hold every piece of
traffic 50 to 400 ms. --pairs plays that many matches at once on the one set of services, each pair of players on
folders of their own, as many players would, though the pairs search one at a time. It prints one line a match as
each ends, with the largest distance seen between a piece on the two phones, then a summary of the whole run: the
matches, the turns compared, the largest distance, and each failure with its cause; and ends with "N passed, N
failed".
"""

import argparse
import concurrent.futures
import contextlib
import os
import random
import shutil
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import Drive, Services, both, each  # noqa: E402
from proxy import DelayProxy  # noqa: E402

TOLERANCE = 0.01
# Bytes a second of game time that a match may cost one player, both ways, everything it sends and receives.
BANDWIDTH_LIMIT = 5000
# Seconds of game time between two looks at the phones.
STEP = 0.1
# Seconds of game time after a phone shows a new turn before its board is taken: what the turn's end sets in motion
# (a piece put back on the board) comes to rest. The scripted player may shoot a little more than a second after its
# turn begins, so the look must come well before that.
SETTLE = 0.5
# Real seconds a match may go without a turn alike on both phones before it counts as hung: a turn lasts its timer,
# 20 s of game time, and a shot's rest. A long match through the slow proxy, with ten played at once on a busy
# machine, was seen to last 20 minutes; none that goes on lasts the whole limit.
STALL_LIMIT = 180
MATCH_LIMIT = 2400
# Cores a match keeps busy (two game processes paced to real time, their proxies and their share of the services),
# with room to spare: about half a core was measured. --pairs plays no more at once than two thirds of the machine's
# cores can carry, so that a slow frame is never mistaken for a fault.
PAIR_CORES = 1
VERBOSE = bool(os.environ.get("ONLINE_VERBOSE"))


def tap(drive, name, limit=20):
    """Taps a control once it can be tapped: a view that is still sliding in covers it for a moment."""
    deadline = time.monotonic() + limit
    while True:
        answer = drive.run(f"tap {name}")
        if answer.get("ok"):
            return
        if time.monotonic() > deadline:
            # What covered it, for the logs.
            drive.run(f"picture {os.path.join(drive.folder, 'untapped.png')}")
            raise RuntimeError(f"{drive.name}: {name} could not be tapped: {answer.get('error')}")
        drive.do("wait 0.2")


def largest_difference(first, second):
    """The largest distance along x or y between one piece on the two phones, over the pieces on both boards."""
    pieces = {piece["name"]: piece for piece in second["pieces"]}
    return max([max(abs(piece["x"] - pieces[piece["name"]]["x"]), abs(piece["y"] - pieces[piece["name"]]["y"]))
                for piece in first["pieces"]
                if piece["onBoard"] and piece["name"] in pieces and pieces[piece["name"]]["onBoard"]], default=0)


def same_board(first, second):
    """What differs between two phones' views of one match, or None."""
    if first["turn"] != second["turn"]:
        return f"turn {first['turn']} against {second['turn']}"
    if first["scores"] != second["scores"]:
        return f"scores {first['scores']} against {second['scores']}"
    pieces = {piece["name"]: piece for piece in second["pieces"]}
    if len(pieces) != len(first["pieces"]):
        return f"{len(first['pieces'])} pieces against {len(pieces)}"
    for piece in first["pieces"]:
        other = pieces.get(piece["name"])
        if other is None:
            return f"{piece['name']} is missing"
        if piece["onBoard"] != other["onBoard"]:
            return f"{piece['name']} is on the board on one phone only"
        if piece["onBoard"] and (abs(piece["x"] - other["x"]) > TOLERANCE or abs(piece["y"] - other["y"]) > TOLERANCE):
            return f"{piece['name']} at ({piece['x']:.3f}, {piece['y']:.3f}) against ({other['x']:.3f}, {other['y']:.3f})"
    return None


def leave_match(drive):
    """Leaves the running match by its leave button and the confirmation."""
    drive.do("autoplay off")
    tap(drive, "leaveButton")
    tap(drive, "okButton")


def go_home(drive, limit=90):
    """From the result home, closing the full-screen advertisement a left match brings; no loader is left over the
    home screen."""
    deadline = time.monotonic() + limit
    while True:
        state = drive.do("state")
        if VERBOSE:
            print(f"  {drive.name} on the way home: {state['views']}, {state['profile']['coins']} coins",
                  file=sys.stderr, flush=True)
        if "homeView" in state["views"]:
            break
        if time.monotonic() > deadline:
            drive.run(f"picture {os.path.join(drive.folder, 'not-home.png')}")
            raise RuntimeError(f"{drive.name}: not home from the result: {state['views']}")
        if any("full-screen advertisement" in text for text in state["texts"]):
            drive.run("tap Close")
        else:
            drive.run("tap resultHomeButton")
        drive.do("wait 0.5")
    drive.do("wait 1")
    views = drive.do("state")["views"]
    if {"loaderScreen", "loaderScreenTransparent"} & set(views):
        raise RuntimeError(f"{drive.name}: a loader is up at home: {views}")


def play_along(players, turns=None, report=None):
    """Both phones' scripted players take their turns, and after every turn the two boards must be alike; with turns,
    the first player leaves the match once that many turns were alike. Returns the turns alike, the largest distance
    seen between one piece on the two phones, the phones' last match states and the seat that left, if one did."""
    both(players, "autoplay on")
    # The board as each phone showed it a moment after each turn change.
    seen = [[], []]
    last_turn = [None, None]
    changed_at = [None, None]
    compared = 0
    drift = 0
    leaver = None
    next_report = 0
    deadline = time.monotonic() + MATCH_LIMIT
    stalled_at = time.monotonic() + STALL_LIMIT
    while True:
        if time.monotonic() > deadline:
            raise RuntimeError(f"the match did not end in {MATCH_LIMIT} s")
        if time.monotonic() > stalled_at:
            raise RuntimeError(f"no turn alike on both phones in {STALL_LIMIT} s, after {compared} turns")
        both(players, f"wait {STEP}")
        answers = both(players, "state")
        states = [answer["match"] for answer in answers]
        for k, state in enumerate(states):
            if not state["running"] or state["over"]:
                continue
            if state["turn"] != last_turn[k]:
                last_turn[k] = state["turn"]
                changed_at[k] = answers[k]["time"]
            if changed_at[k] is not None and answers[k]["time"] - changed_at[k] >= SETTLE:
                changed_at[k] = None
                if state["shot"] and state["turn"] == state["mySeat"]:
                    raise RuntimeError(f"{players[k].name}: the board was taken after the next shot began")
                seen[k].append(state)
        while compared < min(len(seen[0]), len(seen[1])):
            difference = same_board(seen[0][compared], seen[1][compared])
            if difference:
                raise RuntimeError(f"after turn {compared} the phones differ: {difference}")
            drift = max(drift, largest_difference(seen[0][compared], seen[1][compared]))
            compared += 1
            stalled_at = time.monotonic() + STALL_LIMIT
        if turns is not None and compared >= turns and leaver is None and all(s["running"] for s in states):
            leaver = states[0]["mySeat"]
            leave_match(players[0])
        # A match left ends at once: its board goes, and only the result and its winner stay.
        if all(state["winner"] is not None for state in states):
            both(players, "autoplay off")
            return compared, drift, states, leaver
        if report and VERBOSE and time.monotonic() > next_report:
            next_report = time.monotonic() + 10
            report(answers, compared, states)


# The services pair any two players who search at one table, so matches played at once search one after another:
# each pair is then paired with itself.
SEARCH = threading.Lock()


@contextlib.contextmanager
def searching_alone(players):
    """Holds the search for these players. Meanwhile their clocks go on with real time, as a driver left idle would
    later run its game time fast to catch up, and the computer would take the seat before the other phone came."""
    while not SEARCH.acquire(timeout=0.1):
        both(players, "wait 0.5")
    try:
        yield
    finally:
        SEARCH.release()


def play_match(drive_program, proxies, folder, speed, seed, turns=None):
    players = [Drive(drive_program, proxy.url, os.path.join(folder, name), speed, seed + k, name)
               for k, (name, proxy) in enumerate(zip(("first", "second"), proxies))]
    try:
        both(players, "until 60 1 vs 1")
        for player in players:
            player.do("wait 1")
            if "dailyRewardView" in player.do("state")["views"]:
                tap(player, "dailyRewardClose")
                player.do("wait 0.5")
        coins_before = [player.do("state")["profile"]["coins"] for player in players]
        for player in players:
            tap(player, "oneVoneButton")
        both(players, "until 20 themeSelectionView")
        with searching_alone(players):
            for player in players:
                tap(player, "playButton")
            both(players, "until 60 hudScreenView")
        states = [player.do("state")["match"] for player in players]
        if not all(state["online"] for state in states):
            raise RuntimeError("a phone plays the computer instead of the other phone")
        if sorted(state["mySeat"] for state in states) != [0, 1]:
            raise RuntimeError(f"the seats are {[state['mySeat'] for state in states]}")
        bytes_at_start = [proxy.bytes for proxy in proxies]
        time_at_start = [answer["time"] for answer in both(players, "state")]

        def report(answers, compared, states):
            rates = [(proxy.bytes - start) / max(answer["time"] - began, 1)
                     for proxy, start, answer, began in zip(proxies, bytes_at_start, answers, time_at_start)]
            print(f"  {compared} turns alike; now turn {states[0]['turn']}/{states[1]['turn']}, scores "
                  f"{states[0]['scores']}/{states[1]['scores']}, traffic {rates[0]:.0f}/{rates[1]:.0f} B/s",
                  file=sys.stderr, flush=True)

        compared, drift, states, leaver = play_along(players, turns, report)
        ends = both(players, "state")
        rates = [(proxy.bytes - start) / max(end["time"] - began, 1)
                 for proxy, start, end, began in zip(proxies, bytes_at_start, ends, time_at_start)]
        if max(rates) > BANDWIDTH_LIMIT:
            raise RuntimeError(f"a player's traffic was {max(rates):.0f} bytes a second")
        if states[0]["winner"] != states[1]["winner"]:
            raise RuntimeError(f"the winners are {states[0]['winner']} and {states[1]['winner']}")
        if leaver is not None and states[0]["winner"] != 1 - leaver:
            raise RuntimeError(f"seat {leaver} left, and seat {states[0]['winner']} won")
        each(players, go_home)
        coins_after = [player.do("state")["profile"]["coins"] for player in players]
        if sum(coins_after) != sum(coins_before):
            raise RuntimeError(f"the balances went from {coins_before} to {coins_after}")
        return compared, drift, states[0]["winner"], coins_after, rates
    finally:
        for player in players:
            player.stop()


class Run:
    """The figures of a whole run, gathered from matches that end in any order."""

    def __init__(self):
        self.lock = threading.Lock()
        self.passed = 0
        self.turns = 0
        self.drift = 0
        self.failures = []

    def passed_one(self, label, turns, drift, winner, coins, rates, seconds):
        with self.lock:
            self.passed += 1
            self.turns += turns
            self.drift = max(self.drift, drift)
            print(f"{label}: {turns} turns alike (pieces at most {drift:.5f} apart), seat {winner} won, "
                  f"coins {coins}, {max(rates) / 1000:.2f} kB/s for the busier player, {seconds:.0f} s", flush=True)

    def failed_one(self, label, error, folder):
        with self.lock:
            self.failures.append(f"{label}: {error}")
            print(f"{label}: FAILED: {error} (logs in {folder})", flush=True)

    def summary(self, matches, delayed, seconds):
        print(f"{matches} matches ({delayed} delayed) in {seconds / 60:.1f} min: {self.turns} turns compared, "
              f"pieces at most {self.drift:.5f} apart on the two phones", flush=True)
        for failure in self.failures:
            print(f"  {failure}", flush=True)
        print(f"{self.passed} passed, {len(self.failures)} failed", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("services")
    parser.add_argument("drive")
    parser.add_argument("--matches", type=int, default=1)
    parser.add_argument("--delayed", type=int, default=0)
    parser.add_argument("--pairs", type=int, default=1)
    parser.add_argument("--turns", type=int)
    parser.add_argument("--speed", type=float, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--folder")
    options = parser.parse_args()

    root = options.folder or tempfile.mkdtemp(prefix="online-")
    os.makedirs(root, exist_ok=True)
    os.makedirs(os.path.join(root, "services"), exist_ok=True)
    services = Services(options.services, os.path.join(root, "services"))
    chance = random.Random(options.seed)
    delayed = set(chance.sample(range(options.matches), min(options.delayed, options.matches)))
    run = Run()

    def one(match):
        folder = os.path.join(root, f"match{match}")
        slow = match in delayed
        low, high = (0.05, 0.4) if slow else (0, 0)
        proxies = [DelayProxy("127.0.0.1", services.port, low, high, options.seed * 10 + match * 2 + k)
                   for k in range(2)]
        label = f"match {match}{' (delayed)' if slow else ''}"
        start = time.monotonic()
        try:
            # Through the slow network the game's clock runs slower, so a delay is not many frames long.
            speed = min(options.speed, 2) if slow else options.speed
            result = play_match(options.drive, proxies, folder, speed, options.seed * 100 + match * 2, options.turns)
            run.passed_one(label, *result, time.monotonic() - start)
            shutil.rmtree(folder, ignore_errors=True)
        except Exception as error:  # noqa: BLE001 - one match's fault is reported, and the others play on
            run.failed_one(label, error if isinstance(error, RuntimeError) else repr(error), folder)
        finally:
            for proxy in proxies:
                proxy.stop()

    # The delayed matches take longest, so they start first and the last ones to end are short.
    order = sorted(range(options.matches), key=lambda match: match not in delayed)
    pairs = min(options.pairs, max(1, (os.cpu_count() or 1) * 2 // 3 // PAIR_CORES))
    if options.pairs > 1:
        print(f"{pairs} matches at once", flush=True)
    began = time.monotonic()
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=pairs) as pool:
            for future in [pool.submit(one, match) for match in order]:
                future.result()
    finally:
        services.stop()
    run.summary(options.matches, len(delayed), time.monotonic() - began)
    if not run.failures and not options.folder:
        shutil.rmtree(root, ignore_errors=True)
    return 0 if not run.failures else 1


if __name__ == "__main__":
    sys.exit(main())
