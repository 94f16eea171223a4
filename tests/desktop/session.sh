# What the session tests share, sourced by them: failing with a message, and waiting for the
# program started as $pid to end with code 0 after an action named by the argument.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

finish() {
    local code=0
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "the program did not end after $1"; }
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || fail "the program ended with code $code after $1"
    echo "ok: $1 ends the program with code 0"
}
