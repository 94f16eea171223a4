#!/usr/bin/env python3
"""The web page's three figures, in headless Chromium (Debian's chromium, chromium-driver,
python3-selenium):

- weight: the module, the hosted folder's files and the single file, raw and gzipped;
- start: from navigation to the first results shown, against a bare page with one input field
  loaded the same way (served on 127.0.0.1, and from disk), each the median of its runs, the
  two pages taking turns run by run, without the browser's caches or the service worker.
  "Shown" is the paint of the first frame that already shows what the page shows once it is
  ready, in the language it is ready in (its results, hint, labels, lists and fields, each
  only where it is visible): the first contentful paint where that frame is the one painted
  then, else that later frame's start. The moment the page becomes interactive (its module
  ready, the results recalculated by it) is given beside it, and how many of the runs painted
  the final texts at once;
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

# Injected before any script of the page: what each frame shows, taken as the frame begins
# (before it is painted), until a frame after the page said it is ready; and that moment.
WATCH = """
(function () {
  const frames = [];
  function shown() {
    const texts = [document.documentElement.lang];
    for (const e of document.querySelectorAll('h1, label, output, .hint, select, input')) {
      texts.push(getComputedStyle(e).visibility !== 'visible' ? null :
                 e.tagName === 'SELECT' ? (e.selectedOptions[0] || {}).text :
                 e.tagName === 'INPUT' ? e.value : e.textContent);
    }
    return JSON.stringify(texts);
  }
  function frame() {
    const ready = document.documentElement.dataset.ready === 'true';
    frames.push({time: performance.now(), shown: shown()});
    if (!ready) {
      requestAnimationFrame(frame);
      return;
    }
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    if (!paint) {
      requestAnimationFrame(frame);
      return;
    }
    const final = frames[frames.length - 1].shown;
    const first = frames.find(function (f) { return f.shown === final; });
    // The frame the first contentful paint painted: the last to begin before it.
    const painted = frames.filter(function (f) { return f.time <= paint.startTime; }).pop();
    window.pageTimes = {shown: Math.max(first.time, paint.startTime),
                        interactive: window.readyAt,
                        firstPaintFinal: painted !== undefined && painted.shown === final};
  }
  requestAnimationFrame(frame);
  new MutationObserver(function (changes, observer) {
    if (document.documentElement.dataset.ready === 'true') {
      window.readyAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
})();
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
    # Connections kept open and each write sent at once, as real web servers do: Python's
    # server writes the headers and the body apart, and without TCP_NODELAY the body waits for
    # the receiver's delayed acknowledgement (40 ms on Linux) once the connection is reused.
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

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


def page_times(driver, url):
    driver.get(url)
    browser.wait_ready(driver)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        times = driver.execute_script("return window.pageTimes")
        if times:
            return times
        time.sleep(0.01)
    raise AssertionError(f"{url}: no frame after the page got ready")


def start_times(driver, page_url, bare_url, runs):
    """The medians of the page's shown and interactive moments and of the bare page's shown
    one, and how many of the page's runs painted the final texts first."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
    page, bare = [], []
    page_times(driver, page_url)
    page_times(driver, bare_url)
    for _ in range(runs):
        page.append(page_times(driver, page_url))
        bare.append(page_times(driver, bare_url))
    return (statistics.median(t["shown"] for t in page),
            statistics.median(t["interactive"] for t in page),
            statistics.median(t["shown"] for t in bare),
            sum(t["firstPaintFinal"] for t in page))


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
            print(f"navigation to first results shown, median of {args.runs}:")
            for name, (page_url, bare_url) in (("hosted folder", hosted),
                                               ("single file", on_disk)):
                shown, interactive, bare, first = start_times(driver, page_url, bare_url,
                                                              args.runs)
                print(f"  {name:14} {shown:6.1f} ms against a bare page's {bare:5.1f} ms: "
                      f"{shown / bare:.2f}x; interactive at {interactive:6.1f} ms; "
                      f"final texts in the first paint in {first} of {args.runs} runs")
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
