#!/usr/bin/env python3
"""Makes the web page's folder: the page with its texts, style and script inside, its module,
the service worker, the web app manifest and the icons.

The page holds everything its first paint needs, so that it shows its results after one
request: the style and the script inlined, and what the module gives for the inputs the page
starts with (the lists, the fields, the five results and the hint's answer, written by
pondrel-web-start-page from the model) written in. The script only puts the page's language
on it before it is painted, and the module, fetched once it is painted, takes over the
calculation.

The texts are those the script asks for (its qsTranslate and QT_TRANSLATE_NOOP calls, which
lupdate reads too), taken from the translation files, and for the first language from their
Russian sources; a text without a finished translation stops the build. The service worker's
store is named after the files' contents, so the same sources give the same bytes.

Usage: make_site.py --output DIR --sources WEB_DIR --module FILE.wasm --version VERSION
                    --start START.json --languages ru en de --ts pondrel_en.ts pondrel_de.ts
                    --icons icon-64.png icon-128.png ...
"""

import argparse
import hashlib
import html
import json
import re
import struct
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


def replace_once(page, old, new):
    if page.count(old) != 1:
        sys.exit(f"make_site.py: index.html does not hold {old!r} once")
    return page.replace(old, new)


def filled(page, start_tag, text):
    """The page with text put into the empty element whose start tag begins with start_tag."""
    if page.count(start_tag) != 1:
        sys.exit(f"make_site.py: index.html does not hold {start_tag!r} once")
    inside = page.index(">", page.index(start_tag)) + 1
    if not page.startswith("</", inside):
        sys.exit(f"make_site.py: {start_tag!r} in index.html is not empty")
    return page[:inside] + text + page[inside:]


def with_start(page, start):
    """The page with what it shows at the start written into its lists, fields and results."""
    for list_id, items in start["lists"].items():
        page = filled(page, f'<select id="{list_id}"', "".join(
            f"<option{' selected' if i == items['selected'] else ''}>{html.escape(name)}</option>"
            for i, name in enumerate(items["names"])))
    for field_id, field in start["fields"].items():
        text = html.escape(field["text"])
        page = replace_once(
            page, f'<input id="{field_id}" ',
            f'<input id="{field_id}" value="{text}" maxlength="{field["maxLength"]}" '
            f'aria-valuemin="{field["minimum"]}" aria-valuemax="{field["maximum"]}" '
            f'aria-valuenow="{text}" ')
    for output_id, text in start["results"].items():
        page = filled(page, f'<output id="{output_id}"', html.escape(text))
    return page


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--output", type=Path, required=True)
    parser.add_argument("--sources", type=Path, required=True)
    parser.add_argument("--module", type=Path, required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--start", type=Path, required=True)
    parser.add_argument("--languages", nargs="+", required=True)
    parser.add_argument("--ts", nargs="*", type=Path, default=[])
    parser.add_argument("--icons", nargs="+", type=Path, required=True)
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
    start = json.loads(args.start.read_text(encoding="utf-8"))
    table = json.dumps({"languages": args.languages, "texts": texts, "hint": start["hint"]},
                       ensure_ascii=False, sort_keys=True, separators=(",", ":"))
    # Nothing in the table may close the script element that holds it.
    table = table.replace("</", "<\\/")

    out = args.output
    out.mkdir(parents=True, exist_ok=True)
    style = (args.sources / "pondrel.css").read_text(encoding="utf-8")
    if "</script" in script.lower() or "</style" in style.lower():
        sys.exit("make_site.py: the script or the style would close its element")
    page = (args.sources / "index.html").read_text(encoding="utf-8")
    holder = '<script type="application/json" id="pondrel-texts">{}</script>'
    page = replace_once(page, holder, holder.replace("{}", table))
    page = replace_once(page, '<link rel="stylesheet" href="pondrel.css">',
                        f"<style>\n{style}</style>")
    page = replace_once(page, '<script src="pondrel.js"></script>', f"<script>\n{script}</script>")
    files = {
        "index.html": with_start(page, start).encode(),
        "pondrel.wasm": args.module.read_bytes(),
    }
    icons = []
    for icon in args.icons:
        data = icon.read_bytes()
        width, height = struct.unpack(">II", data[16:24])  # from the PNG's header
        files[f"icon-{width}.png"] = data
        icons.append({"src": f"icon-{width}.png", "sizes": f"{width}x{height}",
                      "type": "image/png"})
    english = texts.get("en", {})
    description = english.get("WebPage" + KEY_SEPARATOR + "Калькулятор торгового рейтинга: "
                               "рейтинг, ранг и прогресс после продажи")
    manifest = (args.sources / "manifest.webmanifest").read_text(encoding="utf-8")
    manifest = manifest.replace("@LANGUAGE@", "en" if description else args.languages[0])
    manifest = manifest.replace("@DESCRIPTION@", json.dumps(description or "")[1:-1])
    manifest = manifest.replace('"@ICONS@"', ",\n    ".join(json.dumps(i) for i in icons))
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
