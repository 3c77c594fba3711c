"""Online matches under attack and under failure, played by real game processes on the real local services, with a
connection that is not the game beside them where one is needed.

    python3 online_rooms.py SERVICES DRIVE [SCENARIO...]

  stranger     a third connection that knows the room of a running match finds it neither in the lobby nor open to
               it, under its own id or the opponent's; the match goes on, and ends as the players end it
  flood        an opponent that floods ready and start calls: the phone starts one match and takes one stake;
               the opponent's leave call, the seated opponent's, is heard
  never_starts the room's master says ready and never starts: the phone gives up after its wait, says so, goes
               home and takes no stake; the Back key leaves the same wait at once
  comes_back   one phone's connection drops in the middle of a match: it comes back to its own seat, and the
               match goes on
  services_restart
               the services are killed in the middle of a match and start again at once: both phones say the
               connection went, call the match off, and each has its stake back
  services_away
               the same, with the services gone longer than the phones wait to come back
  quits_before_void
               the same, and one phone's app is killed at home before the services are back: started again, it
               calls the match off and has its stake back, once

After each, the coins of everybody add up to what they held before, less what the matches really played moved.
It ends with "N passed, N failed".
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import Drive, both, check, run_scenarios  # noqa: E402
from fake_phone import FakePhone  # noqa: E402
from online_match import leave_match, tap  # noqa: E402
from proxy import DelayProxy  # noqa: E402
from online_road import (SPEED, START_COINS, STAKE, choose_first_table, coins_come_to, player,  # noqa: E402
                         put_away_daily_reward, seat_of, start_pair, won_by)

# One against one, the first table.
MODE, TABLE = 1, 0


def room_of(drive, limit=30):
    """The room the phone joined, from its log: what an attacker who somehow learnt it would know."""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        with open(os.path.join(drive.folder, "drive.log")) as log:
            found = re.findall(r"Joined Room : ([0-9a-f]{24})", log.read())
        if found:
            return found[-1]
        drive.do("wait 0.2")
    raise RuntimeError(f"{drive.name}: joined no room")


def until_text(drive, text, limit):
    """A visible text holds that, a loader's own included; in game seconds."""
    waited = 0
    while not any(text in shown for shown in drive.do("state")["texts"]):
        check(waited < limit, f"{drive.name}: no {text!r} in {limit} s")
        drive.do("wait 0.25")
        waited += 0.25


def coins(drive):
    return drive.do("state")["profile"]["coins"]


def logging_player(context, name, seed):
    """A player whose log keeps what it does in a match, the name of its room among it."""
    drive = Drive(context["drive"], context["url"], os.path.join(context["folder"], name), SPEED, seed, name,
                  options=["--set", "log.duringMatch=true"])
    context["players"].append(drive)
    drive.do("until 60 1 vs 1")
    put_away_daily_reward(drive)
    return drive


def stranger(context):
    first, second = logging_player(context, "first", 1), logging_player(context, "second", 2)
    for drive in (first, second):
        choose_first_table(drive)
    both([first, second], "until 60 hudScreenView")
    room = room_of(first)
    zed = FakePhone(context["services"], "zed-device")
    context["fakes"].append(zed)
    zed.connect()
    zed.send(op="joinLobby")
    listed = zed.expect("roomList")
    check(listed["rooms"] == [], f"the lobby lists {listed['rooms']}")
    for op in ("join", "joinOrCreate"):
        refused = zed.join(room, op)
        check(refused["op"] == "joinFailed" and refused["reason"] == "full", f"a third {op}: {refused}")
    zed.close()

    # Under the id of a player of the match, while he is in it.
    twin = FakePhone(context["services"], "twin-device")
    context["fakes"].append(twin)
    with open(os.path.join(second.folder, "drive.log")) as log:
        owner = re.findall(r"with player id ([0-9a-f]{24})", log.read())
    check(owner, "the second player's id is not in its log")
    twin.connect(owner[-1])
    refused = twin.join(room, "join", owner[-1])
    check(refused["op"] == "joinFailed", f"the twin of a player was let in: {refused}")
    twin.close()

    both([first, second], "wait 3")
    matches = [state["match"] for state in both([first, second], "state")]
    check(all(match["running"] and match["winner"] is None for match in matches), f"the match was touched: {matches}")
    leave_match(first)
    won_by(second, seat_of(second), "after the other left")
    coins_come_to([first, second], [START_COINS - STAKE, START_COINS + STAKE], "after the match")
    check(zed.coins() + twin.coins() == 2 * START_COINS, "the strangers' coins moved")


def flood(context):
    phone = player(context, "phone", 1)
    choose_first_table(phone)
    phone.do("until 20 searchingOpponentView")
    zed = FakePhone(context["services"], "zed-device")
    context["fakes"].append(zed)
    found = zed.find_match(MODE, TABLE)
    check(len(found["users"]) == 2, f"the fake was not paired with the phone: {found}")
    zed.connect()
    # Into the room once the phone has made it, so that the phone is its master.
    deadline = time.monotonic() + 30
    while (joined := zed.join(found["roomId"], "join"))["op"] != "joined":
        check(joined["reason"] == "missing" and time.monotonic() < deadline, f"the fake could not join: {joined}")
        phone.do("wait 0.2")
    check(joined["master"] != joined["actor"], "the fake is the room's master")
    # The phone seats it and says ready; the fake pays its stake as the game would, and floods.
    deadline = time.monotonic() + 30
    while not zed.calls_heard("OnOpponentReadyToPlay"):
        check(time.monotonic() < deadline, "the phone never said ready")
        phone.do("wait 0.2")
        zed.listen(0.1)
    zed.pay(STAKE)
    for _ in range(200):
        zed.call("OnOpponentReadyToPlay", to="all", buffered=True)
    for _ in range(50):
        zed.call("OnOpponentStartToPlay", [1, 2], buffered=True)
    phone.do("until 60 hudScreenView")
    for _ in range(6):
        phone.do("wait 1")
        zed.listen(0.3)
    starts = zed.calls_heard("OnOpponentStartToPlay")
    check(len(starts) == 1, f"the phone sent {len(starts)} starts")
    state = phone.do("state")
    check(state["match"]["running"] and state["match"]["online"], f"no match running: {state['match']}")
    check(state["profile"]["coins"] == START_COINS - STAKE, f"coins {state['profile']['coins']}: one stake")

    # The seated opponent gives the match up: that is heard.
    zed.call("OnOtherPlayerPressedLeaveGame")
    won_by(phone, seat_of(phone), "after the opponent's leave call")
    coins_come_to([phone], [START_COINS + STAKE], "after the win")
    check(zed.coins() == START_COINS - STAKE, f"the fake has {zed.coins()}")


def host_who_never_starts(context, name):
    """A fake master in a room that the phone joins as the second player; the fake answers the ready call and sends
    no start."""
    phone = player(context, name, 2)
    zed = FakePhone(context["services"], f"{name}-zed")
    context["fakes"].append(zed)
    room = zed.find_match(MODE, TABLE)["roomId"]
    zed.connect()
    check(zed.join(room)["op"] == "joined", "the fake could not make its room")
    choose_first_table(phone)
    deadline = time.monotonic() + 30
    while not zed.calls_heard("OnOpponentReadyToPlay"):
        check(time.monotonic() < deadline, "the phone never said ready")
        phone.do("wait 0.2")
        zed.listen(0.1)
    zed.call("OnOpponentReadyToPlay", to="all", buffered=True)
    return zed, phone


def never_starts(context):
    zed, phone = host_who_never_starts(context, "waiting")
    phone.do("until 30 The match could not start")
    phone.do("until 10 homeView")
    check(coins(phone) == START_COINS, f"coins {coins(phone)}: a match that never started took a stake")
    phone.do("wait 5")
    check("hudScreenView" not in phone.do("state")["views"], "a match started after all")

    # Another phone leaves the same wait by the Back key, before it runs out.
    zed, phone = host_who_never_starts(context, "backing")
    phone.do("until 20 VS")
    phone.do("key Back")
    phone.do("until 10 themeSelectionView")
    check(coins(phone) == START_COINS, f"coins {coins(phone)} after going back")
    zed.listen(1)
    check(any(message.get("op") == "playerLeft" for message in zed.heard), "the phone did not leave its room")


def services_down(context, away):
    first, second = start_pair(context)
    both([first, second], "wait 2")
    services = context["services"]
    services.kill()
    for drive in (first, second):
        until_text(drive, "Connection lost", 20)
    if away:
        # Longer than the phones try to come back: they say so, and go home.
        for drive in (first, second):
            until_text(drive, "The connection to the match was lost", 60)
        both([first, second], "until 10 homeView")
    services.start_again()
    both([first, second], "until 90 Your coins are back")
    states = both([first, second], "state")
    check(not any("You Lost" in " ".join(state["texts"]) for state in states), "a phone was handed a loss")
    coins_come_to([first, second], [START_COINS] * 2, "after the match was called off")


def services_restart(context):
    services_down(context, False)


def services_away(context):
    services_down(context, True)


def comes_back(context):
    """One phone's connection drops in the middle of a match and the services stay: it comes back to its own seat,
    where its opponent still hears it."""
    proxy = DelayProxy("127.0.0.1", context["services"].port, 0, 0, 1)
    context["proxies"].append(proxy)
    first = Drive(context["drive"], proxy.url, os.path.join(context["folder"], "first"), SPEED, 1, "first",
                  options=["--set", "log.duringMatch=true"])
    context["players"].append(first)
    first.do("until 60 1 vs 1")
    put_away_daily_reward(first)
    second = player(context, "second", 2)
    for drive in (first, second):
        choose_first_table(drive)
    both([first, second], "until 60 hudScreenView")
    both([first, second], "wait 2")
    proxy.cut()
    until_text(first, "Reconnecting", 20)
    waited = 0
    while any("Reconnecting" in shown for shown in first.do("state")["texts"]):
        check(waited < 20, "first: never came back")
        first.do("wait 0.25")
        waited += 0.25
    with open(os.path.join(first.folder, "drive.log")) as log:
        check("in the same seat" in log.read(), "first: not back in its own seat")
    matches = [state["match"] for state in both([first, second], "state")]
    check(all(match["running"] and match["winner"] is None for match in matches), f"the match ended: {matches}")
    # Its leave call is heard from the seat it came back to.
    leave_match(first)
    won_by(second, seat_of(second), "after the other left")
    coins_come_to([first, second], [START_COINS - STAKE, START_COINS + STAKE], "after the match")


def quits_before_void(context):
    """The services are gone until after one phone's app is killed at home: its restart asks again, and pays once."""
    first, second = start_pair(context)
    both([first, second], "wait 2")
    services = context["services"]
    services.kill()
    for drive in (first, second):
        until_text(drive, "The connection to the match was lost", 60)
    both([first, second], "until 10 homeView")
    coins_come_to([first, second], [START_COINS - STAKE] * 2, "with the services away")
    first.process.kill()
    first.process.wait()
    services.start_again()
    second.do("until 90 Your coins are back")
    for restart in range(2):
        again = Drive(context["drive"], context["url"], first.folder, SPEED, 1, "first")
        context["players"].append(again)
        if restart == 0:
            again.do("until 90 Your coins are back")
        else:
            again.do("until 60 1 vs 1")
            again.do("wait 5")
        coins_come_to([again, second], [START_COINS] * 2, f"after restart {restart + 1}")
        again.stop()


SCENARIOS = [stranger, flood, never_starts, comes_back, services_restart, services_away, quits_before_void]


def main():
    services_program, drive_program = sys.argv[1:3]
    chosen = sys.argv[3:]

    def start(folder, services):
        return {"drive": drive_program, "url": services.url, "folder": folder, "players": [], "services": services,
                "fakes": [], "proxies": []}

    def stop(context):
        for drive in context["players"]:
            drive.stop()
        for fake in context["fakes"]:
            fake.close()
        for proxy in context["proxies"]:
            proxy.stop()

    scenarios = [scenario for scenario in SCENARIOS if not chosen or scenario.__name__ in chosen]
    return run_scenarios("online-rooms-", scenarios, services_program, start, stop)


if __name__ == "__main__":
    sys.exit(main())
