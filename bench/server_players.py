#!/usr/bin/env python3
"""Creates benchmark players on a running server: one line "user_id token version" each."""
import json
import random
import string
import sys
import urllib.request

port, count, out_path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
headers = {"Content-Type": "application/json", "package": "com.hemline.game", "device_uuid": "bench",
           "app_ver": "1.0.0", "device_type": "AOS", "access_token": ""}


def call(path, body, token=""):
    h = dict(headers, access_token=token)
    req = urllib.request.Request(f"http://127.0.0.1:{port}{path}", json.dumps(body).encode(), h)
    with urllib.request.urlopen(req, timeout=10) as r:
        answer = json.load(r)
    if answer["result"] != 1:
        sys.exit(f"{path} answered {answer}")
    return answer["res_data"]


with open(out_path, "w") as out:
    for _ in range(count):
        guest = "".join(random.choice(string.ascii_lowercase + string.digits) for _ in range(20))
        login = call("/auth/login", {"LOGIN_TYPE": "guest", "AUTH_ID": guest, "AD_ID": ""})
        load = call("/userdata/load_data", {"USER_ID": login["user_id"], "CHANNEL": 1}, login["access_token"])
        out.write(f"{login['user_id']} {login['access_token']} {load['VERSION']} {guest}\n")
