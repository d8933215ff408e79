"""Checks of the wardrobe end-to-end run on two saved records (before, after)."""
import json
import sys


def wear(rec, wid):
    w = rec["dicWearData"].get(str(wid))
    return (w["getCount"], w["havePieceCount"]) if w else (0, 0)


def outfit(rec, char):
    chars = rec["dicCharData"]
    c = chars.get(str(char)) if isinstance(chars, dict) else next(x for x in chars if x["charId"] == char)
    return c["equipWearList"]


def main(kind, before_path, after_path):
    before, after = (json.load(open(p, encoding="utf-8")) for p in (before_path, after_path))
    errors = []
    def expect(cond, what):
        if not cond:
            errors.append(what)
    if kind == "bought":
        # One Grey Knit (1,200 gold) bought once despite the double tap, and worn;
        # the coat that was only tried on is neither owned nor worn.
        expect(after["Gold"] == before["Gold"] - 1200, f"gold {before['Gold']} -> {after['Gold']}")
        expect(wear(after, 11001) == (1, 0), f"knit {wear(after, 11001)}")
        expect(wear(after, 11002) == (0, 0), f"coat {wear(after, 11002)}")
        expect(11001 in outfit(after, 1), f"outfit {outfit(after, 1)}")
        expect(11002 not in outfit(after, 1), f"outfit {outfit(after, 1)}")
        expect(10001 not in outfit(after, 1), "the base top is still on")
    elif kind == "drawn":
        # A second knit from its ten pieces; the mailed ticket; eleven draws for
        # 1 + 10 tickets; then one ticket bought with the pack (300 gold);
        # 5 + 60 mileage.
        knit_before, knit_after = wear(before, 11001), wear(after, 11001)
        expect(knit_after[0] >= 2, f"knit copies {knit_after}")
        expect(after["Ticket"] == before["Ticket"] + 1 - 11 + 1, f"tickets {before['Ticket']} -> {after['Ticket']}")
        # The three pieces of the sold-out bottom sold for 3 x 10 gold.
        expect(wear(after, 12001)[1] == 0, f"bottom pieces {wear(after, 12001)}")
        expect(after["Gold"] == before["Gold"] - 300 + 30, f"gold {before['Gold']} -> {after['Gold']}")
        expect(after["gachaMileage"] == before["gachaMileage"] + 65,
               f"mileage {before['gachaMileage']} -> {after['gachaMileage']}")
        gained = 0
        for wid in set(before["dicWearData"]) | set(after["dicWearData"]):
            (c0, p0), (c1, p1) = wear(before, wid), wear(after, wid)
            if wid == "11001":
                c0, p0 = c0 + 1, p0 - 10  # the completed copy took the ten pieces
            if wid == "12001":
                p0 = 0  # its three pieces were sold
            expect(c1 >= c0 and (p1 >= p0 or wid == "11001"), f"wear {wid}: {(c0, p0)} -> {(c1, p1)}")
            gained += (c1 - c0) + (1 if p1 > p0 else 0)
        expect(gained >= 1, "no prize reached the record")
    if errors:
        print("\n".join(errors), file=sys.stderr)
        sys.exit(1)


main(*sys.argv[1:])
