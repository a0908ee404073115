#!/usr/bin/env python3
"""Spell-checks every text the game shows, in each of its languages, with hunspell and
Debian's dictionaries (tools/install-deps installs them). Words the dictionaries lack but the
game means (its name, key letters, abbreviations, creatures) are listed in spelling_words.txt.
Usage: spelling.py RESOURCES_DIR. Prints each unknown word with its file and exits 1 if any."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The dictionary each language is written to: Portuguese texts are Brazilian.
DICTIONARIES = {"en": "en_US", "de": "de_DE", "fr": "fr_FR", "es": "es_ES", "it": "it_IT",
                "pt": "pt_BR", "pl": "pl_PL", "nl": "nl_NL", "tr": "tr_TR"}
HERE = os.path.dirname(os.path.abspath(__file__))


def known_words():
    """Language code (or "*" for all) -> the listed words."""
    words = {}
    with open(os.path.join(HERE, "spelling_words.txt"), encoding="utf-8") as listing:
        for line in listing:
            line = line.split("#", 1)[0].split()
            if line:
                words.setdefault(line[0].rstrip(":"), []).extend(line[1:])
    return words


def texts(folder):
    """(file name, text) for every text of one language."""
    for name in sorted(os.listdir(folder)):
        if name.endswith(".xml"):
            for element in ET.parse(os.path.join(folder, name)).getroot():
                yield name, element.text or ""


def words_of(text):
    # Letters, with the apostrophes and hyphens inside words; digits, signs and format marks go.
    # Placeholders ("{month}") are filled in by the game.
    text = re.sub(r"\{\w+\}", " ", text.replace("%d", " ").replace("%s", " "))
    return re.findall(r"[^\W\d_]+(?:['’-][^\W\d_]+)*", text)


def unknown(language, words, extra):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".dic", delete=False) as personal:
        personal.write("\n".join(extra) + "\n")
    try:
        run = subprocess.run(["hunspell", "-i", "utf-8", "-d", DICTIONARIES[language], "-p", personal.name, "-l"],
                             input="\n".join(words), capture_output=True, text=True, encoding="utf-8")
    finally:
        os.unlink(personal.name)
    if run.returncode != 0:
        sys.exit("spelling: hunspell failed for %s: %s" % (language, run.stderr.strip()))
    return set(run.stdout.split())


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if not shutil.which("hunspell"):
        sys.exit("spelling: hunspell is missing (tools/install-deps installs it and the dictionaries)")
    translate = os.path.join(sys.argv[1], "translate")
    listed = known_words()
    faults = 0
    for language in DICTIONARIES:
        found = [(name, word) for name, text in texts(os.path.join(translate, language)) for word in words_of(text)]
        bad = unknown(language, [word for _, word in found], listed.get("*", []) + listed.get(language, []))
        for name, word in sorted({(name, word) for name, word in found if word in bad}):
            print("%s/%s: %s" % (language, name, word))
            faults += 1
    if faults:
        print("spelling: %d unknown words; mend them, or list a word the game means in %s"
              % (faults, os.path.join(HERE, "spelling_words.txt")))
        return 1
    print("spelling: every text of %d languages is clean" % len(DICTIONARIES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
