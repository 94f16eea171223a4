#!/usr/bin/env python3
"""The web page in a real browser, headless Chromium, as players meet it: the hosted folder
served on 127.0.0.1 (its module sent with a wrong type, as some servers send it) and the single
file opened from disk, each in the browser's language, at a phone's and a desktop's width.
Before its module is ready the page must already show, in its language, what it shows once
the module has recalculated it. Sales are typed as a player types them, key by key, and their
texts compared with pondrel-calc's for the same input; the spin fields' rules are driven by
keys and the pointer; the layout is checked for horizontal scrolling and clipped texts;
axe-core must find no violation; the hosted page must be installable by the browser's own
criteria, with a phone's icons scaled from the pixel art by whole pixels; and, once opened, it
must work offline from its service worker after the server stops.

  check_page.py --site DIR --single FILE.html --calc pondrel-calc --axe axe.min.js
"""

import argparse
import functools
import http.server
import json
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request
from pathlib import Path

import browser
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# rank, progress as typed, ware, count as typed, race: by index, the lists' order.
SALES = [
    ("Trader at 45 %, ten BHEPT to the Boron", 3, "45", 11, "10", 1),
    ("one 5MW Shield to Argon", 0, "0", 1, "1", 0),
    ("a sale that lands on a rank's start", 10, "0", 1, "1", 0),
    ("the last half percent carries", 0, "0", 6, "3", 4),
    ("capped", 29, "99", 12, "5", 0),
    ("an unrewarded ware echoes the inputs", 3, "45", 0, "10", 1),
    ("a full sale short of the next rank", 28, "0", 6, "15000", 4),
    ("60.5 % ties to even", 0, "0", 6, "379", 4),
    ("54.5 % ties to even in 80-bit arithmetic", 3, "80", 1, "1", 0),
    ("a leading zero is echoed", 1, "05", 0, "7", 2),
    ("3.5 points show 4", 1, "50", 0, "1", 0),
]

# The browser's languages and the page's language they must give: the first of the page's
# languages among them, else English.
LANGUAGES = [("ru", "ru"), ("en-US", "en"), ("de-AT", "de"), ("fr,de", "de"), ("pt-BR", "en")]

# A text per language, written out here, that the page must show.
PROGRESS_LABEL = {"ru": "Прогресс, %", "en": "Progress (%)", "de": "Fortschritt in %"}

WIDTHS = [(360, 740), (1280, 800)]

failures = []


def check(what, condition, detail=""):
    if not condition:
        failures.append(f"{what}{': ' + detail if detail else ''}")
        print(f"FAIL {what} {detail}", flush=True)
    return condition


class Site(http.server.SimpleHTTPRequestHandler):
    # A server that does not know WebAssembly's type.
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/octet-stream"})

    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(Site, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def calc(program, *args):
    out = subprocess.run([program, "--json", *map(str, args)], check=True, capture_output=True,
                         text=True).stdout
    return json.loads(out)


def expected(program, sale):
    _, rank, progress, ware, count, race = sale
    texts = calc(program, rank, progress, ware, count, race)["texts"]
    plan = calc(program, "--next", rank, progress, ware, count, race)
    return [texts[k] for k in ("old_rating", "delta", "new_rank", "new_progress",
                               "new_rating")], plan


def results(driver):
    return driver.execute_script(
        "return ['old-rating', 'delta', 'new-rank', 'new-progress', 'new-rating', 'hint']"
        ".map(id => document.getElementById(id).textContent)")


def focused_id(driver):
    return driver.execute_script("return document.activeElement.id")


def type_sale(driver, sale):
    """The sale typed from the rank list on: arrow keys in the lists, digits in the fields
    (which Tab enters with their text selected), Tab between them."""
    _, rank, progress, ware, count, race = sale
    driver.execute_script("document.getElementById('rank').focus()")
    keys = ActionChains(driver)
    for index, text in ((rank, progress), (ware, count)):
        keys.send_keys(Keys.HOME, *[Keys.DOWN] * index, Keys.TAB)
        keys.send_keys(text if text else Keys.BACKSPACE, Keys.TAB)
    keys.send_keys(Keys.HOME, *[Keys.DOWN] * race, Keys.TAB)
    keys.perform()


def check_sale(driver, calc_program, sale, where):
    texts, plan = expected(calc_program, sale)
    shown = results(driver)
    check(f"{where}, {sale[0]}: the five texts", shown[:5] == texts, f"{shown[:5]} != {texts}")
    hint = shown[5]
    if texts[2] == "SUPRAVEL" or plan["outcome"] == "never":
        check(f"{where}, {sale[0]}: the hint names no count", not any(c.isdigit() for c in hint),
              hint)
    else:
        numbers = [str(plan["more"]), plan["target"]["name"]]
        if plan["full_sales"]:
            numbers += [str(plan["units"]), str(plan["full_sales"]), str(plan["rest"])]
        check(f"{where}, {sale[0]}: the hint", all(n in hint for n in numbers),
              f"{hint!r} lacks one of {numbers}")


def retype(driver, field_id, text):
    field = driver.find_element(By.ID, field_id)
    driver.execute_script("arguments[0].focus(); arguments[0].select()", field)
    ActionChains(driver).send_keys(text if text else Keys.BACKSPACE).perform()
    return field


def value(driver, field_id):
    return driver.find_element(By.ID, field_id).get_property("value")


def check_field_rules(driver, calc_program, where):
    """The spin fields' rules, by keys and the pointer."""
    driver.execute_script("""
        window.hintChanges = 0;
        new MutationObserver(() => ++window.hintChanges).observe(
            document.getElementById('hint'), {childList: true, characterData: true, subtree: true});
    """)
    type_sale(driver, ("", 0, "0", 1, "1", 0))
    progress = retype(driver, "progress", "99")
    progress.send_keys(Keys.ARROW_UP)
    check(f"{where}: Up at the maximum stays", value(driver, "progress") == "99")
    progress.send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
    check(f"{where}: Down steps", value(driver, "progress") == "97")
    count = retype(driver, "count", "1")
    count.send_keys(Keys.ARROW_DOWN)
    check(f"{where}: Down at the minimum stays", value(driver, "count") == "1")

    count.send_keys("x")
    time.sleep(0.2)
    refusal = driver.find_element(By.ID, "refusal").get_attribute("textContent")
    check(f"{where}: a letter is refused", value(driver, "count") == "1")
    check(f"{where}: the refusal is told to a screen reader", refusal.strip() != "", refusal)
    count.send_keys(Keys.ENTER)
    check(f"{where}: Enter changes nothing", value(driver, "count") == "1")

    # Past the maximum the typed count is used until the field is left.
    retype(driver, "count", "20000")
    check(f"{where}: a count past the maximum is used as typed",
          results(driver)[1] == str(600 * 20000), results(driver)[1])
    ActionChains(driver).send_keys(Keys.TAB).perform()
    check(f"{where}: leaving clamps the count", value(driver, "count") == "15000")
    check(f"{where}: and recalculates", results(driver)[1] == str(600 * 15000))
    check(f"{where}: Tab goes on to the race", focused_id(driver) == "race", focused_id(driver))

    # An emptied count stands for 1 and stays empty when left.
    retype(driver, "count", "")
    one = expected(calc_program, ("", 0, "97", 1, "1", 0))[0]
    check(f"{where}: an emptied count stands for 1", results(driver)[:5] == one)
    ActionChains(driver).send_keys(Keys.TAB).perform()
    check(f"{where}: an emptied count stays empty", value(driver, "count") == "")

    # The stepper, with a mouse: one step a click, the focus into the field.
    driver.find_element(By.ID, "title").click()
    plus = driver.find_element(By.CSS_SELECTOR, ".count .step[data-steps='1']")
    plus.click()
    check(f"{where}: the stepper steps from the field's value", value(driver, "count") == "2",
          value(driver, "count"))
    check(f"{where}: the stepper puts the focus into its field", focused_id(driver) == "count")

    # The hint's live region changes only when the hint does: an unrewarded ware, whatever the
    # progress, keeps saying so.
    type_sale(driver, ("", 3, "10", 0, "5", 1))
    before = driver.execute_script("return window.hintChanges")
    retype(driver, "progress", "20")
    retype(driver, "count", "7")
    check(f"{where}: the hint is not spoken again unchanged",
          driver.execute_script("return window.hintChanges") == before)


# Injected before the page's scripts: the page takes up its module once it is parsed, and the
# event that says so is held back from it until the check lets it go, so that the page can be
# seen as it is before its module is ready.
HOLD_MODULE = """
(function () {
  let held = true;
  document.addEventListener('DOMContentLoaded', function (event) {
    if (held) {
      event.stopImmediatePropagation();
    }
  });
  window.releaseModule = function () {
    held = false;
    document.dispatchEvent(new Event('DOMContentLoaded', {bubbles: true}));
  };
})();
"""

# Every text the page shows, with the fields' rules and the lists' items.
SHOWN = """
const shown = {lang: document.documentElement.lang, title: document.title,
               visibility: getComputedStyle(document.querySelector('main')).visibility};
for (const e of document.querySelectorAll('h1, label, output, .hint')) {
  shown[(e.id || e.htmlFor || e.className) + ' ' + e.tagName] = e.textContent;
}
for (const e of document.querySelectorAll('select')) {
  shown[e.id] = [e.selectedIndex, ...Array.from(e.options, (o) => o.text)];
}
for (const e of document.querySelectorAll('input')) {
  shown[e.id] = [e.value, ...['maxlength', 'aria-valuemin', 'aria-valuemax', 'aria-valuenow']
      .map((name) => e.getAttribute(name))];
}
return shown;
"""


def check_before_module(driver, url, where):
    """What the page shows before its module is ready, painted, against what it shows after."""
    held = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                  {"source": HOLD_MODULE})["identifier"]
    try:
        driver.get(url)
        # The paint's entry is queued after the frame itself, and on a busy machine some frames
        # later: waited for, up to ten seconds.
        painted = driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const observer = new PerformanceObserver((entries) => {
              if (entries.getEntriesByName('first-contentful-paint').length) {
                observer.disconnect();
                done(true);
              }
            });
            observer.observe({type: 'paint', buffered: true});
            setTimeout(() => done(false), 10000);""")
        held_back = driver.execute_script(
            "return document.documentElement.dataset.ready !== 'true'")
        check(f"{where}: the page is painted while its module is held back",
              painted and held_back, f"painted {painted}, held back {held_back}")
        before = driver.execute_script(SHOWN)
        driver.execute_script("window.releaseModule()")
        browser.wait_ready(driver)
        after = driver.execute_script(SHOWN)
        differing = {key: (before.get(key), after.get(key))
                     for key in sorted(set(before) | set(after)) if before.get(key) != after.get(key)}
        check(f"{where}: before its module the page shows what it shows after", not differing,
              str(differing))
    finally:
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": held})


CLIPPED = """
const clipped = [];
const canvas = document.createElement('canvas').getContext('2d');
// Texts kept for screen readers alone (a 1-pixel box) are clipped on purpose.
for (const e of document.querySelectorAll('h1, label, output, .hint, button, input')) {
  if (e.offsetParent !== null && e.getBoundingClientRect().width > 1 &&
      e.scrollWidth > e.clientWidth + 1)
    clipped.push(e.id || e.className || e.tagName);
}
for (const list of document.querySelectorAll('select')) {
  const style = getComputedStyle(list);
  canvas.font = style.font;
  const room = list.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)
      - 20;
  for (const option of list.options) {
    if (canvas.measureText(option.text).width > room) clipped.push(list.id + ': ' + option.text);
  }
}
const doc = document.documentElement;
return {clipped, scrollWidth: doc.scrollWidth, width: doc.clientWidth,
        scrollHeight: doc.scrollHeight, height: window.innerHeight,
        small: [...document.querySelectorAll('select, input, .step')]
            .filter(e => e.getBoundingClientRect().height < 44).map(e => e.id || e.className)};
"""


def check_layout(driver, width, where):
    layout = driver.execute_script(CLIPPED)
    check(f"{where}: no horizontal scrolling", layout["scrollWidth"] <= layout["width"],
          f"{layout['scrollWidth']} > {layout['width']}")
    check(f"{where}: nothing clipped", not layout["clipped"], str(layout["clipped"]))
    if width < 600:
        check(f"{where}: thumb-sized controls", not layout["small"], str(layout["small"]))
    else:
        check(f"{where}: fits the desktop's window", layout["scrollHeight"] <= layout["height"],
              f"{layout['scrollHeight']} > {layout['height']}")


def check_axe(driver, axe_source, where):
    driver.execute_script(axe_source)
    report = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "axe.run(document, {resultTypes: ['violations']})"
        ".then(r => done(r.violations.map(v => v.id + ': ' + v.nodes.map(n => n.target).join(' '))))"
        ".catch(e => done(['axe failed: ' + e]));")
    check(f"{where}: axe-core finds no violation", report == [], "; ".join(report))


def check_page(url, browser_languages, language, args, axe_source):
    where_base = f"{'single file' if url.startswith('file:') else 'hosted'}, {browser_languages}"
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.start(profile, browser_languages)
        try:
            for number, (width, height) in enumerate(WIDTHS):
                where = f"{where_base}, {width} px"
                dark = number % 2 == 1
                browser.set_viewport(driver, width, height, dark=dark)
                if number == 0:
                    check_before_module(driver, url, where)
                driver.get(url)
                browser.wait_ready(driver)
                lang = driver.execute_script("return document.documentElement.lang")
                check(f"{where}: the page's language", lang == language, lang)
                label = driver.find_element(By.CSS_SELECTOR, "label[for=progress]").text
                check(f"{where}: the progress field's label", label == PROGRESS_LABEL[language],
                      label)
                check(f"{where}: the start-up results", results(driver)[:5] ==
                      ["0", "0", "Salesman", "0", "0"], str(results(driver)))
                for sale in SALES:
                    type_sale(driver, sale)
                    check_sale(driver, args.calc, sale, where)
                check_layout(driver, width, where + (", dark" if dark else ""))
                check_axe(driver, axe_source, where + (", dark" if dark else ""))
                if number == 0:
                    check_field_rules(driver, args.calc, where)
        finally:
            driver.quit()


# An icon against the 64-pixel one, which shows each pixel of the 32-pixel art as 2 x 2: its size,
# and how many of its pixels differ from the art's pixel they scale.
ICON_PIXELS = """
const [url, reference, done] = arguments;
function pixels(source) {
  return new Promise(function (resolve, reject) {
    const image = new Image();
    image.onload = function () {
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      resolve(context.getImageData(0, 0, canvas.width, canvas.height));
    };
    image.onerror = function () { reject(new Error(source + ' did not load')); };
    image.src = source;
  });
}
Promise.all([pixels(url), pixels(reference)]).then(function ([icon, art]) {
  const scale = icon.width / 32;
  let wrong = 0;
  for (let y = 0; y < icon.height; ++y) {
    for (let x = 0; x < icon.width; ++x) {
      const i = (y * icon.width + x) * 4;
      const j = (Math.floor(y / scale) * 2 * art.width + Math.floor(x / scale) * 2) * 4;
      if ([0, 1, 2, 3].some((k) => icon.data[i + k] !== art.data[j + k])) {
        ++wrong;
      }
    }
  }
  done({size: icon.width + 'x' + icon.height, wrong: wrong});
}, function (error) { done({error: String(error)}); });
"""


def check_installable(driver, where):
    """The web app manifest as the browser reads it, its icons as it loads them, and the
    browser's own installability criteria."""
    manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
    check(f"{where}: the manifest is read without errors",
          manifest.get("url") and not manifest.get("errors"), str(manifest.get("errors")))
    icons = json.loads(manifest.get("data") or "{}").get("icons", [])
    sizes = set()
    for icon in icons:
        url = urllib.parse.urljoin(manifest["url"], icon["src"])
        pixels = driver.execute_async_script(ICON_PIXELS, url,
                                             urllib.parse.urljoin(url, "icon-64.png"))
        check(f"{where}: {icon['src']} is as large as the manifest says",
              pixels.get("size") == icon["sizes"], f"{pixels} for {icon['sizes']}")
        check(f"{where}: {icon['src']} is the art scaled by whole pixels",
              pixels.get("wrong") == 0, str(pixels))
        if icon.get("type") == "image/png":
            sizes.add(icon["sizes"])
    check(f"{where}: the manifest gives a phone's icons", {"192x192", "512x512"} <= sizes,
          str(sorted(sizes)))
    errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
    check(f"{where}: the browser finds the page installable",
          errors.get("installabilityErrors") == [], str(errors))


def check_offline(site, args):
    server = serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    with urllib.request.urlopen(url + "pondrel.wasm") as response:
        check("the server sends the module with a wrong type",
              response.headers["Content-Type"] == "application/octet-stream",
              response.headers["Content-Type"])
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.start(profile, "en")
        try:
            driver.get(url)
            browser.wait_ready(driver)
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline and not driver.execute_script(
                    "return navigator.serviceWorker.controller !== null"):
                time.sleep(0.1)
            check_installable(driver, "hosted")
            server.shutdown()
            server.server_close()
            try:
                urllib.request.urlopen(url, timeout=2)
                check("the server has stopped", False)
            except OSError:
                pass
            driver.refresh()
            browser.wait_ready(driver)
            type_sale(driver, SALES[0])
            check_sale(driver, args.calc, SALES[0], "offline, from the service worker")
            # The criteria can fail: a page opened from disk is never installable.
            driver.get(args.single.resolve().as_uri())
            browser.wait_ready(driver)
            errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
            check("the single file from disk is found not installable",
                  errors.get("installabilityErrors"), str(errors))
        finally:
            driver.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", type=Path, required=True)
    parser.add_argument("--single", type=Path, required=True)
    parser.add_argument("--calc", required=True)
    parser.add_argument("--axe", type=Path, required=True)
    args = parser.parse_args()
    axe_source = args.axe.read_text(encoding="utf-8")

    server = serve(args.site)
    hosted = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    for url in (hosted, args.single.resolve().as_uri()):
        for browser_languages, language in LANGUAGES:
            check_page(url, browser_languages, language, args, axe_source)
    server.shutdown()
    check_offline(args.site, args)

    checks = "start, sales, field rules, layout, axe-core, installability and offline use"
    print(f"{checks}: {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
