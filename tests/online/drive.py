"""Plays the game through the driver: the local services and game processes, each driven by its command lines."""

import json
import os
import queue
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import traceback


class Services:
    """build/services on a free loopback port and a folder of its own."""

    def __init__(self, program, folder, speed=1, port=0):
        self.program, self.folder, self.speed = program, folder, speed
        self.process = subprocess.Popen(
            [program, "--port", str(port), "--data-dir", folder, "--speed", str(speed)],
            stdout=subprocess.PIPE, stderr=open(os.path.join(folder, "services.log"), "a"), text=True)
        line = self.process.stdout.readline()
        found = re.search(r"http://127\.0\.0\.1:(\d+)", line)
        if not found:
            raise RuntimeError(f"the services did not start: {line!r}")
        self.port = int(found.group(1))
        self.url = f"http://127.0.0.1:{self.port}"

    def kill(self):
        """As a crash would: no goodbye to anybody."""
        self.process.kill()
        self.process.wait()

    def start_again(self):
        """The same services, on the same port and data, after a kill."""
        self.process = Services(self.program, self.folder, self.speed, self.port).process

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()


class Drive:
    """One game process under the driver: a command a line, a JSON answer a line."""

    def __init__(self, program, url, folder, speed, seed, name, scene=None, options=()):
        self.name = name
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        self.log = open(os.path.join(folder, "drive.log"), "w")
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        self.process = subprocess.Popen(
            [program, "--services", url, "--data-dir", folder, "--speed", str(speed), "--seed", str(seed)]
            + (["--scene", scene] if scene else []) + list(options),
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, env=env)
        self.answers = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.answers.put(line)
        self.answers.put(None)

    def run(self, command, timeout=120):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        try:
            line = self.answers.get(timeout=timeout)
        except queue.Empty:
            raise RuntimeError(f"{self.name}: no answer to {command!r} in {timeout} s")
        if line is None:
            raise RuntimeError(f"{self.name}: the driver ended during {command!r}")
        return json.loads(line)

    def do(self, command, timeout=120):
        answer = self.run(command, timeout)
        if not answer.get("ok"):
            raise RuntimeError(f"{self.name}: {command!r} failed: {answer.get('error')}")
        return answer

    def stop(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.close()
                self.process.wait(20)
            except (subprocess.TimeoutExpired, BrokenPipeError, OSError):
                self.process.kill()
                self.process.wait()
        self.log.close()


def both(drives, command, timeout=120):
    """The same command on every driver at once; their answers in order."""
    return each(drives, lambda drive: drive.do(command, timeout))


def each(drives, step):
    """step(drive) for every driver at once, so that none stands still while another is driven; the results in
    order."""
    answers = [None] * len(drives)
    errors = []

    def one(index):
        try:
            answers[index] = step(drives[index])
        except RuntimeError as error:
            errors.append(str(error))

    threads = [threading.Thread(target=one, args=(i,)) for i in range(len(drives))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if errors:
        raise RuntimeError("; ".join(errors))
    return answers


def check(condition, what):
    """Fails the scenario, saying what was expected, when the condition does not hold."""
    if not condition:
        raise AssertionError(what)


def run_scenarios(prefix, scenarios, services_program, start, stop, failures=(AssertionError, RuntimeError)):
    """Runs each scenario on services of its own, in a folder of its own named after it: start(folder, services)
    gives the scenario's context, and stop(context) ends what the scenario left running before its services stop.
    Prints each verdict and the closing count; the folders go unless a scenario failed. Returns the exit code."""
    root = tempfile.mkdtemp(prefix=prefix)
    passed = failed = 0
    try:
        for scenario in scenarios:
            folder = os.path.join(root, scenario.__name__)
            os.makedirs(os.path.join(folder, "services"))
            services = Services(services_program, os.path.join(folder, "services"))
            context = start(folder, services)
            try:
                scenario(context)
                passed += 1
                print(f"{scenario.__name__}: passed", flush=True)
            except failures as error:
                failed += 1
                print(f"{scenario.__name__}: FAILED: {error}", flush=True)
                traceback.print_exc()
            finally:
                stop(context)
                services.stop()
    finally:
        if failed == 0:
            shutil.rmtree(root, ignore_errors=True)
        else:
            print(f"logs in {root}")
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1
