#!/usr/bin/env python3
"""Every text the settings program shows is translated in a catalogue of its
own for each language the chooser has, with the same placeholders.
    catalogues.py SOURCE_DIR"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

root = pathlib.Path(sys.argv[1])
texts = set()
for source in (root / "src/settings").glob("*.cpp"):
    for literal in re.findall(r'\bTr\("((?:[^"\\]|\\.)*)"\)', source.read_text()):
        texts.add(literal.encode().decode("unicode_escape").encode("latin-1").decode("utf-8"))
chooser = {p.stem[len("vorlboot_"):] for p in (root / "translations").glob("vorlboot_*.ts")}
own = {p.stem[len("vorlboot-settings_"):]: p for p in (root / "translations").glob("vorlboot-settings_*.ts")}
faults = []
if set(own) != chooser:
    faults.append(f"languages {sorted(own)} differ from the chooser's {sorted(chooser)}")
for lang, path in sorted(own.items()):
    found = {}
    for message in ET.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        if translation.get("type") in ("unfinished", "vanished", "obsolete") or not (translation.text or "").strip():
            continue
        found[message.findtext("source")] = translation.text
    for text in sorted(texts):
        if text not in found:
            faults.append(f"{lang}: not translated: {text!r}")
        elif sorted(re.findall(r"%\d", text)) != sorted(re.findall(r"%\d", found[text])):
            faults.append(f"{lang}: placeholders differ: {text!r}")
if len(texts) < 30:
    faults.append(f"only {len(texts)} texts found: the pattern no longer matches the code")
print("\n".join(faults) or f"{len(texts)} texts in {len(own)} languages")
sys.exit(1 if faults else 0)
