#!/usr/bin/env python3
"""The web page's three figures, in headless Chromium (Debian's chromium, chromium-driver,
python3-selenium):

- weight: the module, the hosted folder's files and the single file, raw and gzipped;
- start: from navigation to the first results shown, against a bare page with one input field
  loaded the same way (served on 127.0.0.1, and from disk), each the median of its runs, the
  two pages taking turns run by run, without the browser's caches or the service worker;
- a keystroke's recalculation: the field's input handler (the module's recalculation, the texts
  and the hint written into the page), timed inside the page in batches of 200 keystrokes, as
  the median time of one.

  /usr/bin/python3 bench/web/page_bench.py BUILD_DIR [--runs 21]
"""

import argparse
import functools
import gzip
import http.server
import statistics
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "web"))
import browser  # noqa: E402

# The bare page: one input field, a script that shows it is ready, nothing else.
BARE = """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Bare</title></head>
<body><label for="f">Field</label> <input id="f" value="0">
<script>document.documentElement.dataset.ready = 'true';</script></body></html>
"""

# Injected before any script of the page: the moment the page says its results are shown.
WATCH = """
new MutationObserver(function (changes, observer) {
  if (document.documentElement.dataset.ready === 'true') {
    window.readyAt = performance.now();
    observer.disconnect();
  }
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
"""

KEYSTROKES = """
const field = document.getElementById('count');
const batches = [];
for (let batch = 0; batch < 60; ++batch) {
  const start = performance.now();
  for (let i = 0; i < 200; ++i) {
    field.value = String(1 + (batch * 200 + i) % 15000);
    field.dispatchEvent(new InputEvent('input', {inputType: 'insertText', data: '1'}));
  }
  batches.push((performance.now() - start) / 200);
}
return batches;
"""


class Quiet(http.server.SimpleHTTPRequestHandler):
    # Connections kept open, as any real web server keeps them.
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Quiet, directory=str(folder)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def kib(size):
    return f"{size / 1024:.1f} KiB"


def weight(site, single):
    print("weight (raw, gzip -9):")
    for path in sorted(site.iterdir()) + [single]:
        data = path.read_bytes()
        print(f"  {path.name:28} {kib(len(data)):>11} {kib(len(gzip.compress(data, 9))):>11}")


def ready_time(driver, url):
    driver.get(url)
    browser.wait_ready(driver)
    return driver.execute_script("return window.readyAt")


def start_ratio(driver, page_url, bare_url, runs):
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
    page, bare = [], []
    ready_time(driver, page_url)
    ready_time(driver, bare_url)
    for _ in range(runs):
        page.append(ready_time(driver, page_url))
        bare.append(ready_time(driver, bare_url))
    return statistics.median(page), statistics.median(bare)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=Path)
    parser.add_argument("--runs", type=int, default=21)
    args = parser.parse_args()
    web = args.build / "web"
    site = web / "site"
    singles = sorted(web.glob("pondrel-*.html"))
    if not site.is_dir() or not singles:
        sys.exit(f"no web page in {web}: build the test preset with PONDREL_WEB")
    weight(site, singles[0])

    with tempfile.TemporaryDirectory() as work:
        bare_folder = Path(work) / "bare"
        bare_folder.mkdir()
        (bare_folder / "index.html").write_text(BARE, encoding="utf-8")
        site_server, bare_server = serve(site), serve(bare_folder)
        hosted = (f"http://127.0.0.1:{site_server.server_address[1]}/index.html",
                  f"http://127.0.0.1:{bare_server.server_address[1]}/index.html")
        on_disk = (singles[0].resolve().as_uri(), (bare_folder / "index.html").as_uri())
        profile = Path(work) / "profile"
        driver = browser.start(str(profile), "en")
        try:
            print(f"navigation to first results, median of {args.runs}:")
            for name, (page_url, bare_url) in (("hosted folder", hosted),
                                               ("single file", on_disk)):
                page, bare = start_ratio(driver, page_url, bare_url, args.runs)
                print(f"  {name:14} {page:6.1f} ms against a bare page's {bare:5.1f} ms: "
                      f"{page / bare:.2f}x")
            driver.get(on_disk[0])
            browser.wait_ready(driver)
            batches = driver.execute_script(KEYSTROKES)
            print(f"a keystroke's recalculation: {statistics.median(batches) * 1000:.1f} us "
                  f"median ({min(batches) * 1000:.1f} to {max(batches) * 1000:.1f} us "
                  "over 60 batches of 200)")
        finally:
            driver.quit()
            site_server.shutdown()
            bare_server.shutdown()


if __name__ == "__main__":
    main()
