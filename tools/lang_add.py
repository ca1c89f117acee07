#!/usr/bin/env python3
"""Adds or replaces language texts in the Swedish and English language files.

    tools/lang_add.py NUMBER "svensk text" "English text" [NUMBER sv en ...]
    tools/lang_add.py --show NUMBER

The files (data/Language/Svenska.cod, English.cod) are Windows-1252 with CR LF line ends, one
"number<TAB>text" line each, kept sorted by number. Several developers may add texts at once:
the files are locked while they are rewritten.
"""
import fcntl
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "..", "data", "Language")
FILES = {"sv": "Svenska.cod", "en": "English.cod"}


def read(path):
    texts = {}
    if os.path.exists(path):
        with open(path, "rb") as f:
            for line in f.read().decode("cp1252").replace("\r\n", "\r").split("\r"):
                if "\t" not in line:
                    continue
                num, text = line.split("\t", 1)
                texts[int(num.strip())] = text
    return texts


def write(path, texts):
    body = "".join(f"{n}\t{t}\r\n" for n, t in sorted(texts.items()))
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(body.encode("cp1252"))
    os.replace(tmp, path)


def main(argv):
    if len(argv) == 2 and argv[0] == "--show":
        n = int(argv[1])
        for lang, name in FILES.items():
            print(f"{name}: {read(os.path.join(FOLDER, name)).get(n, '<missing>')}")
        return 0
    if not argv or len(argv) % 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(os.path.join(FOLDER, ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        for lang, name in FILES.items():
            path = os.path.join(FOLDER, name)
            texts = read(path)
            for i in range(0, len(argv), 3):
                n = int(argv[i])
                text = argv[i + 1] if lang == "sv" else argv[i + 2]
                if "\r" in text or "\n" in text:
                    raise SystemExit("a text holds no line break; write #(CrLf)# instead")
                texts[n] = text
            write(path, texts)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
