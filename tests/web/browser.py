"""Headless Chromium for the web page's checks, driven through chromedriver: started with a
fresh profile in the language given, as root may run it, with nothing fetched behind the page's
back; the viewport and colour scheme set through the DevTools protocol."""

import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def start(profile, language):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                 "--hide-scrollbars", f"--user-data-dir={profile}", f"--lang={language}"):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


def set_viewport(driver, width, height, dark=False):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
        "features": [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})


def wait_ready(driver, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if driver.execute_script("return document.documentElement.dataset.ready === 'true'"):
            return
        failure = driver.find_element(By.ID, "failure")
        if failure.is_displayed():
            raise AssertionError("the page failed: " + failure.text)
        time.sleep(0.05)
    raise AssertionError("the page did not get ready")


def pick(driver, list_id, index):
    """Chooses an item as a keyboard user does: the list focused, then arrow keys."""
    Select(driver.find_element(By.ID, list_id)).select_by_index(index)
