#!/usr/bin/env python3
"""Makes the web page as one file a player saves and opens from disk: the page of the folder
(its style and script already inside) with its icon inlined and its module inlined, gzipped
and as base64, after the script, which takes it up once the page is parsed, without the parts
that only a hosted page uses (the manifest).

Usage: make_single_file.py SITE_DIR OUTPUT.html
"""

import base64
import gzip
import sys
from pathlib import Path


def replace_once(page, old, new):
    if page.count(old) != 1:
        sys.exit(f"make_single_file.py: the page does not hold {old!r} once")
    return page.replace(old, new)


def main():
    site, output = Path(sys.argv[1]), Path(sys.argv[2])
    page = (site / "index.html").read_text(encoding="utf-8")
    # Dated 0 and unnamed, so the same module gives the same bytes.
    module = base64.b64encode(gzip.compress((site / "pondrel.wasm").read_bytes(), 9,
                                            mtime=0)).decode()
    icon = base64.b64encode((site / "icon-64.png").read_bytes()).decode()

    page = replace_once(page, '<link rel="manifest" href="manifest.webmanifest">\n', "")
    page = replace_once(page, 'href="icon-64.png"', f'href="data:image/png;base64,{icon}"')
    page = replace_once(page, "</body>",
                        f'<script type="application/gzip;base64" id="pondrel-module">{module}'
                        "</script>\n</body>")
    partial = output.with_name(output.name + ".partial")
    partial.write_text(page, encoding="utf-8")
    partial.replace(output)


if __name__ == "__main__":
    main()
