#!/usr/bin/env python3
"""Writes a content document of other proportions than the fixtures: the demo content with its
guides' two text areas made long, so that a few long texts are most of its bytes.

    bench/long_text_document.py OUT.json [MEGABYTES]     (default 50)
"""
import json
import os
import sys


def main():
    out = sys.argv[1]
    megabytes = float(sys.argv[2]) if len(sys.argv) > 2 else 50.0
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "demo", "content", "ZorvikV2.json"), encoding="utf-8") as f:
        document = json.load(f)
    guides = document["Guides"]
    texts = 2 * len(guides)
    each = int(megabytes * 1e6 / texts)
    words = ("Hold the long lane and rotate through the ridge before the circle closes; "
             "check the corners by the depot, then push with your squad. ").split()
    for i, guide in enumerate(guides):
        for key in ("TextArea1", "TextArea2"):
            parts, size, n = [], 0, i
            while size < each:
                word = words[n % len(words)] + (str(n % 97) if n % 13 == 0 else "")
                parts.append(word)
                size += len(word) + 1
                n += 7
            guide[key] = " ".join(parts)
    with open(out, "w", encoding="utf-8") as f:
        json.dump(document, f, separators=(",", ":"), ensure_ascii=False)


if __name__ == "__main__":
    main()
