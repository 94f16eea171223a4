# What the session tests share, sourced by them: failing with a message, starting the program
# so that it is ended however the script ends, finding its window, reading what it copies to
# the clipboard, and waiting for it to end with code 0 after an action. Every wait has a
# deadline and polls: a busy machine makes it slower, never wrong.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The programs started with `launch`, ended by the EXIT trap if they are still running: a
# failed check must not leave a window behind on the shared display.
launched=()
end_launched() {
    local started
    for started in "${launched[@]}"; do
        kill "$started" 2>/dev/null || true
    done
}
trap end_launched EXIT

# Starts a command in the background as $pid.
launch() {
    "$@" &
    pid=$!
    launched+=("$pid")
}

# The first visible window whose title matches the regular expression, within the seconds
# given; a program ($pid) that ends before it shows one fails at once.
window_named() {
    local found
    for _ in $(seq $(($2 * 10))); do
        if found=$(xdotool search --onlyvisible --limit 1 --name "$1" 2>/dev/null); then
            echo "$found"
            return
        fi
        kill -0 "$pid" 2>/dev/null || fail "the program ended before a window named '$1' appeared"
        sleep 0.1
    done
    fail "no window named '$1' appeared in $2 s"
}

# Runs the command given, which is to copy or cut something, and sets $copied to what then
# reaches the clipboard: first a text the program never copies is put there, by an xclip that
# serves it until the program takes the clipboard over (and is ended with the programs if
# nothing does), then the clipboard is read until it holds anything else, for up to ten seconds.
clipboard_after() {
    local marker text
    marker="nothing copied yet $RANDOM$RANDOM"
    printf '%s' "$marker" | xclip -quiet -selection clipboard >/dev/null 2>&1 &
    launched+=("$!")
    for _ in $(seq 200); do
        text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) || true
        [ "$text" = "$marker" ] && break
        sleep 0.05
    done
    [ "$text" = "$marker" ] || fail "xclip did not take the clipboard in ten seconds"
    "$@"
    for _ in $(seq 200); do
        text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) || text=$marker
        if [ "$text" != "$marker" ]; then
            copied=$text
            return
        fi
        sleep 0.05
    done
    fail "nothing reached the clipboard in ten seconds after: $*"
}

# Waits up to ten seconds for the program ($pid) to end, and checks that it ended with code 0
# after the action named by the argument.
finish() {
    local code=0
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end after $1"
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || fail "the program ended with code $code after $1"
    echo "ok: $1 ends the program with code 0"
}
