#!/usr/bin/env python3
"""Checks the one player's saved record, read from the server's storage, at a milestone of the whole-game run.

  whole_game_record.py STORAGE_URL TOOL CONTENT MILESTONE EXPR...
  whole_game_record.py STORAGE_URL TOOL CONTENT --print EXPR

STORAGE_URL is sqlite:FILE or postgresql://...; each EXPR is a Python expression over `r` (the
record), `s(name)` (a story's entry), `stage_rewards(ids)` (the gold and tickets those stages pay on completion),
`posts(id)` (a social-network post's entry) that must be true; --print prints one value. The record is also read by `hemline-tool record check`, which refuses members it
cannot read and references to missing rows. Prints one line per milestone with its count of checks.
"""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile


def load(url):
    if url.startswith("sqlite:"):
        rows = sqlite3.connect(url[len("sqlite:"):]).execute("select data from records").fetchall()
        return [row[0] for row in rows]
    out = subprocess.run(["psql", "-At", "-d", url, "-c", "select data from records"], check=True,
                         capture_output=True, text=True).stdout
    return [line for line in out.splitlines() if line.strip()]


def main():
    url, tool, content, milestone, *exprs = sys.argv[1:]
    rows = load(url)
    if len(rows) != 1:
        sys.exit(f"{milestone}: expected one saved record, found {len(rows)}")
    r = json.loads(rows[0])
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        f.write(rows[0])
    try:
        check = subprocess.run([tool, "record", "check", f.name, "--content", content], capture_output=True, text=True)
    finally:
        os.unlink(f.name)
    if check.returncode != 0:
        sys.exit(f"{milestone}: hemline-tool record check refused the record:\n{check.stdout[:2000]}{check.stderr[:2000]}")
    stages = json.load(open(os.path.join(content, "tables", "stageList.json"), encoding="utf-8"))

    def stage_rewards(ids):
        gold = tickets = 0
        for st in stages:
            if int(st["id"]) not in ids:
                continue
            for kind, ref, count in zip(*(st[k].split(",") for k in
                                          ("completeRewardTypeList", "completeRewardRefIdList", "completeRewardCountList"))):
                if kind == "20" and ref == "101":
                    gold += int(count)
                elif kind == "20" and ref == "102":
                    tickets += int(count)
        return gold, tickets

    all_posts = {p["dataId"]: p for c in r.get("dicCharData", {}).values() for p in c.get("snsPostDataList", [])}
    env = {"r": r, "s": lambda name: r.get("dicStoryData", {}).get(name, {}), "stage_rewards": stage_rewards,
           "posts": lambda post_id: all_posts.get(post_id, {})}
    if milestone == "--print":
        print(eval(exprs[0], env))
        return
    for e in exprs:
        if eval(e, env) is not True:
            short = {k: r.get(k) for k in ("Gold", "Ticket", "storeMileage", "shoppingMallExp")}
            sys.exit(f"{milestone}: record check failed: {e}\n  {short}")
    print(f"record {milestone}: {len(exprs) + 1} checks passed")


if __name__ == "__main__":
    main()
