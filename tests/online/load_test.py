"""The launcher with a few real game copies against the real local services.

    python3 load_test.py SERVICES LAUNCHER GAME

  unattended  three copies register, sign in and search by themselves, each step's record reaches the services in
              its order, and every copy gets into a match; Space then ends every copy and the launcher

It ends with "N passed, N failed".
"""

import json
import os
import queue
import re
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import check, run_scenarios  # noqa: E402

COPIES = 3
PREFIX = "lt"
DOMAIN = "loadtest.carrom.example"
# The steps every copy reports on its way into its first match, in this order.
ROAD = ["LOGIN", "LOGINFAIL", "REGISTRATION", "LOGINDONE", "FINDGAME", "STARTGAME"]


def until(condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.5)
    raise AssertionError(f"not within {seconds} s: {what}")


def records(services_program, folder):
    output = subprocess.run([services_program, "--data-dir", folder, "load-logs", "0"], capture_output=True,
                            text=True, check=True).stdout
    return [json.loads(line) for line in output.splitlines()]


def steps_of(kept, address):
    """The steps a copy reported, by its address; a failed login comes before any profile, so it has none."""
    sockets = {record["socket"] for record in kept if record["email"] == address}
    return [record["message"] for record in kept if record["socket"] in sockets]


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A copy the launcher has not collected yet is a zombie: ended all the same.
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()[0] != "Z"


def unattended(context):
    launcher = subprocess.Popen(
        [context["launcher"], "--copies", str(COPIES), "--wait", "1", "--prefix", PREFIX, "--services",
         context["url"], "--data-dir", os.path.join(context["folder"], "copies"), "--game", context["game"]],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    context["launcher_process"] = launcher
    lines = queue.Queue()
    threading.Thread(target=lambda: [lines.put(line) for line in launcher.stdout], daemon=True).start()
    pids = {}

    def started():
        while not lines.empty():
            line = lines.get()
            print("launcher:", line.rstrip(), flush=True)
            found = re.search(r"copy (\d+), pid (\d+), (\S+)", line)
            if found:
                pids[int(found.group(1))] = int(found.group(2))
                check(found.group(3) == f"{PREFIX},{found.group(1)},False,False,0", f"the copy's text: {line}")
        return len(pids) == COPIES

    until(started, 60, "the launcher starting its copies")
    addresses = [f"{copy}fzxf_{PREFIX}@{DOMAIN}" for copy in range(COPIES)]

    def on_the_road():
        kept = records(context["services_program"], context["services_folder"])
        return all(steps_of(kept, address) == ROAD for address in addresses) and kept

    try:
        kept = until(on_the_road, 240, "every copy reporting its road into a match")
    except AssertionError:
        kept = records(context["services_program"], context["services_folder"])
        print({address: steps_of(kept, address) for address in addresses})
        raise
    login = next(record for record in kept if record["message"] == "LOGIN" and record["email"] == addresses[0])
    check(login["apiUrl"] == "/v1/auth/login" and login["requestTime"] == "0" and login["responseTime"] == "-",
          f"the login record: {login}")
    users = subprocess.run([context["services_program"], "--data-dir", context["services_folder"], "users"],
                           capture_output=True, text=True, check=True).stdout
    for address in addresses:
        check(address in users, f"{address} has no account: {users}")
    check(all(alive(pid) for pid in pids.values()), "a copy ended before Space")

    launcher.stdin.write(" ")
    launcher.stdin.flush()
    check(launcher.wait(30) == 0, f"the launcher's status {launcher.returncode}")
    until(lambda: not any(alive(pid) for pid in pids.values()), 10, "every copy ending at Space")


SCENARIOS = [unattended]


def main():
    services_program, launcher_program, game_program = sys.argv[1:4]

    def start(folder, services):
        return {"services_program": services_program, "services_folder": os.path.join(folder, "services"),
                "launcher": launcher_program, "game": game_program, "url": services.url, "folder": folder}

    def stop(context):
        launcher = context.get("launcher_process")
        if launcher and launcher.poll() is None:
            launcher.terminate()
            launcher.wait(30)

    return run_scenarios("load-test-", SCENARIOS, services_program, start, stop,
                         (AssertionError, RuntimeError, subprocess.SubprocessError))


if __name__ == "__main__":
    sys.exit(main())
