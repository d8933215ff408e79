#!/usr/bin/python3
"""Drives the operators' console in headless chromium over the DevTools protocol.

Usage: console_browser.py CONSOLE_URL GAME_URL PLAYER_ID [SCREENSHOT_DIR]
The operators viewer1, support1 and admin1 must exist with the password in
HEMLINE_CONSOLE_TEST_PASSWORD. Exits 0 when every step saw what it expected.
"""
import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket


class Browser:
    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="hemline-chromium-")
        chromium = shutil.which("chromium") or shutil.which("chromium-browser")
        if not chromium:
            raise SystemExit("chromium is not installed (scripts/setup.sh)")
        self.proc = subprocess.Popen(
            [chromium, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--disable-extensions", "--disable-background-networking", "--window-size=1100,900",
             "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
             "--user-data-dir=" + self.profile, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or len(open(port_file).read().split()) < 2:
            if time.time() > deadline or self.proc.poll() is not None:
                raise SystemExit("chromium did not open its DevTools port")
            time.sleep(0.05)
        port, path = open(port_file).read().split()[:2]
        self.ws = websocket.create_connection("ws://127.0.0.1:%s%s" % (port, path), timeout=30)
        self.next_id = 0
        self.events = []
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable", session=True)
        self.call("Runtime.enable", session=True)
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": 1100, "height": 900, "deviceScaleFactor": 1, "mobile": False}, session=True)

    def call(self, method, params=None, session=False):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        self.ws.send(json.dumps(message))
        while True:
            reply = json.loads(self.ws.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def wait_load(self):
        deadline = time.time() + 20
        while time.time() < deadline:
            for i, event in enumerate(self.events):
                if event.get("method") == "Page.loadEventFired":
                    del self.events[: i + 1]
                    return
            self.events.append(json.loads(self.ws.recv()))
        raise RuntimeError("the page did not load")

    def go(self, url):
        self.events.clear()
        self.call("Page.navigate", {"url": url}, session=True)
        self.wait_load()

    def js(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True}, session=True)
        if "exceptionDetails" in result:
            raise RuntimeError("script failed: " + expression)
        return result["result"].get("value")

    def submit(self, expression):
        """Runs `expression` (which submits a form) and waits for the next page."""
        self.events.clear()
        self.js(expression)
        self.wait_load()

    def text(self):
        return self.js("document.body.innerText")

    def shot(self, directory, name):
        if not directory:
            return
        data = self.call("Page.captureScreenshot", {"format": "png"}, session=True)["data"]
        with open(os.path.join(directory, name + ".png"), "wb") as out:
            out.write(base64.b64decode(data))

    def close(self):
        try:
            self.ws.close()
        finally:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
            shutil.rmtree(self.profile, ignore_errors=True)


def fill(fields):
    return ";".join("document.getElementById(%s).value=%s" % (json.dumps(k), json.dumps(v)) for k, v in fields.items())


def main():
    base, game, player = sys.argv[1].rstrip("/"), sys.argv[2].rstrip("/"), sys.argv[3]
    shots = sys.argv[4] if len(sys.argv) > 4 else ""
    password = os.environ["HEMLINE_CONSOLE_TEST_PASSWORD"]
    failures = []

    def expect(condition, what):
        print(("ok   " if condition else "FAIL ") + what)
        if not condition:
            failures.append(what)

    b = Browser()
    try:
        def sign_in(name, secret):
            b.go(base + "/login?lang=en")
            b.submit(fill({"name": name, "password": secret}) + ";document.getElementById('login').submit()")

        def sign_out():
            b.submit("document.getElementById('sign-out').click()")

        # A viewer signs in, is refused an admin page, and signs out.
        b.go(base + "/login?lang=en")
        b.shot(shots, "login")
        sign_in("viewer1", password)
        expect("viewer1 (viewer)" in b.text(), "viewer signed in")
        b.go(base + "/game")
        expect("Your role may not do this." in b.text(), "viewer refused the game settings")
        sign_out()
        expect(b.js("location.pathname") == "/login", "signed out to the sign-in page")
        b.go(base + "/")
        expect(b.js("location.pathname") == "/login", "pages need signing in again")

        # Support sends mail from the page; a form stripped of its CSRF token is refused.
        sign_in("support1", password)
        b.go(base + "/mail")
        b.submit(fill({"to": player, "title": "Forged", "message": "no token"}) +
                 ";document.querySelector('#mail-form input[name=csrf]').remove();document.getElementById('mail-form').submit()")
        expect("The form has expired" in b.text(), "a form without its CSRF token refused")
        b.go(base + "/mail")
        b.js(fill({"to": player, "title": "Spring sale", "message": "A gift from the shop",
                   "rewards": "1:2:300", "bundles": "77:1", "days": "7"}))
        b.shot(shots, "mail-form")
        b.submit("document.getElementById('send').click()")
        expect("Mail sent" in b.text(), "mail sent from the page")
        b.go(base + "/?id=" + player)
        expect("Spring sale" in b.text(), "the player page lists the mail")
        b.shot(shots, "player")
        b.go(base + "/?id=" + player + "&lang=ko")
        expect("재화 기록" in b.text(), "Korean labels")
        b.shot(shots, "player-ko")
        sign_out()

        # The admin's pages.
        sign_in("admin1", password)
        # The metrics charts move with the game port's traffic.
        b.go(base + "/metrics?lang=en")
        for round in range(5):
            for _ in range(10 + 10 * round):
                urllib.request.urlopen(game + "/healthz", timeout=5).read()
            time.sleep(1.2)
        rate = b.js("document.getElementById('now-requests_per_s').textContent")
        expect(rate not in (None, "", "0"), "the request chart shows traffic (%s/s)" % rate)
        b.shot(shots, "metrics")

        b.go(base + "/game?lang=en")
        b.shot(shots, "game")
        b.go(base + "/audit")
        expect("mail" in b.text() and "support1" in b.text(), "the audit log shows the mail")
        b.shot(shots, "audit")
        sign_out()

        # Wrong passwords are refused, then held off even with the right one.
        for _ in range(5):
            sign_in("admin1", "wrong password")
        expect("Wrong name or password." in b.text(), "a wrong password refused")
        sign_in("admin1", password)
        expect("Too many failed sign-ins" in b.text(), "sign-ins held off after five failures")
        b.shot(shots, "login-held-off")
    finally:
        b.close()
    if failures:
        print("%d step(s) failed" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
