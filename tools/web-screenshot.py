#!/usr/bin/env python3
"""Takes a screenshot of the web page in headless Chromium, in the language, width and colour
scheme given, with a sale typed as a player types it: Trader at 45 %, ten BHEPT to the Boron
(the window's screenshots show the same sale).

  /usr/bin/python3 tools/web-screenshot.py build/test/web/pondrel-<version>.html OUT.png \
      [--width 360] [--height 740] [--language en] [--dark]

Needs Debian's chromium, chromium-driver and python3-selenium (tools/dev.sh test installs them).
"""

import argparse
import base64
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))
import browser  # noqa: E402  (the tests' own way of starting Chromium)

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("output")
    parser.add_argument("--width", type=int, default=360)
    parser.add_argument("--height", type=int, default=740)
    parser.add_argument("--language", default="en")
    parser.add_argument("--dark", action="store_true")
    parser.add_argument("--full", action="store_true", help="the whole page, not the viewport")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.start(profile, args.language)
        try:
            browser.set_viewport(driver, args.width, args.height, dark=args.dark)
            driver.get(Path(args.page).resolve().as_uri())
            browser.wait_ready(driver)
            browser.pick(driver, "rank", 3)
            progress = driver.find_element(By.ID, "progress")
            progress.send_keys(Keys.CONTROL, "a")
            progress.send_keys("45")
            browser.pick(driver, "ware", 11)
            count = driver.find_element(By.ID, "count")
            count.send_keys(Keys.CONTROL, "a")
            count.send_keys("10")
            browser.pick(driver, "race", 1)
            driver.find_element(By.ID, "race").click()
            driver.find_element(By.TAG_NAME, "h1").click()
            if args.full:
                height = driver.execute_script("return document.documentElement.scrollHeight")
                browser.set_viewport(driver, args.width, height, dark=args.dark)
            shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
            Path(args.output).write_bytes(base64.b64decode(shot["data"]))
        finally:
            driver.quit()
    print(args.output)


if __name__ == "__main__":
    main()
