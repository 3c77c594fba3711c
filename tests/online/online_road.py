"""The road into an online match, played by real game processes on the real local services.

    python3 online_road.py SERVICES DRIVE [--part K/N] [SCENARIO...]

Without a scenario named, all but the long ones run; with a part, only every Nth of them from the Kth on, so that
N runs share them:

  paired   two players pick the first table, are paired in one room, see both stakes go into the prize, both pay
           the stake, and the match starts on both phones with seat 0 to shoot and each phone in its own seat
  alone    a player nobody joins plays the computer, for the same stake
  poor     a table dearer than the player's coins offers a rewarded advertisement instead of a search
  left     a player who leaves the search is back at the table choice, and no match starts later, staked or not
  leaves   a player who leaves the match loses it; the other phone wins it at once, and both go home with the
           prize on the winner's side
  paused   a player whose app loses focus for a moment puts "waiting" over the other phone, which goes when it is back
  paused_at_start
           the same when the focus goes as the match starts, from either seat, a moment before its own phone starts
           the match or in the frame it does: the start lowers no "waiting", and the match goes on once it is back
  away     a player whose app stays away longer than the room allows loses the match on both phones
  idle     a player who lets four turns time out loses the match to the one who plays
  rematch_declined
           after that, the loser asks for a rematch and the winner declines it: the loser is told, both go home,
           and nobody pays
  rematch_accepted
           or the winner plays it: both phones are in the new match, each pays the stake again, a few turns are
           alike on both, and the prize of the rematch goes to the one who stays in it
  rematch_poor
           a player left without the table's fee can't ask for a rematch, and answers one with no, for want of
           coins, each time with the coins popup; the asker hears the no, and nobody pays
  challenge_declined
           a player befriends the other, found by his name, and challenges him at the second table; the other
           declines it from the notice: no match, nobody pays, and the first may challenge him again
  challenge_unanswered
           the other accepts, and the first leaves the notice that says so unanswered: the other's search ends
           after its wait with the notice that nobody came, and nobody pays
  challenge_crossed
           the other challenges the first back instead of answering: he is asked to accept the first's challenge,
           and both play its match at its table, each paying its stake, the prize going to the one who stays
  cards    in a match, the opponent's box opens his card over the match and the own box the player's profile;
           each closes (its close button, OK, the back key, the profile's back arrow) back to the running match
  result_chat
           after a match, a phrase chosen on one phone's result screen shows in its bubble on the other phone,
           and an emoji the other way
  killed   a player whose opponent's game is killed in the middle of the match wins it, once the room has
           given up keeping the killed player's seat
Run only when named, for a whole match takes minutes:
  challenge_accepted
           the other accepts the challenge from the notice, the first plays from his; both pay the second table's
           stake, the scripted players play the match to its end alike on both phones, and the winner takes both
           stakes
Every match that ends leaves no loader up. The steps of the cards and the chat leave every screen with a control to
press, unless a loader is up.

It ends with "N passed, N failed".
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import Drive, both, check, each, run_scenarios  # noqa: E402
from online_match import go_home, leave_match, play_along, tap  # noqa: E402

SPEED = 4
# The first table's stake, and the guest's first balance.
STAKE = 1000
# The second table's stake, and the price of the first striker bought with coins, which leaves a new player that.
SECOND_STAKE = 2000
START_COINS = 5000
# Turns of a rematch that both phones must show alike.
REMATCH_TURNS = 4


def player(context, name, seed):
    drive = Drive(context["drive"], context["url"], os.path.join(context["folder"], name), SPEED, seed, name)
    context["players"].append(drive)
    drive.do("until 60 1 vs 1")
    put_away_daily_reward(drive)
    return drive


def put_away_daily_reward(drive):
    """Every sign-in is greeted by the day's reward; it is put away unclaimed."""
    drive.do("wait 1")
    if "dailyRewardView" in drive.do("state")["views"]:
        tap(drive, "dailyRewardClose")
        drive.do("wait 0.5")


def choose_first_table(drive):
    tap(drive, "oneVoneButton")
    drive.do("until 20 themeSelectionView")
    tap(drive, "playButton")


def challenge_at(drive, table):
    """Plays the challenge at that table: the table screen opens at the one shown last, so it goes back to the first
    and on from there."""
    drive.do("until 10 themeSelectionView")
    drive.do("wait 0.3")
    # Back to the first table: its own arrow back is hidden.
    for _ in range(4):
        if not drive.run("tap previousTable").get("ok"):
            break
        drive.do("wait 0.2")
    for _ in range(table):
        tap(drive, "nextTable")
        drive.do("wait 0.2")
    tap(drive, "playButton")


def start_pair(context):
    first, second = player(context, "first", 1), player(context, "second", 2)
    for drive in (first, second):
        choose_first_table(drive)
    both([first, second], "until 60 hudScreenView")
    return first, second


def stakes_before_board(drive, limit=60):
    """Until the match screen comes, whether the versus screen showed both stakes gone into the prize first."""
    deadline = time.monotonic() + limit
    prize_full = False
    while True:
        state = drive.do("state")
        if "hudScreenView" in state["views"]:
            return prize_full
        check(time.monotonic() < deadline, f"{drive.name}: no match screen in {limit} s")
        prize_full = prize_full or ("searchingOpponentView" in state["views"] and f"{2 * STAKE // 1000}K" in
                                    state["texts"])
        drive.do("wait 0.1")


def paired(context):
    first, second = player(context, "first", 1), player(context, "second", 2)
    for drive in (first, second):
        choose_first_table(drive)
    seen = each([first, second], stakes_before_board)
    check(all(seen), f"the board came before the stakes had gone into the prize: {seen}")
    states = [answer for answer in both([first, second], "state")]
    matches = [state["match"] for state in states]
    check(all(match["online"] and match["running"] for match in matches), f"not both online and running: {matches}")
    check(sorted(match["mySeat"] for match in matches) == [0, 1], f"seats {[m['mySeat'] for m in matches]}")
    check(all(match["turn"] == 0 for match in matches), f"turns {[m['turn'] for m in matches]}: seat 0 shoots first")
    coins = [state["profile"]["coins"] for state in states]
    check(coins == [START_COINS - STAKE] * 2, f"coins {coins}: each pays the stake once")


def alone(context):
    drive = player(context, "alone", 3)
    choose_first_table(drive)
    drive.do("until 90 hudScreenView")
    state = drive.do("state")
    check(state["match"]["running"] and not state["match"]["online"], f"not a match on this phone: {state['match']}")
    check(state["profile"]["coins"] == START_COINS - STAKE, f"coins {state['profile']['coins']}")


def poor(context):
    drive = player(context, "poor", 4)
    tap(drive, "oneVoneButton")
    drive.do("until 20 themeSelectionView")
    # The third table's fee is above a new player's coins.
    for _ in range(2):
        tap(drive, "nextTable")
    tap(drive, "playButton")
    drive.do("until 10 Watch Ads")
    state = drive.do("state")
    check("searchingOpponentView" not in state["views"], "a search started without the fee")
    check(state["profile"]["coins"] == START_COINS, f"coins {state['profile']['coins']}")


def left(context):
    drive = player(context, "left", 5)
    choose_first_table(drive)
    drive.do("until 10 searchingOpponentView")
    tap(drive, "backButton")
    drive.do("until 10 themeSelectionView")
    drive.do("wait 20")
    state = drive.do("state")
    check("hudScreenView" not in state["views"], f"a match started after the search was left: {state['views']}")
    check(state["profile"]["coins"] == START_COINS, f"coins {state['profile']['coins']}")


LOADERS = {"loaderScreen", "loaderScreenTransparent"}


def loader_up(drive):
    return bool(LOADERS & set(drive.do("state")["views"]))


def won_by(drive, seat, what, limit=60):
    """The phone shows the match's result, won by that seat, with no loader left up a moment later."""
    deadline = time.monotonic() + limit
    while drive.do("state")["match"]["winner"] is None:
        check(time.monotonic() < deadline, f"{drive.name}: no result {what} in {limit} s")
        drive.do("wait 0.5")
    drive.do("wait 2")
    state = drive.do("state")
    check(state["match"]["winner"] == seat, f"{drive.name}: seat {state['match']['winner']} won {what}")
    check(not LOADERS & set(state["views"]), f"{drive.name}: a loader is up: {state['views']}")


def seat_of(drive):
    return drive.do("state")["match"]["mySeat"]


def until_over(drives, drive, limit):
    """Drives both phones on until the one given shows its match over, in real seconds at most."""
    deadline = time.monotonic() + limit
    while drive.do("state")["match"]["winner"] is None:
        check(time.monotonic() < deadline, f"{drive.name}: the match did not end in {limit} s")
        both(drives, "wait 1")


def leaves(context):
    first, second = start_pair(context)
    both([first, second], "wait 2")
    leave_match(first)
    won_by(second, seat_of(second), "after the other left")
    won_by(first, seat_of(second), "after this one left")
    each([first, second], go_home)
    coins = [drive.do("state")["profile"]["coins"] for drive in (first, second)]
    check(coins == [START_COINS - STAKE, START_COINS + STAKE], f"coins {coins}: the stayer takes the prize")


def paused(context):
    first, second = start_pair(context)
    # Once the start has settled on both phones.
    both([first, second], "wait 3")
    first.do("focus off")
    both([first, second], "wait 2")
    check(loader_up(second), "the other phone does not show that this one is away")
    first.do("focus on")
    both([first, second], "wait 2")
    check(not loader_up(second), "the other phone still waits after this one came back")
    matches = [state["match"] for state in both([first, second], "state")]
    check(all(match["running"] for match in matches), f"the match did not go on: {matches}")


WAITING = "Waiting for Opponent"


def waiting(drive):
    """The other player's absence is shown: the loader is up with its text."""
    state = drive.do("state")
    return bool(LOADERS & set(state["views"])) and any(WAITING in text for text in state["texts"])


# Which seat's phone loses focus, and what it waits for first: the "vs" of the opponent found comes a moment before
# the match starts, the match's own screen in the frame it starts.
AT_START_CASES = [(0, "until 60 VS"), (1, "until 60 VS"), (0, "until 60 hudScreenView"), (1, "until 60 hudScreenView")]


def paused_at_start(context):
    for case, (seat, cue) in enumerate(AT_START_CASES):
        what = f"seat {seat} away from {cue.split()[-1]}"
        pair = [player(context, f"start{case}a", 10 + 2 * case), player(context, f"start{case}b", 11 + 2 * case)]
        for drive in pair:
            choose_first_table(drive)
        both(pair, "until 60 VS")
        away = next(drive for drive in pair if seat_of(drive) == seat)
        other = next(drive for drive in pair if drive is not away)

        def lose_focus_on_cue(drive):
            if drive is away:
                drive.do(cue)
                started = drive.do("state")["match"]["running"]
                if started != (cue == "until 60 hudScreenView"):
                    raise RuntimeError(f"{what}: the match had {'' if started else 'not '}started at the focus loss")
                drive.do("focus off")
            # The other phone's match may start under the wait, where `until` sees nothing.
            deadline = time.monotonic() + 60
            while not drive.do("state")["match"]["running"]:
                if time.monotonic() > deadline:
                    raise RuntimeError(f"{what}: {drive.name}'s match did not start")
                drive.do("wait 0.1")

        each(pair, lose_focus_on_cue)
        # Past the stakes' flight and the search's own loader on both phones.
        for _ in range(4):
            both(pair, "wait 1.5")
            check(waiting(other), f"{what}: the other phone does not wait for it: {other.do('state')['views']}")
        away.do("focus on")
        both(pair, "wait 2")
        states = both(pair, "state")
        check(not any(LOADERS & set(state["views"]) for state in states),
              f"{what}: a loader is up after it came back: {[state['views'] for state in states]}")
        check(all(state["match"]["running"] and state["match"]["winner"] is None for state in states),
              f"{what}: the match did not go on: {[state['match'] for state in states]}")
        for drive in pair:
            drive.stop()


def away(context):
    first, second = start_pair(context)
    first.do("focus off")
    until_over([first, second], second, 120)
    won_by(second, seat_of(second), "while the other was away")
    first.do("focus on")
    won_by(first, seat_of(second), "on coming back after the room let it go")


def idle(context):
    first, second = start_pair(context)
    second.do("autoplay on")
    until_over([first, second], second, 600)
    second.do("autoplay off")
    won_by(second, seat_of(second), "against a player who let four turns pass")
    won_by(first, seat_of(second), "on the phone that let them pass")


def lost_by_first(first, second):
    """Both players at the result of a match the first lost by letting four turns pass."""
    second.do("autoplay on")
    until_over([first, second], second, 600)
    second.do("autoplay off")
    won_by(second, seat_of(second), "against a player who let four turns pass")


def asks(asker, asked):
    tap(asker, "rematchButton", limit=30)
    asked.do("until 20 wants to have a rematch")


def rematch_asked(context):
    """The first asks for a rematch of a match he lost, which the second phone offers."""
    first, second = start_pair(context)
    lost_by_first(first, second)
    asks(first, second)
    return first, second


def rematch_declined(context):
    first, second = rematch_asked(context)
    tap(second, "Decline")
    first.do("until 20 has rejected your rematch request")
    second.do("until 20 homeView")
    first.do("until 60 homeView")
    both([first, second], "wait 2")
    states = both([first, second], "state")
    check(not any(LOADERS & set(state["views"]) for state in states), "a loader is up")
    coins = [state["profile"]["coins"] for state in states]
    check(coins == [START_COINS - STAKE, START_COINS + STAKE], f"coins {coins}: a declined rematch costs nothing")


def in_match_together(players, coins, what):
    """Both phones are in one running online match, in its two seats, with the balances given."""
    both(players, "until 60 hudScreenView")
    states = both(players, "state")
    matches = [state["match"] for state in states]
    check(all(match["online"] and match["running"] for match in matches), f"not both in the match: {matches}")
    check(sorted(match["mySeat"] for match in matches) == [0, 1], f"seats {[m['mySeat'] for m in matches]}")
    balances = [state["profile"]["coins"] for state in states]
    check(balances == coins, f"coins {balances}: {what}")


def rematch_accepted(context):
    first, second = rematch_asked(context)
    tap(second, "Play")
    first.do("until 20 has accepted your rematch request")
    in_match_together([first, second], [START_COINS - 2 * STAKE, START_COINS], "each pays the stake again")
    # A few turns alike on both phones, then the first leaves the rematch to the second.
    compared, _, ends, leaver = play_along([first, second], REMATCH_TURNS)
    check(compared >= REMATCH_TURNS, f"{compared} turns alike")
    check([end["winner"] for end in ends] == [1 - leaver] * 2, f"winners {[end['winner'] for end in ends]}")
    each([first, second], go_home)
    coins = [drive.do("state")["profile"]["coins"] for drive in (first, second)]
    check(coins == [START_COINS - 2 * STAKE, START_COINS + 2 * STAKE], f"coins {coins}: the rematch's prize")


def coins_come_to(drives, expected, what, limit=20):
    """The phones' balances become those given: the prize is paid when its coins have flown to the winner."""
    deadline = time.monotonic() + limit
    while (coins := [drive.do("state")["profile"]["coins"] for drive in drives]) != expected:
        check(time.monotonic() < deadline, f"coins {coins} {what}, not {expected}")
        both(drives, "wait 0.5")


def buy_striker(drive, tile):
    tap(drive, "storeButton")
    drive.do("until 10 storeView")
    tap(drive, "strikersTab")
    tap(drive, "buy" + tile)
    drive.do("until 10 Do you want to get this item?")
    tap(drive, "Yes")
    drive.do("wait 1")
    tap(drive, "storeBack")
    drive.do("until 10 homeView")


def rematch_poor(context):
    # The first spends all but the second table's fee, and loses it: he can pay for no rematch at that table.
    first, second = player(context, "first", 1), player(context, "second", 2)
    buy_striker(first, "Striker2")
    check(first.do("state")["profile"]["coins"] == SECOND_STAKE, "the striker did not take its price")
    for drive in (first, second):
        tap(drive, "oneVoneButton")
        drive.do("until 20 themeSelectionView")
        tap(drive, "nextTable")
        tap(drive, "playButton")
    both([first, second], "until 60 hudScreenView")
    lost_by_first(first, second)
    coins_come_to([first, second], [0, START_COINS + SECOND_STAKE], "after the match")

    # Asking: the coins popup, and the other phone hears nothing.
    tap(first, "rematchButton", limit=30)
    first.do("until 10 You do not have enough coins to play a game")
    both([first, second], "wait 3")
    check(not any("wants to have a rematch" in text for text in second.do("state")["texts"]),
          "a player who can't pay asked for a rematch")
    tap(first, "OK")

    # Asked: Play answers no for want of coins, with the coins popup; the asker is told, and both go home.
    asks(second, first)
    tap(first, "Play")
    first.do("until 10 You do not have enough coins to play a game")
    second.do("until 20 has rejected your rematch request")
    both([first, second], "until 60 homeView")
    coins = [drive.do("state")["profile"]["coins"] for drive in (first, second)]
    check(coins == [0, START_COINS + SECOND_STAKE], f"coins {coins}: a rematch refused costs nothing")


def controls(drive, prefix, limit=20):
    """The controls whose names start so, once there are any."""
    deadline = time.monotonic() + limit
    while not (found := [name for name in drive.do("state")["controls"] if name.startswith(prefix)]):
        check(time.monotonic() < deadline, f"{drive.name}: no {prefix}... shows")
        drive.do("wait 0.2")
    return found


def befriend(drive, other_name):
    """Finds the other player by his name on the friends screen and adds him; his user name, which names his row."""
    tap(drive, "playWithFriendsButton")
    drive.do("until 10 friendsView")
    tap(drive, "addFriendButton")
    drive.do("until 10 addFriendView")
    tap(drive, "addFriendField")
    drive.do(f"type addFriendField {other_name}")
    tap(drive, "searchButton")
    rows = controls(drive, "add_")
    check(len(rows) == 1, f"{drive.name}: the search found {rows}")
    user_name = rows[0][len("add_"):]
    tap(drive, rows[0])
    tap(drive, "addFriendBackButton")
    drive.do("until 10 friendsView")
    return user_name


def challenged(context):
    """The first befriends the second and challenges him at the second table; the second phone shows the challenge.
    Returns both and the second's user name, which names his row on the first's list."""
    first, second = player(context, "first", 1), player(context, "second", 2)
    second_name = befriend(first, second.do("state")["profile"]["name"])
    tap(first, "challenge_" + second_name)
    challenge_at(first, 1)
    first.do("until 10 Challenged")
    second.do("until 20 has challenged You!")
    return first, second, second_name


def in_friend_match(first, second):
    """Both phones play the match of the challenge, each having paid the second table's stake."""
    in_match_together([first, second], [START_COINS - SECOND_STAKE] * 2, "each pays the challenged table's stake")


def challenge_declined(context):
    first, second, second_name = challenged(context)
    tap(second, "notificationCancelButton")
    second.do("wait 2")
    # The first's list offers to challenge him again.
    tap(first, "friendsBackButton")
    first.do("until 10 homeView")
    tap(first, "playWithFriendsButton")
    controls(first, "challenge_" + second_name)
    first.do("wait 1")
    check("Challenged" not in first.do("state")["texts"], "the first's list still shows the challenge sent")
    both([first, second], "wait 3")
    states = both([first, second], "state")
    check(not any("hudScreenView" in state["views"] or "searchingOpponentView" in state["views"] for state in states),
          "a declined challenge led to a match")
    coins = [state["profile"]["coins"] for state in states]
    check(coins == [START_COINS] * 2, f"coins {coins}: a declined challenge costs nothing")


def challenge_unanswered(context):
    # The second accepts, and the first leaves the notice that says so unanswered: nobody comes to the room.
    first, second, _ = challenged(context)
    tap(second, "notificationOkButton")
    second.do("until 20 searchingOpponentView")
    first.do("until 20 has accepted your challenge")
    second.do("until 30 has rejected your rematch request")
    second.do("until 20 homeView")
    states = both([first, second], "state")
    check(not any("hudScreenView" in state["views"] for state in states), "a match started with nobody")
    coins = [state["profile"]["coins"] for state in states]
    check(coins == [START_COINS] * 2, f"coins {coins}: a challenge nobody came to costs nothing")


def challenge_crossed(context):
    # The second challenges the first back instead of answering: he is asked to answer the first's challenge, and
    # the match is that one's, at its table.
    first, second, _ = challenged(context)
    tap(second, "playWithFriendsButton")
    tap(second, controls(second, "challenge_")[0])
    challenge_at(second, 0)
    second.do("until 10 This user has already challenged you")
    tap(second, "okButton")
    first.do("until 20 has accepted your challenge")
    tap(first, "Play Now")
    in_friend_match(first, second)
    leave_match(first)
    won_by(second, seat_of(second), "after the other left")
    each([first, second], go_home)
    coins_come_to([first, second], [START_COINS - SECOND_STAKE, START_COINS + SECOND_STAKE], "after the match")


def challenge_accepted(context):
    first, second, _ = challenged(context)
    tap(second, "notificationOkButton")
    first.do("until 20 has accepted your challenge")
    tap(first, "Play Now")
    in_friend_match(first, second)
    _, _, ends, _ = play_along([first, second])
    winner = ends[0]["winner"]
    check([end["winner"] for end in ends] == [winner] * 2, f"winners {[end['winner'] for end in ends]}")
    each([first, second], go_home)
    coins = [drive.do("state")["profile"]["coins"] for drive in (first, second)]
    won = [drive.do("state")["match"]["mySeat"] == winner for drive in (first, second)]
    check(coins == [START_COINS + SECOND_STAKE if w else START_COINS - SECOND_STAKE for w in won],
          f"coins {coins}: the winner takes both stakes")


def pressable(drive, after):
    """The screen offers a control a finger can press, unless a loader is up."""
    views = set(drive.do("state")["views"])
    if LOADERS & views:
        return
    controls = drive.do("tappable")["controls"]
    check(controls, f"{drive.name}: nothing to press after {after}, on {sorted(views)}")


def step(drive, name):
    """Taps a control, lets the screens move, and checks that something is left to press."""
    tap(drive, name)
    drive.do("wait 0.5")
    pressable(drive, f"tapping {name}")


def over_the_match(drive, view, what):
    """The view is up over the running match, which is still there beneath it."""
    drive.do(f"until 10 {view}")
    state = drive.do("state")
    check("hudScreenView" in state["views"] and state["match"]["running"],
          f"{drive.name}: {what} is not over the running match: {state['views']}")


def back_in_the_match(drive, view, what):
    drive.do("wait 0.5")
    state = drive.do("state")
    check(view not in state["views"] and "hudScreenView" in state["views"] and state["match"]["running"],
          f"{drive.name}: {what} did not lead back to the match: {state['views']}")
    pressable(drive, what)


def cards(context):
    first, second = start_pair(context)
    both([first, second], "wait 1")
    name = second.do("state")["profile"]["name"]
    for close in ("closeButton", "okButton", "key Back"):
        step(first, "player2ProfileButton")
        over_the_match(first, "opponentProfileView", "the opponent's card")
        first.do("wait 1")
        if close == "closeButton":
            check(any(name in text for text in first.do("state")["texts"]), f"the card does not name {name}")
            first.do(f"picture {os.path.join(first.folder, 'card.png')}")
        if close.startswith("key"):
            first.do(close)
        else:
            tap(first, close)
        back_in_the_match(first, "opponentProfileView", f"closing the card by {close}")
    for close in ("profileBack", "key Back"):
        step(first, "playerProfileButton")
        over_the_match(first, "playerViewInfo", "the own profile")
        first.do("wait 0.5")
        if close == "profileBack":
            first.do(f"picture {os.path.join(first.folder, 'own-profile.png')}")
            tap(first, close)
        else:
            first.do(close)
        back_in_the_match(first, "playerViewInfo", f"closing the own profile by {close}")
    leave_match(first)
    won_by(second, seat_of(second), "after the other left")


def drive_texts_have(drive, text):
    return any(text in shown for shown in drive.do("state")["texts"])


def result_chat(context):
    first, second = start_pair(context)
    both([first, second], "wait 2")
    leave_match(first)
    won_by(second, seat_of(second), "after the other left")
    won_by(first, seat_of(second), "after this one left")
    step(second, "resultChatButton")
    second.do("until 10 resultChatView")
    second.do(f"picture {os.path.join(second.folder, 'result-chat.png')}")
    step(second, "Good game!")
    first.do("until 20 Good game!")
    first.do(f"picture {os.path.join(first.folder, 'result-bubble.png')}")
    # The leaver may be shown a full-screen advertisement first.
    deadline = time.monotonic() + 20
    while not first.run("tap resultChatButton").get("ok"):
        check(time.monotonic() < deadline, "the chat key of the phone that left could not be tapped")
        if drive_texts_have(first, "full-screen advertisement"):
            first.run("tap Close")
        first.do("wait 0.5")
    first.do("until 10 resultChatView")
    step(first, "resultEmoji7")
    second.do("until 20 \U0001F44D")
    pressable(second, "the emoji's arrival")
    each([first, second], go_home)


def killed(context):
    first, second = start_pair(context)
    second.process.kill()
    won_by(first, seat_of(first), "after the other was killed")


SCENARIOS = [paired, alone, poor, left, leaves, paused, paused_at_start, away, idle, rematch_declined, rematch_accepted,
             rematch_poor, challenge_declined, challenge_unanswered, challenge_crossed, cards, result_chat, killed]
# A whole match takes minutes: these run only when named.
LONG_SCENARIOS = [challenge_accepted]


def main():
    services_program, drive_program = sys.argv[1:3]
    chosen = sys.argv[3:]
    part, parts = 1, 1
    if chosen and chosen[0] == "--part":
        part, parts = (int(number) for number in chosen[1].split("/"))
        chosen = chosen[2:]

    def start(folder, services):
        return {"drive": drive_program, "url": services.url, "folder": folder, "players": [], "services": services}

    def stop(context):
        for drive in context["players"]:
            drive.stop()

    wanted = [scenario for scenario in SCENARIOS + LONG_SCENARIOS if scenario.__name__ in chosen]
    scenarios = (wanted if chosen else SCENARIOS)[part - 1::parts]
    return run_scenarios("online-road-", scenarios, services_program, start, stop)


if __name__ == "__main__":
    sys.exit(main())
