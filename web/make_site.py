#!/usr/bin/env python3
"""Makes the web page's folder: the page with its texts, its script, style and module, the
service worker, the web app manifest and the icons.

The texts are those the script asks for (its qsTranslate and QT_TRANSLATE_NOOP calls, which
lupdate reads too), taken from the translation files, and for the first language from their
Russian sources; a text without a finished translation stops the build. The service worker's
store is named after the files' contents, so the same sources give the same bytes.

Usage: make_site.py --output DIR --sources WEB_DIR --module FILE.wasm --version VERSION
                    --languages ru en de --ts pondrel_en.ts pondrel_de.ts
                    --icons Pondrel-64.png Pondrel-128.png Pondrel-256.png
"""

import argparse
import hashlib
import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# A call with a context and a source, both plain string literals (lupdate reads no others).
CALL = re.compile(r"""\b(?:qsTranslate|QT_TRANSLATE_NOOP)\(\s*'([^'\\]*)'\s*,\s*'([^'\\]*)'""")
# The contexts the window's texts live in as seen from the page: the translation files hold
# these, and the page asks for nothing else.
KEY_SEPARATOR = "\u0004"


def asked_texts(script):
    keys = sorted(set(CALL.findall(script)))
    if not keys:
        sys.exit("make_site.py: the script asks for no text")
    return keys


def translations(ts_file):
    """context\u0004source -> translation (a list of forms for a count), finished ones only."""
    found = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                   "vanished"):
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            key = name + KEY_SEPARATOR + message.findtext("source")
            found[key] = forms if message.get("numerus") == "yes" else (translation.text or "")
    return found


def language_of(ts_file):
    return ET.parse(ts_file).getroot().get("language", "").split("_")[0]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", type=Path, required=True)
    parser.add_argument("--sources", type=Path, required=True)
    parser.add_argument("--module", type=Path, required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--languages", nargs="+", required=True)
    parser.add_argument("--ts", nargs="*", type=Path, default=[])
    parser.add_argument("--icons", nargs=3, type=Path, required=True)
    args = parser.parse_args()

    script = (args.sources / "pondrel.js").read_text(encoding="utf-8")
    keys = [context + KEY_SEPARATOR + source for context, source in asked_texts(script)]
    by_language = {language_of(ts): translations(ts) for ts in args.ts}
    texts = {args.languages[0]: {}}
    missing = []
    for language in args.languages[1:]:
        if language not in by_language:
            sys.exit(f"make_site.py: no translation file for {language}")
        texts[language] = {}
        for key in keys:
            if key not in by_language[language]:
                missing.append(f"{language}: {key.replace(KEY_SEPARATOR, ' / ')}")
            else:
                texts[language][key] = by_language[language][key]
    if missing:
        sys.exit("make_site.py: texts the page asks for without a finished translation "
                 "(run the update_translations target and translate them):\n  "
                 + "\n  ".join(missing))
    table = json.dumps({"languages": args.languages, "texts": texts}, ensure_ascii=False,
                       sort_keys=True, separators=(",", ":"))
    # Nothing in the table may close the script element that holds it.
    table = table.replace("</", "<\\/")

    out = args.output
    out.mkdir(parents=True, exist_ok=True)
    page = (args.sources / "index.html").read_text(encoding="utf-8")
    holder = '<script type="application/json" id="pondrel-texts">{}</script>'
    if page.count(holder) != 1:
        sys.exit("make_site.py: index.html has no single place for the texts")
    files = {
        "index.html": page.replace(holder, holder.replace("{}", table)).encode(),
        "pondrel.js": script.encode(),
        "pondrel.css": (args.sources / "pondrel.css").read_bytes(),
        "pondrel.wasm": args.module.read_bytes(),
    }
    for icon, size in zip(args.icons, (64, 128, 256)):
        files[f"icon-{size}.png"] = icon.read_bytes()
    english = texts.get("en", {})
    description = english.get("WebPage" + KEY_SEPARATOR + "Калькулятор торгового рейтинга: "
                               "рейтинг, ранг и прогресс после продажи")
    manifest = (args.sources / "manifest.webmanifest").read_text(encoding="utf-8")
    manifest = manifest.replace("@LANGUAGE@", "en" if description else args.languages[0])
    manifest = manifest.replace("@DESCRIPTION@", json.dumps(description or "")[1:-1])
    files["manifest.webmanifest"] = manifest.encode()

    contents = hashlib.sha256()
    for name in sorted(files):
        contents.update(name.encode() + b"\0" + files[name])
    worker = (args.sources / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@STORE@", f"pondrel-{args.version}-{contents.hexdigest()[:16]}")
    worker = worker.replace("@FILES@", ", ".join(f"'{name}'" for name in sorted(files)))
    files["sw.js"] = worker.encode()

    for name, data in files.items():
        path = out / name
        if not path.exists() or path.read_bytes() != data:
            path.write_bytes(data)
        else:
            path.touch()


if __name__ == "__main__":
    main()
