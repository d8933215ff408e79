#!/usr/bin/env python3
"""Turns the compact story sources (*.story, *.sns) into the game's script files.

A story source is one row per line; directives set what the next row carries.
The stage (who stands where, with which face) is kept between lines, because
every script row must repeat its three slots. Writing the JSON by hand would
mean repeating 18 columns on 1,500 rows; here a row is one line of dialogue.

Story source, line by line (blank lines and lines starting with '#' are skipped):

  SPK[face][b][~|!]: 한국어 // English   a row spoken by SPK
        SPK  -  narration, N the heroine ("Name"), F the heroine ("FullName"),
             D I T H the four leads, or a key defined with 'npc'
        face sets the speaker's face (kept), b blush, ~ thought bubble (99),
             ! shout bubble (1)
  title: 한국어 // English             a caption card (talk type 10)
  ? 한국어 // English [-> tag]          one option; consecutive lines make one
                                       choice row, '-> tag' its departure
  = tag                                the next row is the arrival of tag
  goto tag                             the previous row departs to tag
  gate CHAR#MIN tag                    next row is a charm gate; below MIN the
                                       story jumps to '= tag'
  L|C|R SLOT                           put a character on a position, e.g.
                                       '<1_2' (markers < > + - ^ play once);
                                       '-' empties the position; 'clear' all
  npc KEY 한국어 이름 / English name [chatType]
  bgm|bg|sfx|voice|tt|pos|focus VALUE  columns of the next row
  fx ITEM                              an effect item of the next row, e.g. 7#0
  sepia on|off
  chat open|close, call ID open|close, video ID open|close

Comment-thread source (*.sns):

  SPK: 한국어 // English               a comment by SPK (a lead or N)
  N? 한국어 // English -> tag           heroine reply options (consecutive lines)
  = tag                                the next comment is that tag's arrival
  wait SECONDS                         the next comment waits this long
  end                                  the previous comment ends the thread
"""

import json
import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parent
OUT = SRC.parent

COLUMNS = ["bgm", "effect", "condition", "background", "soundFx", "voice",
           "name", "name_en", "left", "center", "right", "box", "focus",
           "point", "talkType", "talkPos", "ment", "ment_en"]

# Speaker key -> (Korean name, English name, character id on stage, chat talk type)
LEADS = {
    "D": ("도윤", "Doyun", 1, 81),
    "I": ("이안", "Ian", 2, 82),
    "T": ("태오", "Theo", 3, 83),
    "H": ("하람", "Haram", 4, 84),
    "N": ("Name", "Name", 5, 80),
    "F": ("FullName", "FullName", 5, 80),
    "-": ("", "", 0, 89),
}
CHAR_OF_ID = {1: "D", 2: "I", 3: "T", 4: "H", 5: "N"}
POSITIONS = {"L": 0, "C": 1, "R": 2}
MARKERS = "<>+-^"
ROW_RE = re.compile(r"^([A-Za-z_-]+?)(\d*)(b?)([~!]?)\s*:\s?(.*)$")


class SourceError(Exception):
    pass


def split_text(text, where):
    if " // " not in text and not text.endswith(" //"):
        raise SourceError(f"{where}: a line needs 'Korean // English'")
    ko, en = text.split(" //", 1)
    ko, en = ko.strip(), en.strip()
    if ko == "-":
        ko = ""
    if en == "-":
        en = ""
    for t in (ko, en):
        if "|" in t:
            raise SourceError(f"{where}: '|' is reserved for choices")
    if re.search(r"Name[a-z]", en):
        raise SourceError(f"{where}: 'Name' inside an English word would be replaced by the player's name")
    return ko, en


class Slot:
    def __init__(self, text, where):
        self.marker = "".join(c for c in text if c in MARKERS)
        parts = "".join(c for c in text if c not in MARKERS).split("_")
        if not parts[0].isdigit():
            raise SourceError(f"{where}: slot '{text}' needs a character id")
        self.char = int(parts[0])
        self.face = parts[1] if len(parts) > 1 and parts[1] else "1"
        self.cheek = len(parts) > 2 and parts[2] == "1"
        self.wear = parts[3] if len(parts) > 3 else ""

    def text(self):
        out = f"{self.marker}{self.char}_{self.face}"
        if self.cheek or self.wear:
            out += "_1" if self.cheek else "_0"
        if self.wear:
            out += f"_{self.wear}"
        return out


class StoryWriter:
    def __init__(self, name):
        self.name = name
        self.rows = []
        self.stage = [None, None, None]
        self.saved_stage = None
        self.heroine_face = "1"
        self.heroine_cheek = False
        self.npcs = {}
        self.pending = {}
        self.pending_fx = []
        self.pending_arrivals = []
        self.pending_gate = None
        self.options = []
        self.mode = "normal"          # normal, chat, call, video
        self.caller = None            # Slot of the caller in a call
        self.phone_marker = None      # phone effect for the next row
        self.answer_marker = None     # phone effect for the row after an incoming call
        self.where = ""

    # ---- directives -------------------------------------------------
    def directive(self, word, rest):
        w = self.where
        if word in ("bgm", "bg", "sfx", "voice", "tt", "pos", "focus"):
            key = {"bgm": "bgm", "bg": "background", "sfx": "soundFx", "voice": "voice",
                   "tt": "talkType", "pos": "talkPos", "focus": "focus"}[word]
            self.pending[key] = rest
        elif word == "fx":
            if "#" not in rest:
                raise SourceError(f"{w}: effect '{rest}' needs type#value")
            if rest.split("#")[0] in ("2", "3", "4", "101", "102"):
                raise SourceError(f"{w}: phone and branch effects come from chat/call/video/goto/= lines")
            self.pending_fx.append(rest)
        elif word == "sepia":
            self.pending_fx.append("8#0" if rest == "on" else "8#99")
        elif word in POSITIONS:
            pos = POSITIONS[word]
            self.stage[pos] = None if rest == "-" else Slot(rest, w)
        elif word == "clear":
            self.stage = [None, None, None]
        elif word == "npc":
            m = re.match(r"^(\S+)\s+(.+?)\s+/\s+(.+?)(?:\s+(8\d))?$", rest)
            if not m:
                raise SourceError(f"{w}: npc KEY 한국어 / English [chatType]")
            self.npcs[m.group(1)] = (m.group(2), m.group(3), 0, int(m.group(4) or 89))
        elif word == "=":
            self.pending_arrivals.append(rest)
        elif word == "goto":
            if not self.rows:
                raise SourceError(f"{w}: goto before any row")
            self.add_effect(self.rows[-1], f"101#{rest}")
        elif word == "gate":
            m = re.match(r"^(\d)#(\d+)\s+(\S+)$", rest)
            if not m:
                raise SourceError(f"{w}: gate CHAR#MIN tag")
            self.pending_gate = (f"{m.group(1)}#{m.group(2)}", m.group(3))
        elif word == "chat":
            if rest == "open":
                self.mode, self.phone_marker = "chat", "4#0"
            else:
                self.mode, self.phone_marker = "normal", "4#9"
        elif word in ("call", "video"):
            parts = rest.split()
            kind = "2" if word == "call" else "3"
            if parts[-1] == "open":
                self.saved_stage = self.stage
                self.stage = [None, None, None]
                self.caller = Slot(parts[0], w)
                self.mode = word
                self.phone_marker = f"{kind}#0"
                self.answer_marker = f"{kind}#1"
            else:
                self.mode, self.phone_marker, self.caller = "normal", f"{kind}#9", None
                self.answer_marker = None
                self.stage = self.saved_stage or [None, None, None]
        else:
            raise SourceError(f"{w}: unknown directive '{word}'")

    @staticmethod
    def add_effect(row, item):
        row["effect"] = f"{row['effect']}|{item}" if row["effect"] else item

    # ---- rows -------------------------------------------------------
    def speaker(self, key):
        if key in LEADS:
            return LEADS[key]
        if key in self.npcs:
            return self.npcs[key]
        raise SourceError(f"{self.where}: unknown speaker '{key}'")

    def emit(self, ko, en, spk_key="-", talk_type="0", options=None):
        row = {c: "" for c in COLUMNS}
        kname, ename, char, chat_type = self.speaker(spk_key)
        row["name"], row["name_en"] = kname, ename
        row["ment"], row["ment_en"] = ko, en
        effects = []
        if self.phone_marker:
            effects.append(self.phone_marker)
            self.phone_marker = None
        elif self.answer_marker:
            effects.append(self.answer_marker)
            self.answer_marker = None
        effects += self.pending_fx
        effects += [f"102#{t}" for t in self.pending_arrivals]
        if options:
            tags = [t for _, _, t in options if t]
            if tags and len(tags) != len(options):
                raise SourceError(f"{self.where}: every option of a branching choice needs '-> tag'")
            effects += [f"101#{t}" for t in tags]
        if self.pending_gate:
            if self.pending_fx or options:
                raise SourceError(f"{self.where}: a gate row carries no other effects (they would be skipped)")
            row["point"] = self.pending_gate[0]
            effects.append(f"101#{self.pending_gate[1]}")
        row["effect"] = "|".join(effects)

        focus = "0"
        if self.mode in ("call", "video"):
            row["center"] = self.caller.text()
            self.caller.marker = ""
        else:
            for pos, slot in enumerate(self.stage):
                if slot is not None and slot.char == char and char != 5:
                    focus = str(pos + 1)
            for col, slot in zip(("left", "center", "right"), self.stage):
                if slot is not None:
                    row[col] = slot.text()
                    slot.marker = ""
        if self.mode == "chat" and not options:
            talk_type = str(chat_type)
        elif char == 5 and self.mode == "normal" and not options and talk_type in ("0", "99"):
            row["box"] = f"5_{self.heroine_face}" + ("_1" if self.heroine_cheek else "")
        row["focus"] = focus
        row["talkType"] = talk_type
        for k, v in self.pending.items():
            row[k] = v
        self.pending, self.pending_fx, self.pending_arrivals = {}, [], []
        self.pending_gate = None
        self.rows.append(row)

    def set_face(self, key, face, cheek):
        char = self.speaker(key)[2]
        if not face and not cheek:
            return
        if char == 5:
            if face:
                self.heroine_face = face
            self.heroine_cheek = cheek
            return
        if self.mode in ("call", "video") and self.caller and self.caller.char == char:
            targets = [self.caller]
        else:
            targets = [s for s in self.stage if s is not None and s.char == char]
        for s in targets:
            if face:
                s.face = face
            s.cheek = cheek

    def flush_options(self):
        if not self.options:
            return
        if len(self.options) < 2:
            raise SourceError(f"{self.where}: a choice needs two options or more")
        ko = "|".join(o[0] for o in self.options)
        en = "|".join(o[1] for o in self.options)
        opts, self.options = self.options, []
        self.emit(ko, en, "-", "0", opts)

    def line(self, text):
        if text.startswith("? "):
            body, tag = text[2:], None
            if " -> " in body:
                body, tag = body.rsplit(" -> ", 1)
                tag = tag.strip()
            ko, en = split_text(body, self.where)
            self.options.append((ko, en, tag))
            return
        self.flush_options()
        if text.startswith("title:"):
            ko, en = split_text(text[6:].strip(), self.where)
            self.pending.setdefault("talkPos", "2")
            self.emit(ko, en, "-", "10")
            return
        m = ROW_RE.match(text)
        if m and (m.group(1) in LEADS or m.group(1) in self.npcs):
            key, face, cheek, kind, body = m.groups()
            ko, en = split_text(body, self.where)
            self.set_face(key, face, cheek == "b")
            tt = self.pending.pop("talkType", None) or {"~": "99", "!": "1", "": "0"}[kind]
            if kind == "!":
                self.pending.setdefault("talkPos", "1")
            self.emit(ko, en, key, tt)
            return
        word, _, rest = text.partition(" ")
        self.directive(word, rest.strip())

    def finish(self):
        self.flush_options()
        if self.pending_arrivals or self.pending_gate:
            raise SourceError(f"{self.name}: an arrival or gate at the end has no row")
        if self.mode != "normal":
            raise SourceError(f"{self.name}: a phone section is still open at the end")
        check_branches(self.name, self.rows)
        return self.rows


def check_branches(name, rows):
    arrivals = {}
    for i, r in enumerate(rows):
        for item in r["effect"].split("|"):
            if item.startswith("102#"):
                tag = item[4:]
                if tag in arrivals:
                    raise SourceError(f"{name}: tag '{tag}' arrives twice")
                arrivals[tag] = i
    reached = set()
    for i, r in enumerate(rows):
        deps = [x[4:] for x in r["effect"].split("|") if x.startswith("101#")]
        n_opts = len(r["ment"].split("|")) if "|" in r["ment"] else 1
        if deps and n_opts > 1 and len(deps) != n_opts:
            raise SourceError(f"{name}: row {i + 1}: {n_opts} options but {len(deps)} departures")
        for tag in deps:
            if tag not in arrivals or arrivals[tag] < i:
                raise SourceError(f"{name}: row {i + 1}: departure '{tag}' has no later arrival")
            reached.add(tag)
    for tag in arrivals:
        if tag not in reached:
            raise SourceError(f"{name}: arrival '{tag}' is never reached")
    walk_paths(name, rows)


def walk_paths(name, rows):
    """Plays every choice option and both outcomes of every gate the way the
    player does, and fails when a path taking one option of a choice walks into
    the rows of another option of the same choice (a branch that lands in the
    wrong place), or when a row can never be shown."""
    def items(r):
        return [x for x in r["effect"].split("|") if "#" in x]

    def arrive(i, tag):
        for j in range(i, len(rows)):
            if f"102#{tag}" in items(rows[j]):
                return j
        raise SourceError(f"{name}: row {i + 1}: no arrival for '{tag}'")

    option_rows = {}   # arrival row -> (choice row, option)
    for i, r in enumerate(rows):
        deps = [x[4:] for x in items(r) if x.startswith("101#")]
        if "|" in r["ment"] and deps:
            for k, tag in enumerate(deps):
                option_rows[arrive(i, tag)] = (i, k)
    seen, shown = set(), set()
    stack = [(0, frozenset())]
    while stack:
        i, taken = stack.pop()
        if i >= len(rows) or (i, taken) in seen:
            continue
        seen.add((i, taken))
        shown.add(i)
        if i in option_rows:
            c, k = option_rows[i]
            if dict(taken).get(c, k) != k:
                raise SourceError(f"{name}: row {i + 1}: a path that chose option {dict(taken)[c] + 1} "
                                  f"at row {c + 1} lands in option {k + 1}")
        r = rows[i]
        deps = [x[4:] for x in items(r) if x.startswith("101#")]
        if "|" in r["ment"]:
            for k in range(len(r["ment"].split("|"))):
                nxt = arrive(i, deps[k]) if deps else i + 1
                stack.append((nxt, taken | {(i, k)}))
        elif r["point"].strip() and items(r):
            stack.append((i + 1, taken))
            stack.append((arrive(i, deps[0]) if deps else i + 1, taken))
        elif deps:
            stack.append((arrive(i, deps[0]), taken))
        else:
            stack.append((i + 1, taken))
    for i in range(len(rows)):
        if i not in shown:
            raise SourceError(f"{name}: row {i + 1} is never shown")


def build_story(path):
    w = StoryWriter(path.stem)
    for n, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = raw.strip()
        if not text or text.startswith("#"):
            continue
        w.where = f"{path.name}:{n}"
        w.line(text)
    return w.finish()


def build_sns(path):
    records, pend_arr, pend_wait, options = [], None, "0", []
    sns_speakers = {k: v for k, v in LEADS.items() if k != "-" and k != "F"}

    def flush():
        nonlocal options, pend_arr, pend_wait
        if not options:
            return
        records.append({"characterId": "5", "departure": "|".join(t for _, _, t in options),
                        "arrival": pend_arr or "", "waitSeconds": pend_wait,
                        "ment": "|".join(o[0] for o in options),
                        "ment_en": "|".join(o[1] for o in options)})
        options, pend_arr, pend_wait = [], None, "0"

    for n, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = raw.strip()
        where = f"{path.name}:{n}"
        if not text or text.startswith("#"):
            continue
        if text.startswith("N? "):
            body, tag = text[3:].rsplit(" -> ", 1)
            ko, en = split_text(body, where)
            options.append((ko, en, tag.strip()))
            continue
        flush()
        word, _, rest = text.partition(" ")
        if word == "=":
            pend_arr = rest.strip()
        elif word == "wait":
            pend_wait = str(int(rest))
        elif word == "end":
            records[-1]["departure"] = "0"
        else:
            m = re.match(r"^([A-Z]):\s?(.*)$", text)
            if not m or m.group(1) not in sns_speakers:
                raise SourceError(f"{where}: unknown line")
            ko, en = split_text(m.group(2), where)
            records.append({"characterId": str(sns_speakers[m.group(1)][2]), "departure": "",
                            "arrival": pend_arr or "", "waitSeconds": pend_wait,
                            "ment": ko, "ment_en": en})
            pend_arr, pend_wait = None, "0"
    flush()
    arrivals = [r["arrival"] for r in records if r["arrival"]]
    for r in records:
        for tag in r["departure"].split("|"):
            if tag and tag != "0" and tag not in arrivals:
                raise SourceError(f"{path.name}: departure '{tag}' has no arrival")
    return records


def write(name, rows, check_only):
    """Writes the script; with check_only, reports whether the file is stale instead."""
    text = json.dumps(rows, ensure_ascii=False, indent=1) + "\n"
    target = OUT / f"{name}.json"
    if check_only:
        return target.exists() and target.read_text(encoding="utf-8") == text
    target.write_text(text, encoding="utf-8")
    return True


def summary(name, rows):
    choices = [r for r in rows if "|" in r["ment"]]
    options = sum(len(r["ment"].split("|")) for r in choices)
    gates = sum(1 for r in rows if r["point"])
    return f"{name}: {len(rows)} rows, {len(choices)} choices ({options} options), {gates} gates"


def catalogue():
    """Every name the scripts use, by kind, as the markdown of docs/stories.md."""
    kinds = {k: set() for k in ("background", "illustration", "minicut", "item", "talk",
                                "particle", "music", "effect")}
    voices, faces = [], {}
    effect_kind = {"5": "minicut", "6": "item", "9": "talk", "11": "particle", "12": "particle"}
    for path in sorted(OUT.glob("*.json")):
        rows = json.loads(path.read_text(encoding="utf-8"))
        if not rows or "left" not in rows[0]:
            continue
        for r in rows:
            bg = r["background"]
            if bg:
                kinds["illustration" if "illust" in bg else "background"].add(
                    bg if "illust" in bg else bg.split("_")[0])
            if r["bgm"]:
                kinds["music"].add(r["bgm"])
            if r["soundFx"]:
                kinds["effect"].add(r["soundFx"])
            for item in r["effect"].split("|"):
                t, _, sub = item.partition("#")
                if t in effect_kind and sub != "0":
                    kinds[effect_kind[t]].add(sub)
            for col in ("left", "center", "right", "box"):
                cell = "".join(c for c in r[col] if c not in MARKERS)
                if cell:
                    parts = cell.split("_")
                    faces.setdefault(parts[0], set()).add(parts[1] if len(parts) > 1 else "1")
            if r["voice"]:
                voices.append((r["voice"], r["name_en"], r["ment"], r["ment_en"], path.stem))
    out = []
    for kind, names in kinds.items():
        out.append(f"- {kind}: " + ", ".join(sorted(names, key=lambda n: (len(n), n))))
    out.append("- faces by character: " + "; ".join(
        f"{c}: " + ", ".join(sorted(f, key=int)) for c, f in sorted(faces.items())))
    out.append("")
    out.append("| voice | speaker | script | Korean | English |")
    out.append("|---|---|---|---|---|")
    for v, who, ko, en, script in sorted(voices):
        out.append(f"| {v} | {who} | {script} | {ko} | {en} |")
    print("\n".join(out))


def main():
    if sys.argv[1:] == ["--catalogue"]:
        catalogue()
        return
    failed = False
    check_only = "--check" in sys.argv
    only = set(a for a in sys.argv[1:] if not a.startswith("--"))
    for path in sorted(SRC.glob("*.story")) + sorted(SRC.glob("*.sns")):
        if only and path.stem not in only:
            continue
        try:
            rows = build_story(path) if path.suffix == ".story" else build_sns(path)
        except SourceError as e:
            print(f"error: {e}", file=sys.stderr)
            failed = True
            continue
        if not write(path.stem, rows, check_only):
            print(f"error: {path.stem}.json is out of date; run storygen.py", file=sys.stderr)
            failed = True
            continue
        if not check_only:
            print(summary(path.stem, rows) if path.suffix == ".story" else f"{path.stem}: {len(rows)} comments")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
