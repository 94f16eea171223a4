"""Reads the calculator's window through AT-SPI, as a screen reader would, and checks that the
fields are told apart by name, that the spin fields are spin boxes with a value and a range
whose increase and decrease actions step them, and that the results are readable and
announce their changes."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "Pondrel v1.02"
# The window's title in the language it is run in; the designed Russian one by default.
TITLE = os.environ.get("POND_EXPECTED_TITLE", "Торговый рейтинг")
# The three lists are named by their labels, in the window's language.
LIST_NAMES = {
    "en": ["Current rank", "Ware", "Race"],
    "de": ["Aktueller Rang", "Ware", "Rasse"],
}.get(os.environ.get("LANGUAGE", ""), ["Исходный ранг", "Товар", "Раса"])


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def pump(seconds, until=lambda: False):
    """Delivers queued events for up to the given time, or until the condition holds."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline and not until():
        while context.iteration(False):
            pass
        time.sleep(0.02)
    return until()


def application():
    found = []

    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APPLICATION:
                found.append(app)
                return True
        return False

    if not pump(20, look):
        fail(f"no application {APPLICATION!r} on the accessibility bus")
    return found[0]


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def controller_targets(node):
    return [relation.getTarget(i).name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_CONTROLLER_FOR
            for i in range(relation.getNTargets())]


def action(node, name):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if name not in names:
        fail(f"{node.name!r} offers no {name!r} action, only {names}")
    actions.doAction(names.index(name))


app = application()
frames = [child for child in app if child is not None and child.getRole() == pyatspi.ROLE_FRAME]
if [frame.name for frame in frames] != [TITLE]:
    fail(f"the window is not one frame named {TITLE!r}: "
         f"{[(child.getRoleName(), child.name) for child in app if child is not None]}")
window = frames[0]
print("ok: the window is a frame with its title")

nodes = list(descendants(window))
lists = [n for n in nodes if n.getRole() == pyatspi.ROLE_COMBO_BOX]
spins = [n for n in nodes if n.getRole() == pyatspi.ROLE_SPIN_BUTTON]
results = [n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT]
if (len(lists), len(spins), len(results)) != (3, 2, 5):
    fail(f"expected 3 lists, 2 spin boxes and 5 results, got "
         f"{len(lists)}, {len(spins)} and {len(results)}")
names = [n.name for n in lists + spins + results]
if any(not name for name in names) or len(set(names)) != len(names):
    fail(f"the ten fields are not told apart by name: {names}")
print("ok: ten distinct names:", ", ".join(names))
if [n.name for n in lists] != LIST_NAMES:
    fail(f"the lists are named {[n.name for n in lists]}, not by their labels {LIST_NAMES}")
if [text_of(n) for n in lists] != ["Salesman", "1MW Shield", "Argon"]:
    fail(f"the lists show {[text_of(n) for n in lists]}")
print("ok: the lists are named by their labels and show their items as text")

progress, count = spins
for spin, value, minimum, maximum in ((progress, 0, 0, 99), (count, 1, 1, 15000)):
    v = spin.queryValue()
    if (v.currentValue, v.minimumValue, v.maximumValue) != (value, minimum, maximum):
        fail(f"{spin.name!r} reports {v.currentValue} in [{v.minimumValue}, {v.maximumValue}]")
print("ok: the spin boxes report value, minimum and maximum")

for node in spins + [n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]:
    if not node.name:
        fail(f"an unnamed {node.getRoleName()}")
    if TITLE in controller_targets(node):
        fail(f"{node.name!r} claims to control the window")
print("ok: every button is named and nothing claims to control the window")

# Starting with a ware the race does not reward, the resulting progress echoes the field; a
# quarter of "Salesman" is half a point, shown as 1.
changed, valued = [], []
pyatspi.Registry.registerEventListener(
    lambda event: changed.append(event.source.name), "object:text-changed")
pyatspi.Registry.registerEventListener(
    lambda event: valued.append(event.source.name), "object:property-change:accessible-value")
described = []
pyatspi.Registry.registerEventListener(
    lambda event: described.append(event.source.name),
    "object:property-change:accessible-description")
before = [text_of(r) for r in results]
if before != ["0", "0", "Salesman", "0", "0"]:
    fail(f"the results read {before} at start-up")

action(progress, "Increase")
action(progress, "Increase")
if not pump(5, lambda: progress.queryValue().currentValue == 2 and text_of(results[3]) == "2"):
    fail(f"two increases left the progress at {progress.queryValue().currentValue} and the "
         f"results at {[text_of(r) for r in results]}")
action(count, "Decrease")  # at the minimum already: nothing changes
action(count, "Increase")
if not pump(5, lambda: count.queryValue().currentValue == 2):
    fail(f"decrease then increase left the count at {count.queryValue().currentValue}")
pump(0.5)
if (valued.count(progress.name), valued.count(count.name)) != (2, 1):
    fail(f"expected one value change per step, and none at the minimum: {valued}")
if results[1].name in changed:
    fail(f"{results[1].name!r} announced a change of a text that stayed {text_of(results[1])!r}")
if results[2].name in described:
    fail(f"{results[2].name!r} announced its hint as changed while it stayed "
         f"{results[2].description!r}")
print("ok: increase and decrease step the spin boxes, one change each, and the results follow")

progress.queryValue().currentValue = 25
if not pump(5, lambda: results[0].name in changed and text_of(results[0]) == "1"):
    fail(f"setting the progress to 25 left the results at {[text_of(r) for r in results]}, "
         f"with text changes from {sorted(set(changed))}")
progress.queryValue().currentValue = 150  # clamped into the range, as the Up key would
if not pump(5, lambda: progress.queryValue().currentValue == 99 and text_of(results[3]) == "99"):
    fail(f"setting the progress to 150 left it at {progress.queryValue().currentValue}")
print("ok: the recalculated results announce their new text")

after = [text_of(r) for r in results]
if after != ["2", "0", "Salesman", "99", "2"]:
    fail(f"the five results read {after}")
print("ok: the five results are readable:", ", ".join(after))

# A ware the race rewards changes the hint: the new-rank field says so once, and the list keeps
# its name. No window manager runs, so the keyboard goes to the window only once it is given it.
hint = results[2].description
wares = lists[1]
wares.queryComponent().grabFocus()
subprocess.run(["xdotool", "search", "--name", TITLE, "windowfocus", "--sync"], check=True)
if not pump(5, lambda: wares.getState().contains(pyatspi.STATE_FOCUSED)):
    fail("the ware list did not take the focus")
subprocess.run(["xdotool", "key", "Down"], check=True)
if not pump(5, lambda: results[2].description != hint and results[2].name in described):
    fail(f"choosing a rewarded ware left the hint {results[2].description!r}, with description "
         f"changes from {described}")
pump(0.5)
if described.count(results[2].name) != 1:
    fail(f"one change of the hint was announced {described.count(results[2].name)} times")
if (wares.name, text_of(wares)) != (LIST_NAMES[1], "5MW Shield"):
    fail(f"the ware list is called {wares.name!r} and shows {text_of(wares)!r} after Down")
print("ok: the hint announces its change once:", results[2].description)
