#!/usr/bin/env python3
"""Compares `zorvik card` of two builds over every weapon of content documents.

    bench/card_outputs.py --reference OLD/zorvik --candidate NEW/zorvik FILE.json [FILE.json ...]

For every weapon of every game in each document it runs both programs twice: the bare weapon
(`--json`), and a loadout of the first attachment of each slot (at most five outside CW) with
the ADS_SPEED and ALTERNATIVE options (text output). Standard output, standard error and exit
status must be the same byte for byte; the script prints the number of identical runs and the
first differences, and exits 1 when any run differs. It also prints the total time of each
program over the same runs.
"""

import argparse
import concurrent.futures
import json
import subprocess
import sys
import time

GAMES = {"MW": "MW_Weapons", "CW": "CW_Weapons", "WZ": "WZ_Weapons"}


def runs_of(path, every):
    with open(path, "rb") as f:
        document = json.loads(f.read())
    runs = []
    for game, key in GAMES.items():
        for index, weapon in enumerate(document.get(key) or []):
            if index % every != 0:
                continue
            name = weapon.get("WeaponName", "")
            base = ["card", "--content", path, "--game", game, "--weapon", name]
            runs.append(base + ["--json"])
            slots = {}
            for attachment in weapon.get("Attachments") or []:
                slot = attachment.get("Slot", "")
                if slot.isdigit() and slot not in slots:
                    slots[slot] = attachment.get("AttachmentName", "")
            chosen = sorted(slots.items(), key=lambda s: int(s[0]))
            if game != "CW":
                chosen = chosen[:4]
            loadout = list(base)
            for slot, attachment in chosen:
                loadout += ["--attachment", f"{slot}={attachment}"]
            runs.append(loadout + ["--ttk-option", "ADS_SPEED", "--dps-option", "ALTERNATIVE"])
    return runs


def run(program, args):
    start = time.perf_counter()
    done = subprocess.run([program] + args, capture_output=True, check=False)
    return (done.returncode, done.stdout, done.stderr), time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--reference", required=True)
    parser.add_argument("--candidate", required=True)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--every", type=int, default=1, help="every Nth weapon of a game")
    parser.add_argument("documents", nargs="+")
    options = parser.parse_args()

    runs = []
    for path in options.documents:
        runs += runs_of(path, max(1, options.every))
    same = 0
    failed = 0
    differences = []
    seconds = {"reference": 0.0, "candidate": 0.0}

    def compare(args):
        old, old_time = run(options.reference, args)
        new, new_time = run(options.candidate, args)
        return args, old, new, old_time, new_time

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for args, old, new, old_time, new_time in pool.map(compare, runs):
            seconds["reference"] += old_time
            seconds["candidate"] += new_time
            failed += old[0] != 0
            if old == new:
                same += 1
            else:
                differences.append((args, old, new))

    print(f"{same} of {len(runs)} card runs identical ({failed} of them exit with an error)")
    print(f"time: reference {seconds['reference']:.2f} s, candidate {seconds['candidate']:.2f} s "
          f"({seconds['candidate'] / max(seconds['reference'], 1e-9):.2f}x)")
    for args, old, new in differences[:5]:
        print("differs:", " ".join(args))
        for label, part in (("status", 0), ("stdout", 1), ("stderr", 2)):
            if old[part] != new[part]:
                a = old[part] if part == 0 else old[part][:300]
                b = new[part] if part == 0 else new[part][:300]
                print(f"  {label}: {a!r}\n       vs {b!r}")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
